// The contract form over the demo database, made by the module's load entry from the static twin.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LoadedModuleTest.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZNivel.h"
#include "ctl/ZNotas.h"
#include "ctl/ZPField.h"
#include "ctl/ZQDBQbe.h"
#include "ctl/ZqFecha.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Containers.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/DBRadioGroup.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace {

// The product's tree bitmaps: a strip of eight leaf images and the tree image, each 16 pixels
// square and of its own colour, with olive for the transparent parts.
constexpr ui::TColor kOliva = ui::RGB(128, 128, 0);

// Builds one 128 by 16 strip in which cell k starts at x = 16k. The red part of a cell's colour is
// 10k, so two cells never look alike and a test can tell by pixels which image stands at an index.
ui::TBitmap Hojas() {
  ui::TBitmap strip(8 * 16, 16, kOliva);
  // Each cell is painted from 2 to 13 both ways, which leaves a two-pixel olive frame. Cell 3, for
  // example, covers x 48 to 63, is painted from 50 to 61 and has a red part of 30.
  for (int k = 0; k < 8; ++k)
    for (int y = 2; y < 14; ++y)
      for (int x = 2; x < 14; ++x) strip.SetPixel(k * 16 + x, y, ui::RGB(10 * k, 200, 30));
  return strip;
}

// Only the corner pixel at 0,0 is olive, the rest is green. The image test compares the appended
// copy with a fresh result of this function and expects olive as its TransparentColor, so changing
// that corner means looking at both checks.
ui::TBitmap Arbol() {
  ui::TBitmap tree(16, 16, ui::clGreen);
  tree.SetPixel(0, 0, kOliva);
  return tree;
}

// The loaded module with the product's tree bitmaps registered, as the host provides them.
class FrmNmPvincTest : public LoadedModuleTest {
 protected:
  // The bitmaps are registered here, ahead of any Cargar in a test body, because the form fills
  // its image lists from them while it is being created. Registering them after the load would
  // leave ListaImagenes empty.
  void SetUp() override {
    LoadedModuleTest::SetUp();
    ui::RegisterBitmapResource("Hojas", Hojas());
    ui::RegisterBitmapResource("Arbol", Arbol());
  }

  // The base class tears down first and the names go afterwards. They are registered through free
  // functions and not held by the fixture, so without these calls they could carry over into the
  // next test.
  void TearDown() override {
    LoadedModuleTest::TearDown();
    ui::UnregisterBitmapResource("Hojas");
    ui::UnregisterBitmapResource("Arbol");
  }

  // Looks the name up in the global form, so Cargar must have run first. A missing name and a
  // control of another class both end as null: the failure is recorded but the test goes on, and
  // the caller has to stop on null before using the pointer.
  template <class T>
  T* Control(const std::string& name) const {
    auto* c = dynamic_cast<T*>(FrmNmPvinc->FindComponent(name));
    if (!c) ADD_FAILURE() << "no " << name << " of the expected class";
    return c;
  }
};

