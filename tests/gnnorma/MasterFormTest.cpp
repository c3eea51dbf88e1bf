#include <gtest/gtest.h>

#include "GnFixture.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZNotas.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "gnnorma/Ugnnorma.h"
#include "server/AppServer.h"
#include "server/LoginCheck.h"
#include "ui/ComboBox.h"
#include "ui/Containers.h"
#include "ui/DBEdit.h"
#include "ui/Menus.h"
#include "ui/Screen.h"
#include "ui/SpeedButton.h"
#include "ui/Button.h"
#include "ui/User.h"

namespace gntest {
namespace {

using gnnorma::TfrmFormaMaestro;

const char* const kAndina = "INDUSTRIAS ANDINAS DEL VALLE S.A.";
const char* const kCafetera = "COOPERATIVA CAFETERA DEL SUR";

TEST_F(MasterFormTest, CreationLogsInAndRunsTheDerivedFormCreateAroundTheMasters) {
  Crear();
  // The derived handler already finds the user; the master's fills the selector and opens
  // nothing of the module's.
  EXPECT_EQ(form->trace, "FormCreate(user DEMO);FormCreate done(2 companies, main closed);");
  EXPECT_EQ(form->cmbEmpresa->Items().ToVector(), (std::vector<std::string>{kAndina, kCafetera}));
  EXPECT_EQ(form->CodigosEmpresa(), (std::vector<int>{1, 2}));
  EXPECT_EQ(form->cmbEmpresa->ItemIndex(), -1);
  EXPECT_EQ(ui::Application->Tag, 0);

  EXPECT_TRUE(form->DCOMCnction->Connected());
  EXPECT_EQ(gnnorma::gStCodiUsua, "DEMO");
  EXPECT_EQ(gnnorma::gStTipoUsuario, "A");
  EXPECT_EQ(gnnorma::gStCodiEmpr, "1");
  EXPECT_EQ(gnnorma::gStDriver, "SQLITE");
  // The password is handed to the server and kept nowhere.
  EXPECT_EQ(gnnorma::gStParPas, "");
  EXPECT_EQ(gnnorma::gStPassUsua, "");
  EXPECT_EQ(form->pnlPrograma->Caption(), "ZPrueba");
  EXPECT_EQ(form->pnlMotor->Caption(), "SQLITE");
  // The notes button follows the main dataset's key field, signed by the user.
  EXPECT_EQ(form->NotasVelmar->DataSet(), form->QryNmContr);
  EXPECT_EQ(form->NotasVelmar->DataField(), "cod_empl");
  EXPECT_EQ(form->NotasVelmar->CodigoUsuario(), "DEMO");
  EXPECT_EQ(form->NotasVelmar->NombreForma(), "FrmPrueba");
}

TEST_F(MasterFormTest, RefusedLoginRaisesTheServersMessageWithoutThePassword) {
  struct Case {
    const char* user;
    const char* password;
  };
  const Case cases[] = {{"DEMO", "clave-equivocada-4711"}, {"NADIE", "clave-de-nadie-4711"}, {"DEMO", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " / " + c.password);
    gnnorma::gStParUsu = c.user;
    gnnorma::gStParPas = c.password;
    try {
      Crear();
      ADD_FAILURE() << "the login was accepted";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.Message(), srv::kLoginRefused);
      if (*c.password) {
        EXPECT_EQ(e.Message().find(c.password), std::string::npos);
      }
    }
    form = nullptr;
    EXPECT_EQ(gnnorma::gStParPas, "");
    EXPECT_EQ(gnnorma::gStCodiUsua, "");
  }
}

TEST_F(MasterFormTest, ChoosingACompanySetsTheTagAndRunsTheDerivedHandlerAroundTheMasters) {
  gnnorma::gStParEmp = "2";
  Crear();
  form->trace.clear();
  form->Show();  // start: the host's company
  ui::TUser user;
  std::vector<ui::TCursor> cursors;  // the change runs under the hourglass
  const int listener = ui::TheScreen().AddChangeListener([&](std::string_view property) {
    if (property == "Cursor") cursors.push_back(ui::Screen->Cursor());
  });
  user.Choose(form->cmbEmpresa, kAndina);
  ui::TheScreen().RemoveChangeListener(listener);
  EXPECT_EQ(cursors, (std::vector<ui::TCursor>{ui::crHourGlass, ui::crDefault}));

  // Each run of the derived handler sees the new company once the master's returns.
  EXPECT_EQ(form->trace, "cmbEmpresaChange(0->2);cmbEmpresaChange(2->1);");
  EXPECT_EQ(ui::Application->Tag, 1);
  EXPECT_EQ(form->CdsGnEmpre->FieldByName("COD_EMPR")->AsInteger(), 1);
  EXPECT_EQ(form->CdsGnEmpre->FieldByName("NOM_EMPR")->AsString(), kAndina);
  EXPECT_TRUE(script.ErrorBoxes().empty());

  // The start happens once; showing the form again changes nothing.
  form->Hide();
  form->Show();
  EXPECT_EQ(form->trace, "cmbEmpresaChange(0->2);cmbEmpresaChange(2->1);");
}

TEST_F(MasterFormTest, StartPrefersTheHostsCompanyThenTheUsersThenTheFirst) {
  struct Case {
    const char* parEmp;
    const char* sql;  // run on the database before the login
    int tag;
  };
  const Case cases[] = {
      {"2", "", 2},
      {"", "", 1},                                              // the user's own company
      {"9", "UPDATE gn_usuar SET cod_empr = 2", 2},             // a company the user may not use
      {"", "UPDATE gn_usuar SET cod_empr = NULL", 1},           // no company of his own: the first
      {"2", "DELETE FROM gn_uempr WHERE cod_empr = 2", 1},      // the host's is not his
      {" 2 ", "DELETE FROM gn_uempr WHERE cod_empr = 1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parEmp) + " | " + c.sql);
    TestDatabase fresh;
    if (*c.sql) fresh.Run(c.sql);
    gnnorma::gStParSrv = fresh.Path();
    gnnorma::gStParPas = TestDatabase::Password();
    gnnorma::gStParEmp = c.parEmp;
    ui::Application->Tag = 0;
    Crear();
    form->IniciarEmpresa();
    EXPECT_EQ(ui::Application->Tag, c.tag);
    EXPECT_EQ(form->CodigosEmpresa()[form->cmbEmpresa->ItemIndex()], c.tag);
    ui::FreeAndNil(form);
  }
}

TEST_F(MasterFormTest, ChangingCompanyPostsThePendingRowAndClosesTheMainDataset) {
  gnnorma::gStParEmp = "1";
  Crear();
  form->Show();
  form->QryNmContr->Open();
  form->QryNmContr->Edit();
  form->QryNmContr->FieldByName("obs_erva")->SetAsString("revisado");

  ui::TUser user;
  user.Choose(form->cmbEmpresa, kCafetera);

  EXPECT_TRUE(script.ErrorBoxes().empty());
  EXPECT_EQ(ui::Application->Tag, 2);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_contr WHERE obs_erva = 'revisado' AND cod_empr = 1"), 1);
  // The company-1 rows are not left on view under company 2.
  EXPECT_FALSE(form->QryNmContr->Active());
}

// An untouched new row is dropped, not posted, and the list is closed all the same.
TEST_F(MasterFormTest, ChangingCompanyDropsAnUntouchedNewRowAndClosesTheMainDataset) {
  gnnorma::gStParEmp = "1";
  Crear();
  form->Show();
  form->QryNmContr->Open();
  const auto before = db.Count("SELECT COUNT(*) FROM nm_contr");
  form->QryNmContr->Insert();

  ui::TUser user;
  user.Choose(form->cmbEmpresa, kCafetera);

  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_EQ(ui::Application->Tag, 2);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_contr"), before);
  EXPECT_FALSE(form->QryNmContr->Active());
}

TEST_F(MasterFormTest, ARefusedPendingRowKeepsTheCompanyAndTheRow) {
  gnnorma::gStParEmp = "1";
  Crear();
  form->Show();
  form->QryNmContr->Open();
  form->QryNmContr->Edit();
  form->QryNmContr->FieldByName("obs_erva")->SetAsString("revisado");
  form->trace.clear();
  srv::TAppServer::ForDatabase(db.Path())->Faults().RefuseStatementsContaining("UPDATE nm_contr");

  ui::TUser user;
  user.Choose(form->cmbEmpresa, kCafetera);

  ASSERT_EQ(script.ErrorBoxes().size(), 1u);
  // The derived handler's own steps do not run after the master's refused.
  EXPECT_EQ(form->trace, "cmbEmpresaChange(1");
  EXPECT_EQ(ui::Application->Tag, 1);
  EXPECT_EQ(form->cmbEmpresa->Text(), kAndina);
  EXPECT_EQ(form->QryNmContr->State(), db::dsEdit);
  EXPECT_EQ(form->QryNmContr->FieldByName("obs_erva")->AsString(), "revisado");
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_contr WHERE obs_erva = 'revisado'"), 0);
}

// The user's criteria typed into the query-by-example dialog, then the named button.
ui::TScriptedInteraction::TDialogActions Criteria(std::map<std::string, std::string> typed,
                                                   const char* button = "BtnAceptar") {
  return [typed = std::move(typed), button](ui::TForm& form) {
    auto& dialog = dynamic_cast<ctl::TFrmZQDBQbe&>(form);
    ui::TUser user;
    for (const auto& [field, text] : typed) user.TypeText(dialog.EditOf(field), text);
    user.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent(button)));
  };
}

