#include <gtest/gtest.h>

#include "GnFixture.h"

#include <random>

#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "gnnorma/Ugnnorma.h"
#include "server/DatabaseSetup.h"
#include "server/InProcessServer.h"
#include "server/SqliteBackend.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"

namespace gntest {
namespace {

std::filesystem::path NewFolder() {
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("zn-gnnorma-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Built once per run; each test copies it.
struct TemplateDatabase {
  std::filesystem::path dir = NewFolder();
  std::filesystem::path file = dir / "demo.sqlite";
  TemplateDatabase() {
    srv::TDatabaseOptions options;
    options.demoPassword = TestDatabase::Password();
    options.hashCost = srv::THashCost::Fast;
    srv::CreateDatabase(file.string(), options);
  }
  ~TemplateDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const std::filesystem::path& Template() {
  static const TemplateDatabase db;
  return db.file;
}

}  // namespace

const std::string& TestDatabase::Password() {
  static const std::string password = [] {
    std::random_device rd;
    std::string s = "g";
    for (int i = 0; i < 4; ++i) s += std::to_string(rd());
    return s;
  }();
  return password;
}

TestDatabase::TestDatabase() : dir_(NewFolder()), path_((dir_ / "test.sqlite").string()) {
  std::filesystem::copy_file(Template(), path_);
}

TestDatabase::~TestDatabase() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::int64_t TestDatabase::Count(const std::string& sql) const {
  auto db = srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing);
  auto st = db->Prepare(sql, srv::StatementOrigin::Server);
  st->Step();
  return st->Column(0).integer;
}

void TestDatabase::Run(const std::string& sql) const {
  srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing)->ExecScript(sql);
}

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
  QryNmContr = Published<db::SClientDataSet>("QryNmContr");
}

void TFrmPrueba::FormCreate(rtl::TObject* Sender) {
  trace += "FormCreate(user " + gnnorma::gStCodiUsua + ");";
  dtsFrm->SetDataSet(QryNmContr);
  gnnorma::gStNombProg = "ZPrueba";
  gnnorma::gStCampoLlave = "cod_empl";
  TfrmFormaMaestro::FormCreate(Sender);
  trace += "FormCreate done(" + std::to_string(cmbEmpresa->Items().Count()) + " companies, main " +
           (QryNmContr->Active() ? "open" : "closed") + ");";
}

void TFrmPrueba::cmbEmpresaChange(rtl::TObject* Sender) {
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
  gnnorma::gStParSrv = db.Path();
  gnnorma::gStParUsu = "DEMO";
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