// Checks the state right after loading, before Show, a company choice or a query. That is why the
// datasets are expected closed and the lists empty, while the captions, data sources and
// connection settings are already in place.
TEST_F(FrmNmPvincTest, CreationPointsTheMasterAtTheContractsAndShowsTheFirstTabs) {
  TFrmNmPvinc& form = Cargar();
  db::SClientDataSet* contracts = DtmNmContr->QryNmContr;

  EXPECT_EQ(form.Caption(), "GESTION ADMON. DE REC. HUMANOS - Nómina - Definición de Contratos Pensionados");
  EXPECT_EQ(form.ClientWidth(), 713);
  EXPECT_EQ(form.ClientHeight(), 589);
  EXPECT_EQ(form.dtsFrm->DataSet(), contracts);
  EXPECT_EQ(form.DBQbe1->Dataset(), contracts);
  EXPECT_GE(form.DBQbe1->CamposExcluidos().IndexOf("REG_SALA"), 0);
  EXPECT_FALSE(contracts->Active());

  // These globals belong to the gnnorma namespace and not to the form. They are compared here with
  // the same program name that the status panel and getNombProg give further down.
  EXPECT_EQ(gnnorma::gStNombProg, "ZNmPvinc");
  EXPECT_EQ(gnnorma::gStCampoLlave, "cod_empl");
  EXPECT_EQ(gnnorma::gByParametro, 3);
  // The master's creation ran after the globals were set: its status panel names the program.
  EXPECT_EQ(form.pnlPrograma->Caption(), "ZNmPvinc");
  EXPECT_EQ(form.CodiUsua(), "DEMO");
  EXPECT_EQ(form.getNombProg(), "ZNmPvinc");
  EXPECT_EQ(form.getDriver(), "SQLITE");

  // The resource was saved on other tabs; creation shows the first of each.
  EXPECT_EQ(form.PageControl1->ActivePage(), form.TbSInformacion);
  EXPECT_EQ(form.PageControl2->ActivePage(), form.TabSheet6);
  // The vector is compared as a whole, so an extra visible tab, a missing one or a changed order
  // fails here.
  EXPECT_EQ(form.PageControl1->VisibleTabs(),
            (std::vector<ui::TTabSheet*>{form.TbSInformacion, form.TbSFechas, form.TbSNiveles, form.TbSCondiciones}));
  EXPECT_EQ(form.TbSInformacion->Caption(), "&Información Básica");
  EXPECT_EQ(form.TabSheet6->Caption(), "Caracteristicas");
  EXPECT_EQ(form.TbSNiveles->Caption(), "&Clasificación");
  EXPECT_EQ(form.TbSCondiciones->Caption(), "C&ondiciones de Pago");

  // Both notes buttons keep their notes under this form for the contract's employee.
  for (ctl::TZNotas* notes : {form.NotasVelmar, form.ZNotas1}) {
    SCOPED_TRACE(notes->Name());
    EXPECT_EQ(notes->DataSet(), contracts);
    EXPECT_EQ(notes->DataField(), "cod_empl");
    EXPECT_EQ(notes->NombreForma(), "FrmNmPvinc");
    EXPECT_EQ(notes->TituloForma(), "Definición de Contratos Pensionados");
    EXPECT_EQ(notes->CodigoUsuario(), "DEMO");
  }
  EXPECT_EQ(form.ZNotas1->Hint(), "Notas / Alertas");

  EXPECT_EQ(form.DCOMCnction->ServerGUID(), "{49D9FBC4-07E6-4AA6-A1D0-F288F01B3C66}");
  EXPECT_EQ(form.DCOMCnction->ServerName(), "ZNmPvinc.ZNmPvincDmr");
  EXPECT_EQ(form.ZNvgdrFrm->Hints().Count(), 0);
  EXPECT_EQ(form.DBEUsuario->MaxLength(), 0);
  EXPECT_EQ(form.DBGFrm->ColorFilaA(), ui::clInfoBk);
  EXPECT_EQ(form.DBGFrm->ColorFilaB(), ui::RGB(251, 251, 251));
  EXPECT_EQ(form.dblcArbol->ListSource(), DtmArboles->DtsArboles);
  EXPECT_EQ(form.dblcArbol->KeyField(), "cod_arbo");
  EXPECT_EQ(form.dblcArbol->ListField(), "nom_arbo");

  // Both datasets already point at the form's own connection and name their provider, yet stay
  // closed: loading the form must not fetch their rows.
  for (db::SClientDataSet* own : {form.qryError, form.QryGnUempr}) {
    EXPECT_EQ(own->RemoteServer(), form.DCOMCnction);
    EXPECT_FALSE(own->Active());
  }
  EXPECT_EQ(form.qryError->ProviderName(), "DtsPError");
  EXPECT_EQ(form.QryGnUempr->ProviderName(), "DtsPGnUempr");

  // The form's own lists exist, empty, and nothing is cached or being printed yet.
  for (rtl::TStringList* list : {form.ListaCodEmple.get(), form.ListaCodNivel.get(), form.ListaCodDetaN.get(),
                                 form.ListaCodArbol.get(), form.listaRmtAnive.get(), form.LstItemsCargo.get(),
                                 form.LstCodigoCarg.get(), form.LstItemsCosto.get(), form.LstCodigoCost.get(),
                                 form.LstItemsProto.get(), form.LstCodigoProt.get()}) {
    // Stops the test on a null list, since the next line dereferences it.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
  }
  // Checked apart from the loop because it holds tree nodes in a container of another type, not
  // strings.
  ASSERT_NE(form.ListaNivNodos, nullptr);
  EXPECT_TRUE(form.ListaNivNodos->empty());
  EXPECT_FALSE(form.gBoIndReporte);
  // The three flags are joined with "or", so the check passes only if all of them are false.
  EXPECT_FALSE(form.gBoListaCargo || form.gBoListaCentro || form.gBoListaGrupo);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

// Without the "Arbol" bitmap nothing is appended and gIndiceImagen is -1.
TEST_F(FrmNmPvincTest, TreeImagesComeFromTheProductsBitmapsAndWithoutArbolNoneIsAppended) {
  // One row for each combination of the two bitmaps. The tree image is appended last, so its index
  // equals the number of images before it: 8 after the full strip, 0 when the strip is missing,
  // and -1 when there is no tree image at all.
  struct Case {
    bool hojas, arbol;
    int images;       // in ListaImagenes
    int treeImage;    // gIndiceImagen
  };
  const Case cases[] = {{true, true, 9, 8}, {true, false, 8, -1}, {false, true, 1, 0}, {false, false, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Hojas ") + (c.hojas ? "yes" : "no") + ", Arbol " + (c.arbol ? "yes" : "no"));
    // A bitmap has to be gone before Cargar, as the lists are filled during creation and removing
    // the name later would not change the loaded form.
    if (!c.hojas) ui::UnregisterBitmapResource("Hojas");
    if (!c.arbol) ui::UnregisterBitmapResource("Arbol");
    // This reference is good only until DescargarModulo at the end of the round; the next round
    // loads a new form.
    TFrmNmPvinc& form = Cargar();

    EXPECT_EQ(form.TreeView1->Images(), form.ListaImagenes);
    EXPECT_EQ(form.ListaImagenes->Count(), c.images);
    EXPECT_EQ(form.gIndiceImagen, c.treeImage);
    EXPECT_EQ(form.ListaImgArbol->Count(), c.arbol ? 1 : 0);
    EXPECT_EQ(form.ImagenArboles->Empty(), !c.arbol);
    if (c.arbol) {
      const ui::TBitmap& appended = form.ListaImagenes->Image(form.gIndiceImagen);
      EXPECT_EQ(appended, Arbol());
      EXPECT_EQ(appended.TransparentColor, kOliva);
    }
    if (c.hojas) {
      // Image 3 must equal the 16-pixel square cut from x = 48, which shows that the strip was
      // split in order and on the cell borders.
      EXPECT_EQ(form.ListaImagenes->Image(3), Hojas().Copy(3 * 16, 0, 16, 16));
    }
    // The tree view takes its nodes either way; the root shows the tree image when there is one.
    ui::TTreeNode* root = form.TreeView1->Items().AddChild(nullptr, "ARBOL");
    // In the rounds without the tree bitmap this passes -1. The node must still be added and no
    // error box may appear.
    root->SetImageIndex(form.gIndiceImagen);
    EXPECT_EQ(form.TreeView1->Items().Count(), 1);
    EXPECT_TRUE(script.ErrorBoxes().empty());

    // The module is unloaded before the names are registered again, so each round starts with no
    // form and both bitmaps present. After the last round this also leaves both names there for
    // TearDown to remove.
    DescargarModulo();
    ui::RegisterBitmapResource("Hojas", Hojas());
    ui::RegisterBitmapResource("Arbol", Arbol());
  }
}

// The query-by-example dialog: the criteria typed, then Aceptar.
// Offered tells, for each name it holds, whether the dialog has an edit for that column.
ui::TScriptedInteraction::TDialogActions Criteria(std::map<std::string, std::string> typed,
                                                   std::map<std::string, bool>* offered = nullptr) {
  // The criteria are moved into the closure, which therefore owns them. The map behind offered is
  // held by address only and is written when the dialog runs, so it must outlive the click that
  // opens the dialog.
  return [typed = std::move(typed), offered](ui::TForm& form) {
    // The cast to a reference throws if another form is shown under the scripted name, so typing
    // never goes on in the wrong dialog.
    auto& dialog = dynamic_cast<ctl::TFrmZQDBQbe&>(form);
    // The values passed in are overwritten here, and this happens before anything is typed. The
    // names asked about need not be among the criteria.
    if (offered)
      for (auto& [field, has] : *offered) has = dialog.EditOf(field) != nullptr;
    ui::TUser user;
    for (const auto& [field, text] : typed) user.TypeText(dialog.EditOf(field), text);
    // The dialog is closed through its own accept button rather than by setting a modal result, so
    // whatever the button does with the typed criteria is part of the test.
    user.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnAceptar")));
  };
}

// Runs a query as a person would: choose the company, open the dialog, type one criterion, accept.
// The rows that arrive are then compared with a count taken straight from the database.
TEST_F(FrmNmPvincTest, QueryByExampleFindsTheCompanysContractsForTheGrid) {
  TFrmNmPvinc& form = Cargar();
  form.Show();  // the host's company, 1
  ui::TUser user;
  user.Choose(form.cmbEmpresa, kAndina);
  ASSERT_EQ(ui::Application->Tag, 1);

  // Both starting values are the opposite of what is expected below. If the dialog never ran, or
  // did not fill the map, the two checks at the end would fail instead of passing by chance.
  std::map<std::string, bool> offered = {{"cod_empl", false}, {"REG_SALA", true}};
  // The answer is scripted before the click, because the dialog opens and closes inside that click
  // and nothing could be typed once it returns.
  script.Dialog("FrmZQDBQbe", Criteria({{"ind_acti", "P"}}, &offered));
  user.Click(form.DBQbe1);

  db::SClientDataSet* contracts = DtmNmContr->QryNmContr;
  ASSERT_TRUE(contracts->Active()) << script.Trace();
  const auto expected = db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND ind_acti = 'P'");
  // Without this check a demo database with no pensioners would make the test pass emptily: zero
  // would equal zero and the loop below would not run once.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(contracts->RecordCount(), expected);
  // The matching count alone does not prove that the right rows came, so the company and the
  // activity code are also read on each one.
  for (contracts->First(); !contracts->Eof(); contracts->Next()) {
    EXPECT_EQ(contracts->FieldByName("cod_empr")->AsInteger(), 1);
    EXPECT_EQ(contracts->FieldByName("ind_acti")->AsString(), "P");
  }
  EXPECT_TRUE(offered["cod_empl"]);
  EXPECT_FALSE(offered["REG_SALA"]);
  // The grid shows the rows found.
  EXPECT_EQ(form.DBGFrm->RowCount(), expected);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_TRUE(script.Unused().empty());
}

TEST_F(FrmNmPvincTest, GridHasItsColumnsInOrderTitledByTheFieldsLabels) {
  TFrmNmPvinc& form = Cargar();
  form.Show();  // the host's company, whose change opens the employee list the rows are computed with
  // The dataset is opened directly, without the query dialog. The columns need their fields to
  // exist, and which rows are loaded does not matter to the checks that follow.
  DtmNmContr->QryNmContr->Open();
  const std::vector<std::string> order = {
      "cod_empl", "DtfNomEmpl", "DtfApeEmpl", "DtfCodInte", "nro_cont", "tip_cont", "tip_remu", "por_remu",
      "man_turn", "rot_turn", "cod_turn", "DtfNomTurno", "cod_gtur", "DtfNomGrupo", "tip_sala", "fec_cont",
      "fec_ingr", "fec_venc", "tip_rete", "ind_sind", "cod_carg", "DtfNmbCarg", "cod_esca", "DtfEstCarg",
      "cod_cenp", "DtfNmbCenp", "cod_ccos", "DtfNmbCosto", "for_pago", "mar_tarj", "ind_acti", "fec_nomb",
      "res_nomb", "fec_pose", "res_pose", "cod_mdej", "DtfMotDeja", "res_deja", "fec_deja", "cod_tnom",
      "DtfTipNomi", "cod_gpro", "DtfNomGrupo", "tip_pens", "reg_cesa", "fec_cesa", "fec_vaca", "fec_anti",
      "sue_basi", "fec_suel", "sue_ante", "con_fij1", "fec_fij1", "ant_fij1", "con_fij2", "fec_fij2",
      "ant_fij2", "con_fij3", "fec_fij3", "ant_fij3", "cod_arbo", "ide_arbo", "cod_niv1", "cod_niv2",
      "cod_niv3", "cod_niv4", "cod_niv5", "cod_niv6", "cod_niv7", "rmt_nive", "obs_erva", "csr_pamp",
      "POR_RUAF"};
  // Guards the list typed above against a slip; together with the column count checked next it
  // keeps order[k] within range in the loop. A new column means changing the list and both
  // numbers.
  ASSERT_EQ(order.size(), 73u);
  ui::TDBGridColumns& columns = form.DBGFrm->Columns();
  ASSERT_EQ(columns.Count(), 73);
  const std::set<std::string> dates = {"fec_cont", "fec_ingr", "fec_venc", "fec_nomb", "fec_pose", "fec_deja",
                                       "fec_cesa", "fec_vaca", "fec_anti", "fec_suel", "fec_fij1", "fec_fij2",
                                       "fec_fij3"};
  for (int k = 0; k < columns.Count(); ++k) {
    ui::TColumn* column = columns[k];
    SCOPED_TRACE(column->FieldName());
    EXPECT_EQ(column->FieldName(), order[k]);
    ASSERT_NE(column->Field(), nullptr);
    // No caption may be stored in the column itself, so the title has to come from the field. The
    // next check confirms it by comparing it with the field's DisplayLabel.
    EXPECT_FALSE(column->Title().CaptionStored());
    EXPECT_EQ(column->Title().Caption(), column->Field()->DisplayLabel());
    // The comparison works both ways: the thirteen date columns must have the ellipsis button, and
    // no other column may have it.
    EXPECT_EQ(column->ButtonStyle() == ui::cbsEllipsis, dates.count(column->FieldName()) == 1);
    // Browsing keeps the key closed in the grid.
    const std::set<std::string> closed = {"mar_tarj", "cod_empl", "DtfNomEmpl", "nro_cont", "DtfCodInte"};
    EXPECT_EQ(column->ReadOnly(), closed.count(column->FieldName()) == 1);
  }
  EXPECT_EQ(columns[0]->Title().Caption(), "Identificación");
  EXPECT_EQ(columns[72]->Title().Caption(), "% Invalidez");
  EXPECT_EQ(columns.Find("mar_tarj")->Color(), ui::clBtnFace);

  const std::map<std::string, std::vector<std::string>> pickLists = {
      {"tip_cont", {"Fijo", "Indefinido", "Sena"}},
      {"man_turn", {"Si", "No"}},
      {"rot_turn", {"Si", "No"}},
      {"tip_sala", {"Fijo", "Integral", "Variable"}},
      {"tip_rete", {"1-Procedimiento1", "2-Procedimiento2"}},
      {"ind_sind", {"Ninguno", "Sindicalizado", "Convencionado", "Pacto Colectivo"}},
      {"for_pago", {"C-Cheque", "E-Efectivo", "G-Consignación", "D-Desprendible"}},
      {"ind_acti", {"Inactivo", "Pensionado", "Jubilado", "Beneficiario Pensión"}},
      {"tip_pens", {"Normal", "Especial", "Alto Riesgo", "Servidor Publico"}},
      {"reg_cesa", {"T-Tradicional", "C-Consignado"}},
  };
  // A column that is not in the map must have an empty pick list, so a list added to the wrong
  // column is caught as well as a missing one.
  for (int k = 0; k < columns.Count(); ++k) {
    const std::string& name = columns[k]->FieldName();
    // The causes are left out here because they are not typed in the map; they are derived from
    // the selector's items below.
    if (name == "csr_pamp") continue;
    auto it = pickLists.find(name);
    EXPECT_EQ(columns[k]->PickList().ToVector(), it == pickLists.end() ? std::vector<std::string>{} : it->second)
        << name;
  }
  // The causes read as the cause selector's items, with " - " after the number.
  const rtl::TStringList& causes = columns.Find("csr_pamp")->PickList();
  // The counts must agree before the loop, which reads both lists with the same index.
  ASSERT_EQ(causes.Count(), form.CmbBoxCsrPamp->Items().Count());
  for (int k = 0; k < causes.Count(); ++k) {
    // Only the first ". " is replaced, the one after the number. "8. Reactivación  - Acreditación
    // de requisitos" becomes "8 - Reactivación  - Acreditación de requisitos". An item without ".
    // " would make replace throw, so each item needs its number and dot.
    std::string item = form.CmbBoxCsrPamp->Items()[k];
    EXPECT_EQ(causes[k], item.replace(item.find(". "), 2, " - "));
  }
  EXPECT_EQ(causes[12], "12 - Reactivación - Revisión del estado de invalidez");
  // The prototype group's code is followed by its name.
  EXPECT_EQ(columns[columns.Find("cod_gpro")->Index() + 1]->FieldName(), "DtfNomGrupo");
}

// Checks the defaults of a new row through the controls that show them, so a wrong default and a
// wrong binding both fail. The tree list must be loaded before the insert, as the new row takes
// its tree from there.
TEST_F(FrmNmPvincTest, InsertingThroughTheNavigatorShowsTheNewContractsDefaults) {
  TFrmNmPvinc& form = Cargar();
  form.Show();
  ui::TUser user;
  user.Choose(form.cmbEmpresa, kAndina);
  // What the company change will open: the company's trees, whose marked one a new row takes.
  DtmArboles->AsignarConexion(form.DCOMCnction);
  gnnorma::DtmGnLibre->ReConsultar(DtmArboles->QryArboles, {rtl::Variant("BI"), rtl::Variant(int16_t(1))});
  script.Dialog("FrmZQDBQbe", Criteria({{"ind_acti", "P"}}));
  user.Click(form.DBQbe1);
  user.NavButton(form.ZNvgdrFrm, ui::nbInsert);

  db::SClientDataSet* contracts = DtmNmContr->QryNmContr;
  ASSERT_EQ(contracts->State(), db::dsInsert) << script.Trace();
  // The text is read from one date field and later compared with the date edits, so the test does
  // not depend on how dates are formatted. The line below ties that field to a fixed day, which
  // holds only while the module's clock gives that day.
  const std::string today = contracts->FieldByName("fec_cont")->Text();
  EXPECT_EQ(contracts->FieldByName("fec_cont")->AsDateTime(), rtl::EncodeDate(2026, 3, 14));
  // The header waits for the employee; the tabs show the defaults.
  EXPECT_EQ(form.DBEcod_empl->Text(), "");
  EXPECT_EQ(form.DBEnro_cont->Text(), "");
  for (ui::TDBEdit* date : {form.DBEdit2, form.DBEdit3, form.DBEdit14, form.DBEdit7, form.DBEfec_deja})
    EXPECT_EQ(date->Text(), today) << date->Name();
  // This edit shows fec_venc, the end of the contract, which a new row leaves empty although the
  // other dates are filled.
  EXPECT_EQ(form.DBEdit4->Text(), "");
  EXPECT_EQ(form.DBRadioGroup2->ItemIndex(), 1);  // "Indefinido"
  EXPECT_EQ(form.DBRG3->ItemIndex(), -1);         // "A" is none of its items
  EXPECT_EQ(form.DBRadioGroup6->ItemIndex(), 0);  // "Cheque"
  EXPECT_EQ(form.DBEtip_remu->Text(), "C");
  EXPECT_EQ(form.DBEUsuario->Text(), "DEMO");
  EXPECT_EQ(form.dblcArbol->Text(), "ESTRUCTURA ORGANIZACIONAL");
  // This selector starts with nothing chosen, while the two checked next show their item for code
  // 0. Its own codes begin at 1, so it has no item for 0.
  EXPECT_EQ(form.CmbBoxCodPens->ItemIndex(), -1);
  EXPECT_EQ(form.CmbBoxPenTipo->Text(), "0. Excluido");
  EXPECT_EQ(form.CmbBoxCsrPamp->Text(), "0. No Aplica");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

// The code an item of a pension selector stands for, by its position.
int CodigoDeItem(const std::string& combo, int position) {
  // The first item stands for code 1, so position 2 gives code 3.
  if (combo == "CmbBoxCodPens") return position + 1;
  // The codes have gaps. Position 0 is code 0, positions 1 to 15 give 101 to 115, and from 16 on
  // they continue at 120: position 15 is 115, position 16 is 120 and position 19 is 123. Inserting
  // an item in the middle shifts the codes of those after it.
  if (combo == "CmbBoxPenTipo") return position == 0 ? 0 : position <= 15 ? position + 100 : position + 104;
  return position;
}

// The selectors hold no codes beside their texts, so the position of an item is what links it to
// its code. The test ties the two together by the number printed at the start of the text.
TEST_F(FrmNmPvincTest, PensionSelectorsListTheirItemsInCodeOrder) {
  TFrmNmPvinc& form = Cargar();
  const std::map<std::string, int> counts = {
      {"CmbBoxCodPens", 12}, {"CmbBoxPenTipo", 21}, {"CmbBoxCsrPamp", 13}, {"CmbModPens", 10}};
  for (const auto& [name, count] : counts) {
    SCOPED_TRACE(name);
    ui::TComboBox* combo = Control<ui::TComboBox>(name);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->Items().Count(), count);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Each item's text begins with the code it stands for, but the blank last pension type.
    for (int k = 0; k < count; ++k) {
      const std::string item = combo->Items()[k];
      if (name == "CmbBoxPenTipo" && k == 20) {
        EXPECT_EQ(item, " ");
        continue;
      }
      // The dot is part of the comparison. Without it code 1 would also match an item that begins
      // with "12.".
      const std::string code = std::to_string(CodigoDeItem(name, k)) + ".";
      EXPECT_EQ(item.substr(0, code.size()), code) << item;
    }
  }
  EXPECT_EQ(form.CmbBoxCodPens->Items()[2], "3. Pensionado de régimen de ahorro individual. No aplica tope máximo de pensión");
  EXPECT_EQ(form.CmbBoxPenTipo->Items()[15], "115. Gracia");
  EXPECT_EQ(form.CmbBoxPenTipo->Items()[16], "120. Devolución de saldos");
  EXPECT_EQ(form.CmbBoxPenTipo->Items()[19], "123. Indemnizacion por incapacidad permanente paracial");
  EXPECT_EQ(form.CmbBoxCsrPamp->Items()[8], "8. Reactivación  - Acreditación de requisitos");
  EXPECT_EQ(form.CmbModPens->Items()[9], "9. Regimen General");
  EXPECT_EQ(form.Label63->Caption(), "Causal de la Suspensión o Reactivación del Pago de la Mesada Pensional");
}

TEST_F(FrmNmPvincTest, PickersCarryTheirListSettings) {
  TFrmNmPvinc& form = Cargar();
  // The three lists run in parallel: entry i of variables is the column read, entry i of destino
  // the contract field that receives it, and entry i of titulos the heading shown. For the
  // employees, nom_empl is third and goes to DtfNomEmpl, third as well.
  struct Case {
    const char* name;
    const char* hint;
    const char* titulo;
    std::vector<std::string> variables, destino, titulos;
  };
  const Case cases[] = {
      {"ZPFldCod_Empl", "Selección Empleados", "LISTA DE EMPLEADOS", {"cod_empl", "ape_empl", "nom_empl", "cod_inte"},
       {"cod_empl", "DtfApeEmpl", "DtfNomEmpl", "DtfCodInte"}, {"Identificación", "Apellidos", "Nombres", "Codigo Interno"}},
      {"ZPFldcod_esca", "Lupa", " Lista de Valores", {"cod_esca", "nom_esca"}, {"cod_esca", "DtfEstCarg"},
       {"Codigo", "Descripción de Estado"}},
      {"ZPFldcod_mdej", "Lupa", " Lista de Valores", {"cod_mdej", "nom_mdej"}, {"cod_mdej", "DtfMotDeja"},
       {"Movimiento", "Descripción de Movimiento"}},
      {"ZPFldcod_carg", "Lupa", " Lista de Valores", {"cod_carg", "nom_carg"}, {"cod_carg", "DtfNmbCarg"},
       {"Cargo", "Descripción de Cargo"}},
      {"ZPFldcod_ccos", "Lupa", " Lista de Valores", {"cod_ccos", "nom_ccos"}, {"cod_ccos", "DtfNmbCosto"},
       {"Centro de Costo", "Descripción de Centro de Costo"}},
      {"ZPFldcod_cenp", "Lupa", " Lista de Valores", {"cod_cenp", "nom_cenp"}, {"cod_cenp", "DtfNmbCenp"},
       {"Centro de Trabajo", "Descripción de Centro de Trabajo"}},
      {"ZPFldcod_gpro", "Lupa", " Lista de Valores", {"cod_gpro", "nom_gpro"}, {"cod_gpro", "DtfNomGrupo"},
       {"Grupo", "Descripción de Grupo"}},
      {"ZPFldcod_tnom", "Lupa", " Lista de Valores", {"cod_tnom", "nom_tnom"}, {"cod_tnom", "DtfTipNomi"},
       {"Tipo de Nomina", "Descripción de Tipo de Nomina"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctl::TZPField* picker = Control<ctl::TZPField>(c.name);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Hint(), c.hint);
    EXPECT_EQ(picker->Titulo(), c.titulo);
    EXPECT_EQ(picker->Variables().ToVector(), c.variables);
    EXPECT_EQ(picker->Destino().ToVector(), c.destino);
    EXPECT_EQ(picker->Titulos().ToVector(), c.titulos);
    EXPECT_EQ(picker->DataSet(), DtmNmContr->QryNmContr);
    EXPECT_EQ(picker->DataBaseName(), "DBVelmar");
    EXPECT_EQ(picker->Tag, 0);
    EXPECT_TRUE(picker->LookUpField().empty());
    // No picker carries a query after creation, so a list cannot be tested by opening it here;
    // only its fixed settings are compared.
    EXPECT_EQ(picker->SQL().Count(), 0);
    // Its list lands in fields of the contract row.
    for (const std::string& field : c.destino) EXPECT_NE(DtmNmContr->QryNmContr->FindField(field), nullptr) << field;
  }
  EXPECT_EQ(form.ZPFldcod_gpro->Parent(), form.TbSCondiciones);
  // This picker sits in a container on the tab, so the tab is its grandparent and not its parent.
  EXPECT_EQ(form.ZPFldcod_mdej->Parent()->Parent(), form.TbSFechas);
  EXPECT_EQ(form.ZPFldcod_esca->Parent(), form.TabSheet6);
}

TEST_F(FrmNmPvincTest, DatePickersWriteTheirDatesThroughTheMastersDataSource) {
  TFrmNmPvinc& form = Cargar();
  const std::vector<std::string> fields = {"fec_venc", "fec_ingr", "fec_cont", "fec_deja", "fec_pose",
                                           "fec_nomb", "fec_cesa", "fec_vaca", "fec_anti", "fec_suel",
                                           "fec_fij1", "fec_fij2", "fec_fij3", "fec_reso"};
  // These three pickers belong to fec_cesa, fec_vaca and fec_anti. Their edits, DBEdit19, DBEdit21
  // and DBEdit22, are among the hidden controls in the layout test, so showing one again concerns
  // both tests.
  const std::set<int> hidden = {7, 8, 9};
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    ctl::TZqFecha* picker = Control<ctl::TZqFecha>("ZqFecha" + std::to_string(k));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->DataSource(), form.dtsFrm);
    // The pickers are named from 1 and the vector counts from 0, so ZqFecha1 goes with fec_venc
    // and ZqFecha14 with fec_reso.
    EXPECT_EQ(picker->DatField(), fields[k - 1]);
    EXPECT_EQ(picker->Hint(), k == 14 ? "" : "Fecha");
    EXPECT_EQ(picker->Visible(), hidden.count(k) == 0);
    EXPECT_NE(DtmNmContr->QryNmContr->FindField(fields[k - 1]), nullptr);
  }
}

// The data-aware control's source and field, whatever its kind.
struct TBinding {
  // Stays null when the control has no source, which the comparison with dtsFrm then reports.
  db::TDataSource* source = nullptr;
  std::string field;
};

// Tries the four data-aware kinds in turn and fills b from the first that fits. For any other
// component, and for null, it returns false and leaves b as it was. A name that FindComponent does
// not know therefore fails the caller's check instead of crashing.
bool Binding(rtl::TComponent* c, TBinding& b) {
  if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) b = {e->DataSource(), e->DataField()};
  else if (auto* x = dynamic_cast<ui::TDBCheckBox*>(c)) b = {x->DataSource(), x->DataField()};
  else if (auto* r = dynamic_cast<ui::TDBRadioGroup*>(c)) b = {r->DataSource(), r->DataField()};
  else if (auto* l = dynamic_cast<ui::TDBLookupComboBox*>(c)) b = {l->DataSource(), l->DataField()};
  else return false;
  return true;
}

