// The field pickers and the selection lists of the contract form, driven as a user would, over a
// fresh demo database with the module made by its load entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoadedModuleTest.h"
#include "TestDatabase.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZPField.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "framework/DLLUFORM.h"
#include "framework/UBusIncr.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace {

const char* const kCafetera = "COOPERATIVA CAFETERA DEL SUR";
// kEmpleado: company 1's contract of a pensioner at position PEN01, cost centre 20, prototype group 2.

using Vec = std::vector<std::string>;

class PickersTest : public LoadedModuleTest {
 protected:
  // The host's load for company 1, shown: the company's change has run.
  TFrmNmPvinc& Mostrar() {
    Cargar();
    FrmNmPvinc->Show();
    // The load itself leaves company 1 current. The pickers' expected SQL ends in this number, so
    // a wrong Tag would upset the tests that follow.
    EXPECT_EQ(ui::Application->Tag, 1);
    return *FrmNmPvinc;
  }

  std::string Campo(const char* name) { return Contratos().FieldByName(name)->AsString(); }
  // The company's pensioners' contracts, found through the query by example.
  void AbrirContratos() {
    ConsultarContratos();
    script.ClearRecords();
  }
  void AlContrato() {
    AbrirContratos();
    ASSERT_TRUE(Contratos().Locate("cod_empl", rtl::Variant(kEmpleado)));
  }

  // Brings forward every tab the control sits on, as the user would before reaching it.
  static void Mostrando(ui::TControl* control) {
    // Climbs from the control through its parents and activates each tab sheet met on the way, so
    // a control on nested pages becomes visible at every level.
    for (ui::TControl* c = control; c; c = c->Parent())
      if (auto* tab = dynamic_cast<ui::TTabSheet*>(c)) tab->PageControl()->SetActivePage(tab);
  }
  // Clicks the picker with the user's actions in the lookup dialog.
  void Capturar(ctl::TZPField* picker, std::function<void(TCaptura&)> acciones) {
    // The actions are copied into the handler because the script keeps it until the dialog opens.
    // The cast to a reference throws if the form that opens is not a TCaptura.
    script.Dialog("Captura", [acciones](ui::TForm& f) { acciones(dynamic_cast<TCaptura&>(f)); });
    Mostrando(picker);
    user.Click(picker);
    // A picker that silently did nothing would leave its scripted dialog unused, so this is the
    // proof that the dialog opened.
    EXPECT_TRUE(script.Unused().empty());
  }
  // Double-clicks the edit; answers the names the selection dialog offered.
  Vec Seleccionar(ui::TDBEdit* edit, std::function<void(TFrmBusqueda&)> acciones) {
    Vec nombres;
    // Capturing by reference works because the handler runs inside the DblClick below, while
    // nombres and acciones still exist.
    script.Dialog("FrmBusqueda", [&](ui::TForm& f) {
      auto& dialogo = dynamic_cast<TFrmBusqueda&>(f);
      // The names are copied before the actions run, since those close the dialog.
      nombres = dialogo.LstBxProgramas->Items().ToVector();
      acciones(dialogo);
    });
    Mostrando(edit);
    user.DblClick(edit);
    EXPECT_TRUE(script.Unused().empty());
    return nombres;
  }
};

