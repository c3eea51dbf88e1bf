// The contract form's company change and its fixed-concept tabs, over a fresh demo database with
// the module made by its load entry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoadedModuleTest.h"
#include "TestDatabase.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZInfoAyuda.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "framework/DArboles.h"
#include "framework/uTmzPermisosLabels.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBGridColumns.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace {

const char* const kCafetera = "COOPERATIVA CAFETERA DEL SUR";
const char* const kProblemas = "Problemas Abriendo Consultas En Base de Datos!!.\r";

class CompanyChangeTest : public LoadedModuleTest {
 protected:
  // The host's load for the demo user and company 1; the first company change has not run yet.
  // Loaded and shown: the host's company is selected and its change has run.
  TFrmNmPvinc& Mostrar() {
    TFrmNmPvinc& form = Cargar();
    form.Show();
    EXPECT_EQ(ui::Application->Tag, 1);
    return form;
  }

  void Elegir(const char* company) { ui::TUser().Choose(FrmNmPvinc->cmbEmpresa, company); }

  // The company codes of the dataset's rows.
  static std::vector<int> Empresas(db::SClientDataSet& dataset) {
    std::vector<int> codes;
    for (dataset.First(); !dataset.Eof(); dataset.Next()) codes.push_back(dataset.FieldByName("cod_empr")->AsInteger());
    return codes;
  }
  std::vector<int> Esperadas(const std::string& table, int company) const {
    const auto n = db.Count("SELECT COUNT(*) FROM " + table + " WHERE cod_empr = " + std::to_string(company));
    return std::vector<int>(static_cast<size_t>(n), company);
  }

  static std::vector<ui::TTabSheet*> Tabs(const TFrmNmPvinc& form) {
    return {form.TabSheet7, form.TbSFijo1, form.TbsFijo2, form.TbSFijo3};
  }
  static std::vector<bool> Visibles(const TFrmNmPvinc& form) {
    std::vector<bool> shown;
    for (ui::TTabSheet* tab : Tabs(form)) shown.push_back(tab->TabVisible());
    return shown;
  }
  // Whether every control placed on the tab is enabled; nullopt when they differ.
  static std::optional<bool> Habilitados(ui::TTabSheet* tab) {
    std::optional<bool> all;
    for (int i = 0; i < tab->ControlCount(); ++i) {
      const bool enabled = tab->Controls(i)->Enabled();
      if (all && *all != enabled) return std::nullopt;
      all = enabled;
    }
    return all;
  }

  // The permission-labels components the form owns, in creation order.
  static std::vector<TmzPermisosLabels*> Permisos(const TFrmNmPvinc& form) {
    std::vector<TmzPermisosLabels*> found;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* p = dynamic_cast<TmzPermisosLabels*>(form.Components(i))) found.push_back(p);
    return found;
  }


};