TEST_F(FrmNmPvincTest, DataAwareControlsShowFieldsOfTheContractRow) {
  TFrmNmPvinc& form = Cargar();
  db::SClientDataSet* contracts = DtmNmContr->QryNmContr;
  // Every control of the layout is bound through dtsFrm to a field the contract row has.
  int bound = 0;
  // Walks all components instead of a list of names, so a control added later is checked without
  // touching the test. Components that are not of the four kinds are passed over, as is
  // DBEUsuario.
  for (int k = 0; k < form.ComponentCount(); ++k) {
    rtl::TComponent* c = form.Components(k);
    TBinding b;
    if (c == form.DBEUsuario || !Binding(c, b)) continue;
    SCOPED_TRACE(c->Name());
    EXPECT_EQ(b.source, form.dtsFrm);
    EXPECT_NE(contracts->FindField(b.field), nullptr) << b.field;
    ++bound;
  }
  // Keeps the loop from passing emptily if Binding stopped recognising the controls.
  EXPECT_GT(bound, 60);

  // Controls whose names do not say their field.
  const std::map<std::string, std::string> fields = {
      {"DBEdit2", "fec_cont"},  {"DBEdit3", "fec_ingr"},   {"DBEdit4", "fec_venc"},  {"DBEfec_deja", "fec_deja"},
      {"DBEdit15", "res_nomb"}, {"DBEdit14", "fec_nomb"},  {"DBEdit8", "res_pose"},  {"DBEdit7", "fec_pose"},
      {"DBEdit19", "fec_cesa"}, {"DBEdit21", "fec_vaca"},  {"DBEdit22", "fec_anti"}, {"DBEdit61", "por_remu"},
      {"DBEFecReso", "fec_reso"}, {"DtfMotDeja", "DtfMotDeja"}, {"DBEArbo", "cod_arbo"}, {"dblcArbol", "cod_arbo"},
      {"DBEdit6", "rmt_nive"},  {"DBEdit25", "obs_erva"},  {"DBEdit62", "sue_basi"}, {"DBEdit63", "fec_suel"},
      {"DBEdit64", "sue_ante"}, {"DBEdit28", "con_fij1"},  {"DBEdit29", "fec_fij1"}, {"DBEdit30", "ant_fij1"},
      {"DBEdit31", "con_fij2"}, {"DBEdit32", "fec_fij2"},  {"DBEdit33", "ant_fij2"}, {"DBEdit34", "con_fij3"},
      {"DBEdit35", "fec_fij3"}, {"DBEdit36", "ant_fij3"},  {"DBEditPORRUAF", "POR_RUAF"},
      {"DBCheckBox1", "pen_comp"}, {"DBCB2", "man_turn"}, {"DBCB3", "rot_turn"}, {"DBLkCB7", "DtfNomTurno"},
      {"DBLkCB9", "DtfNomGrupo"}, {"DBRadioGroup2", "tip_cont"}, {"DBRG3", "ind_acti"},
      {"DBRadioGroup1", "est_pens"}, {"DBRG8", "ind_sind"}, {"DBRadioGroup6", "for_pago"}};
  for (const auto& [name, field] : fields) {
    TBinding b;
    ASSERT_TRUE(Binding(form.FindComponent(name), b)) << name;
    EXPECT_EQ(b.field, field) << name;
  }

  // Items and values are paired by position: the caption at place i stands for the value at place
  // i. In DBRG3 a stored "J" is the third value and shows as "Jubilado".
  struct Radio {
    ui::TDBRadioGroup* group;
    std::vector<std::string> items, values;
    int columns;
  };
  const Radio radios[] = {
      {form.DBRadioGroup2, {"Vencimiento", "Indefinido"}, {"F", "I", "S"}, 1},
      {form.DBRG3, {"Inactivo", "Pensionado", "Jubilado", "Beneficiario Pensión"}, {"I", "P", "J", "B"}, 2},
      {form.DBRadioGroup1, {"Activo", "Suspendido"}, {"A", "S"}, 2},
      {form.DBRG8, {"Ninguno", "Convencionado", "Sindicalizado", "Pacto Colectivo"}, {"N", "C", "S", "P"}, 2},
      {form.DBRadioGroup6, {"Cheque", "Efectivo", "Consignación", "Desprendible"}, {"C", "E", "G", "D"}, 2},
  };
  for (const Radio& r : radios) {
    SCOPED_TRACE(r.group->Name());
    EXPECT_EQ(r.group->Items().ToVector(), r.items);
    EXPECT_EQ(r.group->Values().ToVector(), r.values);
    EXPECT_EQ(r.group->Columns(), r.columns);
  }
  for (ui::TDBCheckBox* box : {form.DBCheckBox1, form.DBCB2, form.DBCB3}) {
    EXPECT_EQ(box->ValueChecked(), "S");
    EXPECT_EQ(box->ValueUnchecked(), "N");
  }
  for (ui::TDBEdit* edit : {form.DBEcod_carg, form.DBEcod_ccos, form.DBEcod_gpro})
    EXPECT_EQ(edit->Hint(), "Doble Click Para Ayuda Sensitiva");
  for (ui::TDBEdit* level : {form.DBEcod_niv1, form.DBEcod_niv2, form.DBEcod_niv3, form.DBEcod_niv4,
                             form.DBEcod_niv5, form.DBEcod_niv6, form.DBEcod_niv7}) {
    EXPECT_TRUE(level->ReadOnly());
    EXPECT_EQ(level->Color(), ui::clBtnFace);
  }
  EXPECT_TRUE(form.TreeView1->ReadOnly);
  EXPECT_EQ(form.TreeView1->Color(), ui::clInfoBk);
  EXPECT_EQ(form.TreeView1->Indent, 19);
  // Zero is only the state after loading. A click on the picker sets the level from the row's
  // tree, as the tree tab's tests show with 1 and 5.
  EXPECT_EQ(form.ZNivel1->NivelCaptura(), 0);
  EXPECT_FALSE(form.ZNivel1->OnDemand());

  // The detail of the contract's variables.
  EXPECT_EQ(form.DBGrdDetalle->DataSource(), DtmNmContr->DtsNmDecon);
  EXPECT_EQ(form.DBNvgDetalle->DataSource(), DtmNmContr->DtsNmDecon);
  // The count is asserted first because the next line reads column 1.
  ASSERT_EQ(form.DBGrdDetalle->Columns().Count(), 3);
  EXPECT_EQ(form.DBGrdDetalle->Columns()[1]->FieldName(), "DtfNmbVariable");
}