TEST_F(PickersTest, EachPickerComposesItsSqlForTheCurrentCompany) {
  TFrmNmPvinc& form = Mostrar();
  struct Caso {
    ctl::TZPField* picker;
    Vec fijas;
    std::string prefijo;
  };
  // The fixed lines are compared to the letter, including their runs of spaces. The last line is
  // the prefix plus the company: ZPFldcod_cenp must end in "where cod_empr = 2" for company 2,
  // while pickers that already have a condition join theirs with "and".
  const std::vector<Caso> casos{
      {form.ZPFldCod_Empl, {"select cod_empl,ape_empl,nom_empl,cod_inte ", "from bi_emple where cod_empl > 0 "},
       "and cod_empr = "},
      {form.ZPFldcod_carg, {"select cod_carg,nom_carg  from bi_cargo        ", "where  ind_acti = 'A'"},
       "and cod_empr = "},
      {form.ZPFldcod_ccos, {"select cod_ccos,nom_ccos  from gn_ccost        ", "where  ind_acti = 'A'"},
       "and cod_empr = "},
      {form.ZPFldcod_cenp, {"select cod_cenp,nom_cenp  from nm_centp "}, "where cod_empr = "},
      {form.ZPFldcod_tnom, {"select cod_tnom,nom_tnom from nm_tnomi "}, "where cod_empr = "},
      {form.ZPFldcod_gpro, {"select cod_gpro,nom_gpro from nm_gprot "}, "where cod_empr = "},
      {form.ZPFldcod_mdej, {"select cod_mdej,nom_mdej from nm_mdeja "}, "where cod_empr = "},
      {form.ZPFldcod_esca, {"select  cod_esca,nom_esca from nm_escar            ", "where   afe_nomi = 'S'"},
       "and   cod_empr = "},
  };
  for (int empresa : {1, 2}) {
    if (empresa == 2) user.Choose(form.cmbEmpresa, kCafetera);
    ASSERT_EQ(ui::Application->Tag, empresa);
    AbrirContratos();
    // The employee picker opens only while a row is being inserted, so all the pickers are tried
    // on a new row.
    Contratos().Insert();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.picker->Name() + " " + std::to_string(empresa));
      Vec esperadas = c.fijas;
      esperadas.push_back(c.prefijo + std::to_string(empresa));
      Capturar(c.picker, [&](TCaptura& f) {
        // An active dataset shows that the composed SQL was run and not just put together.
        EXPECT_TRUE(f.CdsTmp->Active());
        user.Click(f.BitBtn2);
      });
      // The whole list is compared, so in the second round lines left over from company 1 would be
      // noticed.
      EXPECT_EQ(c.picker->SQL().ToVector(), esperadas);
    }
    // Cancelling every dialog wrote nothing into the new row.
    EXPECT_TRUE(Contratos().FieldByName("cod_carg")->IsNull());
    EXPECT_TRUE(Contratos().FieldByName("cod_empl")->IsNull());
    // Drops the unsaved row before the next round changes company.
    Contratos().Cancel();
  }
}

TEST_F(PickersTest, TheEmployeePickerActsOnlyWhileANewContractIsInserted) {
  TFrmNmPvinc& form = Mostrar();
  AlContrato();
  // Clicked directly and not through Capturar, which would fail when no dialog opens.
  user.Click(form.ZPFldCod_Empl);  // browsing: no dialog
  Contratos().Edit();
  user.Click(form.ZPFldCod_Empl);  // editing: no dialog
  EXPECT_EQ(script.Trace(), "");
  // The SQL is still empty, so the picker turned the click down before composing anything.
  EXPECT_TRUE(form.ZPFldCod_Empl->SQL().ToVector().empty());
  Contratos().Cancel();

  script.ClearRecords();
  Contratos().Insert();
  // The expected number is counted with the picker's own conditions, so it follows the demo data.
  const auto empleados = db.Count("SELECT COUNT(*) FROM bi_emple WHERE cod_empl > 0 AND cod_empr = 1");
  Capturar(form.ZPFldCod_Empl, [&](TCaptura& f) {
    EXPECT_EQ(f.Caption(), "LISTA DE EMPLEADOS");
    EXPECT_EQ(f.CdsTmp->RecordCount(), empleados);
    user.Click(f.BitBtn2);
  });
  EXPECT_EQ(Contratos().State(), db::dsInsert);
  Contratos().Cancel();
}