// Every row of the dataset belongs to the company.
bool AllOfCompany(db::TDataSet* ds, int company) {
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->FieldByName("cod_empr")->AsInteger() != company) return false;
  return true;
}

bool OrderedByEmployee(db::TDataSet* ds) {
  double previous = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    double employee = ds->FieldByName("cod_empl")->AsFloat();
    if (employee < previous) return false;
    previous = employee;
  }
  return true;
}

TEST_F(MasterFormTest, QueryByExampleFindsTheTypedCriteriaInTheCurrentCompanyOnly) {
  gnnorma::gStParEmp = "1";
  Crear();
  form->DBQbe1->SetDataset(form->QryNmContr);
  form->Show();
  ui::TUser user;
  db::TDataSet* contracts = form->QryNmContr;

  script.Dialog("FrmZQDBQbe", Criteria({{"tip_cont", "F"}}));
  user.Click(form->DBQbe1);
  ASSERT_TRUE(contracts->Active());
  EXPECT_EQ(contracts->RecordCount(), db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND tip_cont = 'F'"));
  EXPECT_GT(contracts->RecordCount(), 0);
  EXPECT_TRUE(AllOfCompany(contracts, 1));

  // Typed SQL is a value like any other.
  script.Dialog("FrmZQDBQbe", Criteria({{"tip_cont", "F' OR '1'='1"}}));
  user.Click(form->DBQbe1);
  EXPECT_TRUE(contracts->Active());
  EXPECT_EQ(contracts->RecordCount(), 0);

  // Another company: its rows, all of them with "Todos", and the ORDER BY line still applies.
  user.Choose(form->cmbEmpresa, kCafetera);
  EXPECT_FALSE(contracts->Active());
  script.Dialog("FrmZQDBQbe", Criteria({}, "BtnTodos"));
  user.Click(form->DBQbe1);
  EXPECT_EQ(contracts->RecordCount(), db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 2"));
  EXPECT_TRUE(AllOfCompany(contracts, 2));
  EXPECT_TRUE(OrderedByEmployee(contracts));
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_TRUE(script.Unused().empty());
}

TEST_F(MasterFormTest, ResourcePlacesTheInheritedComponents) {
  Crear();
  EXPECT_EQ(form->Name(), "FrmPrueba");
  EXPECT_EQ(form->Caption(), "Prueba de la forma maestra");
  EXPECT_EQ(form->Menu(), form->MMnFrm);
  EXPECT_EQ(form->cmbEmpresa->Parent(), form->PnlEmpresa);
  EXPECT_EQ(form->PnlEmpresa->Parent(), form->PnlMenu);
  EXPECT_EQ(form->ScBFrm->Parent(), form->Panel2);
  EXPECT_EQ(form->PnlGrdFrm->Parent(), form->Panel2);
  EXPECT_EQ(form->DBEUsuario->Parent(), form->pnlAuditor);
  EXPECT_EQ(form->Imprimir3->Parent(), form->Archivo1);
  EXPECT_EQ(form->Archivo1->Parent(), form->MMnFrm->Items());
  // The derived resource puts its own controls into the record view.
  EXPECT_EQ(form->FindComponent("EdtNota")->GetParentComponent(), form->ScBFrm);

  EXPECT_TRUE(form->EsVistaPrevia(form->spbPreview));
  EXPECT_TRUE(form->EsVistaPrevia(form->Imprimir3));
  EXPECT_FALSE(form->EsVistaPrevia(form->spbReporte));
  EXPECT_FALSE(form->EsVistaPrevia(form->Imprimir1));
}

TEST_F(MasterFormTest, ResizeOperationsSetTheEmbeddedSize) {
  Crear();
  form->CambiarTamano(800, 600);
  EXPECT_EQ(form->Width(), 800);
  EXPECT_EQ(form->Height(), 600);
  EXPECT_EQ(form->ClientWidth(), 800);
  EXPECT_EQ(form->ClientHeight(), 600);
  form->CambiarAltura(450);
  EXPECT_EQ(form->Width(), 800);
  EXPECT_EQ(form->Height(), 450);
  EXPECT_EQ(form->ClientHeight(), 450);
}

}  // namespace
}  // namespace gntest