// Controls a person cannot use: outside their parent, or on top of another shown control.
void CheckLayout(ui::TWinControl* parent, int width, int height, std::vector<std::string>& faults) {
  // Holds the visible siblings already seen. Each new control is compared only with these, so a
  // pair is tested once and a control is never compared with itself.
  std::vector<ui::TControl*> shown;
  for (int k = 0; k < parent->ControlCount(); ++k) {
    ui::TControl* c = parent->Controls(k);
    // Pages of one page control share the same area, so they are neither compared with one another
    // nor measured by their own size. A page control of 400 by 300 gives its pages 392 by 272 to
    // hold their controls. The early continue also keeps pages out of the list of shown controls.
    if (auto* page = dynamic_cast<ui::TTabSheet*>(c)) {
      // A page fills its page control, less the tabs and the frame.
      CheckLayout(page, parent->Width() - 8, parent->Height() - 28, faults);
      continue;
    }
    // Positions are relative to the parent, so the limits are 0 and the parent's size. Hidden
    // controls are checked here too; a right edge exactly equal to the width still fits.
    if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > width || c->Top() + c->Height() > height)
      faults.push_back(c->Name() + " outside " + parent->Name());
    if (c->Visible()) {
      // Two rectangles overlap only if they cross in both directions. The comparisons are strict,
      // so neighbours that just touch are accepted: a control ending at x = 50 and another
      // starting at 50 do not count.
      for (ui::TControl* o : shown)
        if (c->Left() < o->Left() + o->Width() && o->Left() < c->Left() + c->Width() &&
            c->Top() < o->Top() + o->Height() && o->Top() < c->Top() + c->Height())
          faults.push_back(c->Name() + " over " + o->Name());
      shown.push_back(c);
    }
    // Goes down into any windowed control with that control's own size as the new limits. A hidden
    // container is searched as well, so its children must also fit and not cover one another.
    if (auto* w = dynamic_cast<ui::TWinControl*>(c)) CheckLayout(w, w->Width(), w->Height(), faults);
  }
}