TEST_F(CompanyChangeTest, EachChangeReopensTheCompanysListsAndClosesTheLookups) {
  TFrmNmPvinc& form = Mostrar();
  TDtmNmContr& dm = *DtmNmContr;
  ASSERT_TRUE(dm.QryBusEmpl->Active()) << script.Trace();
  EXPECT_EQ(dm.QryBusEmpl->RecordCount(), db.Count("SELECT COUNT(*) FROM bi_emple WHERE cod_empr = 1"));
  EXPECT_EQ(Empresas(*dm.QryNmTurno), Esperadas("nm_turno", 1));
  EXPECT_EQ(Empresas(*dm.QryNmGrtur), Esperadas("nm_grtur", 1));
  for (db::SClientDataSet* ds : {dm.QryNmVaria, dm.QryNmHSuel, dm.QryBiHvint, dm.QryNmDisrf, dm.QryNmParco,
                                 dm.QryNmDecon1, DtmArboles->QryArboles, DtmArboles->QryGnANive,
                                 DtmArboles->QryNiveles, DtmArboles->QryDetNiveles})
    EXPECT_TRUE(ds->Active()) << ds->Name();
  EXPECT_EQ(Empresas(*DtmArboles->QryArboles), Esperadas("gn_arbol", 1));
  // The concept names are read for the change only.
  EXPECT_FALSE(dm.QryNomConc->Active());

  // An on-demand lookup left open and the lists built under company 1.
  dm.QryBusCarg->Params()[0]->SetAsInteger(1);
  dm.QryBusCarg->Open();
  form.gBoListaCargo = form.gBoListaCentro = form.gBoListaGrupo = true;

  Elegir(kCafetera);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_EQ(ui::Application->Tag, 2);
  EXPECT_EQ(dm.QryBusEmpl->RecordCount(), db.Count("SELECT COUNT(*) FROM bi_emple WHERE cod_empr = 2"));
  EXPECT_EQ(Empresas(*dm.QryNmTurno), Esperadas("nm_turno", 2));
  ASSERT_EQ(dm.QryNmParco->RecordCount(), 1);
  EXPECT_EQ(dm.QryNmParco->FieldByName("cod_con2")->AsInteger(), 140);
  EXPECT_EQ(Empresas(*DtmArboles->QryArboles), Esperadas("gn_arbol", 2));
  EXPECT_FALSE(dm.QryBusCarg->Active());
  EXPECT_FALSE(form.gBoListaCargo || form.gBoListaCentro || form.gBoListaGrupo);
}

// The change closes the contract list: the variables detail then shows no contract's rows, so
// nothing of the previous company stays there to be edited.
TEST_F(CompanyChangeTest, AChangeThatClosesTheContractListLeavesTheVariablesDetailEmpty) {
  Mostrar();
  TDtmNmContr& dm = *DtmNmContr;
  dm.QryNmContr->Open();
  ASSERT_TRUE(dm.QryNmContr->Locate("cod_empr;cod_empl;nro_cont",
                                    rtl::Variant::ArrayOf({rtl::Variant(1), rtl::Variant(10007920.0), rtl::Variant("1")})));
  ASSERT_EQ(dm.QryNmDecon1->RecordCount(), 2);

  Elegir(kCafetera);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  ASSERT_FALSE(dm.QryNmContr->Active());
  ASSERT_TRUE(dm.QryNmDecon1->Active());
  EXPECT_TRUE(dm.QryNmDecon1->IsEmpty());
  EXPECT_EQ(dm.QryNmDecon1->ParamByName("COD_EMPR")->Value().DebugText(), "2");
  // An edit of the empty detail is a new row, refused without a contract.
  try {
    dm.QryNmDecon1->Edit();
    ADD_FAILURE() << "the detail took an edit";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "No Existe Identificación Del Empleado Para Grabar Detalle!!!");
  }
  EXPECT_EQ(dm.QryNmDecon1->State(), db::dsBrowse);

  // A contract of the new company brings its own variables back.
  dm.QryNmContr->Open();
  ASSERT_TRUE(dm.QryNmContr->Locate("cod_empr", rtl::Variant(2)));
  EXPECT_EQ(dm.QryNmDecon1->ParamByName("COD_EMPL")->Value().AsFloat(), dm.QryNmContr->FieldByName("cod_empl")->AsFloat());
}