TEST_F(PickersTest, APickedPositionIsWrittenThroughItsRuleWithItsNameOnlyIntoAnEditedRow) {
  TFrmNmPvinc& form = Mostrar();
  AlContrato();
  auto elegirContador = [&](TCaptura& f) {
    EXPECT_EQ(f.Caption(), " Lista de Valores");
    ASSERT_TRUE(f.CdsTmp->Locate("cod_carg", rtl::Variant("CON01")));
    user.Click(f.BitBtnAceptar);
  };
  // Browsed: the lookup shows and accepts, but the contract row keeps its position.
  Capturar(form.ZPFldcod_carg, elegirContador);
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_EQ(Campo("cod_carg"), "PEN01");

  Contratos().Edit();
  script.Answer(ui::mrCancel);  // the new position's salary question, when the form asks it
  // Written out instead of calling Capturar, because that helper demands that every scripted reply
  // is used and the answer queued above may not be needed.
  script.Dialog("Captura", [&](ui::TForm& f) { elegirContador(dynamic_cast<TCaptura&>(f)); });
  Mostrando(form.ZPFldcod_carg);
  user.Click(form.ZPFldcod_carg);
  EXPECT_EQ(Campo("cod_carg"), "CON01");
  // The name has to follow the code, so the row does not show the old position's name beside
  // CON01.
  EXPECT_EQ(Campo("DtfNmbCarg"), "CONTADOR");
  EXPECT_TRUE(script.ErrorBoxes().empty());
  Contratos().Cancel();
}

TEST_F(PickersTest, CancellingACostCentreSelectionLeavesTheRowInEditAndChoosingWritesTheSmallInteger) {
  TFrmNmPvinc& form = Mostrar();
  AlContrato();
  const Vec nombres = Seleccionar(form.DBEcod_ccos, [&](TFrmBusqueda& f) { user.Click(f.BitBtn2); });
  EXPECT_EQ(nombres.size(), static_cast<size_t>(db.Count("SELECT COUNT(*) FROM gn_ccost WHERE cod_empr = 1")));
  // The double click alone puts the row in edit; cancelling the dialog keeps that state but leaves
  // the cost centre at 20.
  EXPECT_EQ(Contratos().State(), db::dsEdit);
  EXPECT_EQ(Campo("cod_ccos"), "20");
  EXPECT_TRUE(form.gBoListaCentro);

  Seleccionar(form.DBEcod_ccos, [&](TFrmBusqueda& f) {
    // The user picks a name, and the form must turn "VENTAS" into its code, 30.
    user.Choose(f.LstBxProgramas, "VENTAS");
    user.Click(f.BitBtn1);
  });
  EXPECT_EQ(Contratos().FieldByName("cod_ccos")->AsInteger(), 30);
  EXPECT_EQ(Campo("DtfNmbCosto"), "VENTAS");
  Contratos().Cancel();
}

TEST_F(PickersTest, ThePrototypeGroupListIsKeptForTheCompanyAndBuiltAgainAfterAChange) {
  // Gives company 2 a group that company 1 lacks, so a list kept from the wrong company can be
  // recognised.
  db.Run("INSERT INTO nm_gprot (cod_empr, cod_gpro, nom_gpro) VALUES (2, 7, 'GRUPO DEL SUR')");
  TFrmNmPvinc& form = Mostrar();
  AlContrato();
  auto cancelar = [&](TFrmBusqueda& f) { user.Click(f.BitBtn2); };
  const Vec primera = Seleccionar(form.DBEcod_gpro, cancelar);
  EXPECT_EQ(primera.size(), 2u);
  EXPECT_EQ(Seleccionar(form.DBEcod_gpro, cancelar), primera);
  // Ends any edit begun by the double clicks before the company changes.
  Contratos().Cancel();

  user.Choose(form.cmbEmpresa, kCafetera);
  ASSERT_EQ(ui::Application->Tag, 2);
  // The flag marks a list as built. The change of company must clear it, or the next double click
  // would offer company 1's groups again.
  EXPECT_FALSE(form.gBoListaGrupo);
  AbrirContratos();
  const Vec segunda = Seleccionar(form.DBEcod_gpro, cancelar);
  // Three names against two before, with the new group among them, show that the list was built
  // again for company 2.
  EXPECT_EQ(segunda.size(), 3u);
  EXPECT_NE(std::find(segunda.begin(), segunda.end(), "GRUPO DEL SUR"), segunda.end());
  EXPECT_TRUE(form.gBoListaGrupo) << script.Trace();
  Contratos().Cancel();
}

}  // namespace