TEST_F(FrmNmPvincTest, LayoutFitsTheRecordViewAndHidesWhatIsNotUsed) {
  TFrmNmPvinc& form = Cargar();
  EXPECT_EQ(form.Panel1->Parent(), form.ScBFrm);
  EXPECT_EQ(form.PageControl1->Parent(), form.ScBFrm);
  std::vector<std::string> faults;
  // The faults are gathered rather than failing at the first, so one run names each control that
  // has to be moved.
  CheckLayout(form.ScBFrm, form.ScBFrm->Width(), form.ScBFrm->Height(), faults);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

  for (const char* name : {"DBRG8", "DBCB2", "DBCB3", "DBEcod_turn", "Label44", "DBEcod_gtur", "Label45", "DBLkCB7",
                           "Label46", "DBLkCB9", "Label47", "Panel3", "Bevel3", "Label24", "DBEdit19", "Label25",
                           "DBEdit21", "Label28", "DBEdit22", "Label68", "DBEdit61", "Label10", "DBEmar_tarj"}) {
    auto* c = dynamic_cast<ui::TControl*>(form.FindComponent(name));
    // A control that was removed or renamed stops the test here with its name, so it cannot be
    // mistaken for a hidden one.
    ASSERT_NE(c, nullptr) << name;
    EXPECT_FALSE(c->Visible()) << name;
  }
  EXPECT_FALSE(form.DBEmar_tarj->Enabled());
  EXPECT_EQ(form.Label24->Parent(), form.GB3);
  // The pension selectors stand one under the other, each under its label.
  const std::vector<std::pair<ui::TLabel*, ui::TComboBox*>> selectors = {
      {form.Label48, form.CmbBoxCodPens}, {form.Label27, form.CmbBoxPenTipo},
      {form.Label63, form.CmbBoxCsrPamp}, {form.Label49, form.CmbModPens}};
  // The bottom edge of the last selector handled. Each label must start at or below it and each
  // combo at or below the bottom of its own label, so the four pairs have to follow the order of
  // the list without overlapping.
  int below = 0;
  for (const auto& [label, combo] : selectors) {
    EXPECT_EQ(combo->Parent(), form.TabSheet6);
    EXPECT_EQ(label->Left(), combo->Left());
    EXPECT_GE(label->Top(), below);
    EXPECT_GE(combo->Top(), label->Top() + label->Height());
    below = combo->Top() + combo->Height();
  }
  // The caption ends with a blank, which is part of the expected text.
  EXPECT_EQ(form.TbSFijo1->Caption(), "ConFijo1 ");
  EXPECT_EQ(form.Label38->Caption(), "fec_fij2");
  EXPECT_EQ(form.PgCConceptos->PageCount(), 4);
}

}  // namespace