TEST_F(CompanyChangeTest, AFailureReopeningTheShiftsStopsTheChangeWithItsMessage) {
  TFrmNmPvinc& form = Mostrar();
  const std::string conceptBefore = form.TbsFijo2->Caption();
  ui::TTreeNode* node = form.TreeView1->Items().AddChild(nullptr, "arbol anterior");
  form.ListaNivNodos->push_back(node);
  form.listaRmtAnive->Add("1");
  db.Server()->Faults().FailProvider("DtsPNmTurno");

  Elegir(kCafetera);
  ASSERT_EQ(script.ErrorBoxes(),
            std::vector<std::string>{std::string(kProblemas) + "El proveedor DtsPNmTurno falló (falla provocada)"});
  TDtmNmContr& dm = *DtmNmContr;
  // What was reopened before the failure follows the new company; what comes after keeps the old.
  EXPECT_EQ(ui::Application->Tag, 2);
  EXPECT_EQ(dm.QryBusEmpl->RecordCount(), db.Count("SELECT COUNT(*) FROM bi_emple WHERE cod_empr = 2"));
  EXPECT_EQ(Empresas(*dm.QryNmGrtur), Esperadas("nm_grtur", 1));
  EXPECT_EQ(Empresas(*DtmArboles->QryArboles), Esperadas("gn_arbol", 1));
  // Neither the concept tabs, the tree list nor the permission labels were set up again (company
  // 2's concept 2 differs).
  EXPECT_EQ(Permisos(form).size(), 1u);
  EXPECT_EQ(form.TbsFijo2->Caption(), conceptBefore);
  EXPECT_EQ(form.TreeView1->Items().Count(), 1);
  EXPECT_EQ(form.listaRmtAnive->Count(), 1);
}

TEST_F(CompanyChangeTest, ACompanyParameterRefusedAsSmallIntegerIsRetriedAsInteger) {
  TFrmNmPvinc& form = Mostrar();
  TDtmNmContr& dm = *DtmNmContr;
  db.Server()->Faults().RefuseSmallIntParams(true);

  form.AbrirPorEmpresa(dm.QryNmTurno);
  EXPECT_EQ(dm.QryNmTurno->Params()[0]->DataType(), db::TFieldType::Integer);
  EXPECT_EQ(Empresas(*dm.QryNmTurno), Esperadas("nm_turno", 1));

  // The concept names go through the same retry.
  form.ConFijo();
  EXPECT_EQ(form.TbSFijo1->Caption(), "GASTOS");
  EXPECT_TRUE(form.gBoConFijo1 && form.gBoConFijo2 && form.gBoConFijo3);

  // The tree datasets have no retry.
  EXPECT_THROW(form.AbrirDatosArbol(DtmArboles->QryArboles), rtl::EDatabaseError);
  EXPECT_FALSE(DtmArboles->QryArboles->Active());
}

TEST_F(CompanyChangeTest, ConceptTabsAreNamedAfterTheCompanysConcepts) {
  db.Run("UPDATE nm_conce SET abr_conc = 'PRIMA' WHERE cod_empr = 1 AND cod_conc = 120");
  TFrmNmPvinc& form = Mostrar();
  EXPECT_EQ(form.TbsFijo2->Caption(), "PRIMA");
  EXPECT_EQ(form.Label37->Caption(), "PRIMA");
  EXPECT_EQ(form.Label38->Caption(), "Fecha PRIMA");
  EXPECT_EQ(form.Label39->Caption(), "PRIMA Anterior");
  EXPECT_EQ(DtmNmContr->QryNmContr->FieldByName("con_fij2")->DisplayLabel(), "PRIMA");
  const ui::TDBGridColumns& columns = form.DBGFrm->Columns();
  bool titled = false;
  for (int i = 0; i < columns.Count(); ++i)
    if (rtl::SameText(columns[i]->FieldName(), "con_fij2")) titled = columns[i]->Title().Caption() == "PRIMA";
  EXPECT_TRUE(titled);
  EXPECT_EQ(form.TbSFijo1->Caption(), "GASTOS");
  EXPECT_EQ(form.Label41->Caption(), "Fecha PRI.ANT");
  EXPECT_TRUE(form.gBoConFijo1 && form.gBoConFijo2 && form.gBoConFijo3);

  // Company 2 names its second concept otherwise.
  Elegir(kCafetera);
  EXPECT_EQ(form.TbsFijo2->Caption(), "AUX.TRA");
  EXPECT_EQ(form.Label39->Caption(), "AUX.TRA Anterior");
}

