#include "CtlFixture.h"

#include <random>

#include "ctl/Registration.h"
#include "server/DatabaseSetup.h"
#include "server/InProcessServer.h"
#include "server/SqliteBackend.h"
#include "ui/Application.h"

namespace ctltest {
namespace {

std::filesystem::path NewFolder() {
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("zn-ctl-" + std::to_string(rng()));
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
    std::string s = "c";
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

CtlTest::CtlTest() {
  ctl::RegisterClasses();
  srv::RegisterInProcessServer();
  ui::Application->Tag = 1;
  form = new ui::TForm(ui::Application);
  form->SetName("FrmPrueba");
  connection = new db::SDCOMConnection(form);
  connection->SetName("DCOMCnction");
  connection->Open(db.Path(), "DEMO", TestDatabase::Password());
}

CtlTest::~CtlTest() {
  ui::FreeAndNil(form);
  ui::Application->Tag = 0;
}

db::SClientDataSet* CtlTest::Dataset(const std::string& provider, const std::string& sql) {
  auto* ds = new db::SClientDataSet(form);
  ds->SetRemoteServer(connection);
  ds->SetProviderName(provider);
  ds->SetCommandText(sql);
  return ds;
}

db::TDataSource* CtlTest::Source(db::TDataSet* dataSet) {
  auto* source = new db::TDataSource(form);
  source->SetDataSet(dataSet);
  return source;
}

}  // namespace ctltest
