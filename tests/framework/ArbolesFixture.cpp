#include "ArbolesFixture.h"

#include <random>

#include "server/DatabaseSetup.h"
#include "server/InProcessServer.h"
#include "server/SqliteBackend.h"
#include "ui/Application.h"
#include "ui/Graphics.h"

namespace arbtest {
namespace {

std::filesystem::path NewFolder() {
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("zn-arboles-" + std::to_string(rng()));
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
    std::string s = "a";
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

void TestDatabase::Run(const std::string& sql) const {
  srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing)->ExecScript(sql);
}

ui::TColor Tono(int k) { return ui::RGB(10 + 20 * k, 200 - 20 * k, 7 * k); }

void RegistrarHojas() {
  ui::TBitmap tira(16 * kImagenesHojas, 16);
  for (int k = 0; k < kImagenesHojas; ++k)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) tira.SetPixel(16 * k + x, y, x == 0 && y == 0 ? ui::clOlive : Tono(k));
  ui::RegisterBitmapResource("Hojas", std::move(tira));
}

void ArbolesTest::SetUp() {
  scope_ = std::make_unique<ui::TInteractionScope>(script);
  srv::RegisterInProcessServer();
  conexion.Open(db.Path(), "DEMO", TestDatabase::Password());
  RegistrarHojas();
}

void ArbolesTest::TearDown() {
  ui::FreeAndNil(dtm);
  DtmArboles = nullptr;
  ui::UnregisterBitmapResource("Hojas");
  scope_.reset();
}

TDtmArboles* ArbolesTest::Crear() {
  ui::Application->CreateForm(dtm);
  DtmArboles = dtm;
  dtm->AsignarConexion(&conexion);
  return dtm;
}

void ArbolesTest::AbrirDatosArbol(db::SClientDataSet& ds, int empresa) {
  ds.Close();
  ds.Params().Items(0)->SetAsString("BI");
  ds.Params().Items(1)->SetAsSmallInt(static_cast<int16_t>(empresa));
  ds.Open();
}

void ArbolesTest::AbrirArboles(int empresa) {
  for (db::SClientDataSet* ds : {dtm->QryArboles, dtm->QryGnANive, dtm->QryNiveles, dtm->QryDetNiveles})
    AbrirDatosArbol(*ds, empresa);
}

std::unique_ptr<db::SClientDataSet> ArbolesTest::Consulta(const std::string& sql) {
  auto ds = std::make_unique<db::SClientDataSet>(nullptr);
  ds->SetRemoteServer(&conexion);
  ds->SetProviderName("DtsPTemporal");
  ds->SetCommandText(sql);
  ds->SetFiltered(true);
  ds->Open();
  return ds;
}

}  // namespace arbtest