TEST_F(CompanyChangeTest, AConceptTheCompanyDoesNotConfigureHasItsTabHidden) {
  db.Run("UPDATE nm_parco SET cod_con3 = 999 WHERE cod_empr = 2");
  db.Run("INSERT INTO gn_empre (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR, PAI_EMPR) VALUES (3, 'NUEVA', 'NUEVA S.A.', 1.0, 169)");
  db.Run("INSERT INTO gn_uempr (cod_usua, cod_empr) VALUES ('DEMO', 3)");
  TFrmNmPvinc& form = Mostrar();
  EXPECT_EQ(Visibles(form), (std::vector<bool>{true, true, true, true}));

  // A code missing from the concepts.
  Elegir(kCafetera);
  EXPECT_EQ(Visibles(form), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(form.gBoConFijo1 && form.gBoConFijo2);
  EXPECT_FALSE(form.gBoConFijo3);

  // No configuration row at all: the change goes through and only the allowance stays.
  Elegir("NUEVA S.A.");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_EQ(ui::Application->Tag, 3);
  EXPECT_EQ(Visibles(form), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(form.gBoConFijo1 || form.gBoConFijo2 || form.gBoConFijo3);

  // Back to a company that configures them: the user's rights show the tabs again.
  Elegir(kAndina);
  EXPECT_EQ(Visibles(form), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(form.gBoConFijo1 && form.gBoConFijo2 && form.gBoConFijo3);
}

TEST_F(CompanyChangeTest, TheUsersRightsShowAndEnableTheConceptTabs) {
  struct TCase {
    const char* rights;  // PER_MODS, PER_VIES, PER_MOD1, PER_VIE1, ... PER_VIE3
    std::vector<bool> shown;
    std::vector<std::optional<bool>> enabled;  // for the tabs shown
    ui::TTabSheet* TFrmNmPvinc::* active;
  };
  const TCase cases[] = {
      // The demo user: everything viewable, the third concept read only.
      {"'S','S','S','S','S','S','N','S'", {true, true, true, true}, {true, true, true, false}, &TFrmNmPvinc::TbSFijo3},
      // The first concept viewable but not modifiable, the allowance hidden, the last not viewable.
      {"'S','N','N','S','S','S','S','N'", {false, true, true, false}, {false, true}, &TFrmNmPvinc::TbsFijo2},
      // Letters other than S, blanks and nulls grant nothing.
      {"'S','s','S','',NULL,NULL,'S','X'", {false, false, false, false}, {}, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.rights);
    db.Run("DELETE FROM nm_pectr");
    db.Run(std::string("INSERT INTO nm_pectr (cod_usua, PER_MODS, PER_VIES, PER_MOD1, PER_VIE1, PER_MOD2, PER_VIE2, "
                       "PER_MOD3, PER_VIE3) VALUES ('DEMO', ") +
           c.rights + ")");
    TFrmNmPvinc& form = Mostrar();
    EXPECT_TRUE(form.PgCConceptos->Visible());
    EXPECT_EQ(Visibles(form), c.shown);
    std::vector<std::optional<bool>> enabled;
    for (ui::TTabSheet* tab : Tabs(form))
      if (tab->TabVisible()) enabled.push_back(Habilitados(tab));
    EXPECT_EQ(enabled, c.enabled);
    if (c.active) {
      EXPECT_EQ(form.PgCConceptos->ActivePage(), form.*c.active);
    }
    DescargarModulo();
  }
}

TEST_F(CompanyChangeTest, AUserWithoutConceptRightsSeesNoConceptPages) {
  db.Run("DELETE FROM nm_pectr");
  TFrmNmPvinc& form = Mostrar();
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_FALSE(form.PgCConceptos->Visible());
  // The company's concepts are still recorded.
  EXPECT_TRUE(form.gBoConFijo1 && form.gBoConFijo2 && form.gBoConFijo3);
}

TEST_F(CompanyChangeTest, HabilitarConceptosSetsTheShownTabsAndEndsOnTheAllowance) {
  db.Run("UPDATE nm_pectr SET PER_VIE2 = 'N', PER_MOD2 = 'S'");
  TFrmNmPvinc& form = Mostrar();
  form.HabilitarConceptos(false);
  EXPECT_EQ(Habilitados(form.TabSheet7), false);
  EXPECT_EQ(Habilitados(form.TbSFijo1), false);
  EXPECT_EQ(Habilitados(form.TbSFijo3), false);
  // A hidden tab is left as it was.
  EXPECT_EQ(Habilitados(form.TbsFijo2), true);
  EXPECT_EQ(form.PgCConceptos->ActivePageIndex(), 0);

  form.HabilitarConceptos(true);
  EXPECT_EQ(Habilitados(form.TbSFijo3), true);
  EXPECT_EQ(form.PgCConceptos->ActivePage(), form.TabSheet7);
}

TEST_F(CompanyChangeTest, TheChangeEmptiesTheTreeViewAndItsNodeLists) {
  TFrmNmPvinc& form = Mostrar();
  ui::TTreeNode* root = form.TreeView1->Items().AddChild(nullptr, "raiz");
  form.ListaNivNodos->push_back(form.TreeView1->Items().AddChild(root, "[1-1] 1"));
  form.listaRmtAnive->Add("1");
  DtmArboles->QryArboles->Last();

  Elegir(kCafetera);
  EXPECT_EQ(form.TreeView1->Items().Count(), 0);
  EXPECT_TRUE(form.ListaNivNodos->empty());
  EXPECT_EQ(form.listaRmtAnive->Count(), 0);
  EXPECT_EQ(DtmArboles->QryArboles->RecNo(), 1);
}

TEST_F(CompanyChangeTest, EveryChangeBindsTheThirteenLabelsThroughOneMorePermissionComponent) {
  TFrmNmPvinc& form = Mostrar();
  ASSERT_EQ(Permisos(form).size(), 1u) << script.Trace();
  Elegir(kCafetera);
  const std::vector<TmzPermisosLabels*> permisos = Permisos(form);
  ASSERT_EQ(permisos.size(), 2u);

  const std::vector<std::pair<ui::TLabel*, std::string>> expected = {
      {form.Label44, "ZNmTurno"}, {form.Label45, "ZNmGrtur"}, {form.Label21, "ZGnCCost"}, {form.Label19, "ZNmCentp"},
      {form.Label22, "ZNmTnomi"}, {form.Label23, "ZNmGprot"}, {form.Label32, "ZNmEscar"}, {form.Label5, "ZBiArbol"},
      {form.Label26, "ZNmMdeja"}, {form.Label29, "ZNmcuent"}, {form.Label69, "ZNmHsuel"}, {form.Label18, "ZBiCargo"},
      {form.Label1, "ZBiEmple"}};
  for (TmzPermisosLabels* p : permisos) {
    ASSERT_EQ(p->Count(), 13);
    for (int k = 0; k < 13; ++k) {
      SCOPED_TRACE(expected[static_cast<size_t>(k)].second);
      EXPECT_EQ(p->Etiqueta(k).Objeto(), expected[static_cast<size_t>(k)].first);
      EXPECT_EQ(p->Etiqueta(k).Programa(), expected[static_cast<size_t>(k)].second);
      EXPECT_EQ(p->Etiqueta(k).LlaveOrigen(), "");
      EXPECT_EQ(p->Etiqueta(k).LlaveDestino(), "");
    }
  }
  // The help component holds the server's answer for each label, and no information link.
  ctl::TZInfoAyuda& ayuda = *form.ZInfoAyudaContratos;
  EXPECT_EQ(ayuda.LabelCount(), 13);
  EXPECT_EQ(ayuda.Respuestas().size(), 13u);
  for (const auto& [label, program] : expected) EXPECT_FALSE(ayuda.Respuesta(label).empty()) << program;
  EXPECT_TRUE(ayuda.Llaves().empty());
}

}  // namespace
