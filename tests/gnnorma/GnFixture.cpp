/*
 * Drives a form derived from the master form and records what its handlers do, so tests can
 * compare the order of events. Handlers named in the resource are looked up in the derived table
 * first, then in the master's. Each test starts from reset globals and a scripted user, and the
 * form is freed before either goes away.
 */
#include <gtest/gtest.h>

#include "GnFixture.h"

#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "gnnorma/Ugnnorma.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"

namespace gntest {

TFrmPrueba::TFrmPrueba(rtl::TComponent* owner) : TfrmFormaMaestro(owner, TDerived{}) {
  CrearDesdeRecursos({"UFrmPrueba"});
}

std::any TFrmPrueba::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TFrmPrueba> table{
      {"FormCreate", &TFrmPrueba::FormCreate},
      {"cmbEmpresaChange", &TFrmPrueba::cmbEmpresaChange},
      {"dtsFrmDataChange", &TFrmPrueba::dtsFrmDataChange},
  };
  std::any method = table.Find(this, handlerName);
  return method.has_value() ? method : TfrmFormaMaestro::FindMethod(handlerName);
}

void TFrmPrueba::BindComponents() {
  TfrmFormaMaestro::BindComponents();
  QryNmContr = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmContr");
}

void TFrmPrueba::FormCreate(rtl::TObject* Sender) {
  trace += "FormCreate(user " + gnnorma::gStCodiUsua + ");";
  // The dataset, program name and key field are set before the master's FormCreate, since the
  // tests expect its panel and notes button to show them after creation.
  dtsFrm->SetDataSet(QryNmContr);
  gnnorma::gStNombProg = "ZPrueba";
  gnnorma::gStCampoLlave = "cod_empl";
  TfrmFormaMaestro::FormCreate(Sender);
  trace += "FormCreate done(" + std::to_string(cmbEmpresa->Items().Count()) + " companies, main " +
           (QryNmContr->Active() ? "open" : "closed") + ");";
}

void TFrmPrueba::cmbEmpresaChange(rtl::TObject* Sender) {
  // The entry stays open until the master's handler returns. If that throws, the trace ends at
  // "cmbEmpresaChange(1", which is how a refused change is recognised.
  trace += "cmbEmpresaChange(" + std::to_string(ui::Application->Tag);
  TfrmFormaMaestro::cmbEmpresaChange(Sender);
  trace += "->" + std::to_string(ui::Application->Tag) + ");";
}

void TFrmPrueba::dtsFrmDataChange(rtl::TObject* Sender, db::TField* Field) {
  TfrmFormaMaestro::dtsFrmDataChange(Sender, Field);
  ++dataChanges;
}

void MasterFormTest::SetUp() {
  gnnorma::ResetGlobals();
  ui::Application->Tag = 0;
  srv::RegisterInProcessServer();
  // Assigned after ResetGlobals, which would otherwise undo the connection values.
  gnnorma::gStParSrv = db.Path();
  gnnorma::gStParUsu = TestDatabase::kUser;
  gnnorma::gStParPas = TestDatabase::Password();
  scope_ = std::make_unique<ui::TInteractionScope>(script);
}

void MasterFormTest::TearDown() {
  ui::FreeAndNil(form);
  scope_.reset();
  ui::Application->Tag = 0;
  gnnorma::ResetGlobals();
}

TFrmPrueba* MasterFormTest::Crear() {
  form = new TFrmPrueba(ui::Application);
  return form;
}

}  // namespace gntest
