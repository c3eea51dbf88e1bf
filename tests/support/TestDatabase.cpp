/*
 * Gives each test its own SQLite file, copied from a template built on first use in the process.
 * The constructor makes a folder, copies the template into it and takes the server for that path.
 * Run and Rows open the file on their own, beside the server's sessions.
 */
#include "TestDatabase.h"

#include <random>

#include "db/DCOMConnection.h"
#include "server/DatabaseSetup.h"
#include "server/InProcessServer.h"
#include "server/SqliteBackend.h"

namespace zntest {
namespace {

std::filesystem::path NewFolder() {
  // Seeded from random_device, so test processes running side by side are unlikely to share a
  // folder.
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("zn-test-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Building the schema and hashing the password once per run keeps each test to a file copy.
struct TemplateDatabase {
  // Must stay above file, which is initialised from it.
  std::filesystem::path dir = NewFolder();
  std::filesystem::path file = dir / "demo.sqlite";
  TemplateDatabase() {
    srv::TDatabaseOptions options;
    options.demoUser = TestDatabase::kUser;
    options.demoPassword = TestDatabase::Password();
    options.hashCost = srv::THashCost::Fast;
    srv::CreateDatabase(file.string(), options);
  }
  ~TemplateDatabase() {
    // With an error code, a failed removal cannot throw out of the destructor.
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
  // Made once and then kept: the user stored in the template and later logins must use the same
  // text.
  static const std::string password = [] {
    std::random_device rd;
    std::string s = "t";
    for (int i = 0; i < 4; ++i) s += std::to_string(rd());
    return s;
  }();
  return password;
}

TestDatabase::TestDatabase() : dir_(NewFolder()), path_((dir_ / "test.sqlite").string()) {
  std::filesystem::copy_file(Template(), path_);
  server_ = srv::TAppServer::ForDatabase(path_);  // the one the registered connector reaches
}

TestDatabase::~TestDatabase() {
  // The server is let go before the file it serves is removed.
  server_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::shared_ptr<db::IAppServerConnection> TestDatabase::Connect() const { return server_->Connect(kUser, Password()); }

void TestDatabase::Open(db::SDCOMConnection& connection) const {
  // Registration comes first, since Open reaches the server through the registered connector.
  srv::RegisterInProcessServer();
  connection.Open(path_, kUser, Password());
}

void TestDatabase::Run(const std::string& sql) const {
  srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing)->ExecScript(sql);
}

std::vector<std::vector<srv::SqlValue>> TestDatabase::Rows(const std::string& sql) const {
  // Declared before the statement, so the statement is destroyed first.
  auto db = srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing);
  auto st = db->Prepare(sql, srv::StatementOrigin::Server);
  std::vector<std::vector<srv::SqlValue>> rows;
  while (st->Step()) {
    rows.emplace_back();
    for (int c = 0; c < st->ColumnCount(); ++c) rows.back().push_back(st->Column(c));
  }
  return rows;
}

// Reads the integer member whatever the value's kind, so the query should yield an integer, as
// count(*) does.
std::int64_t TestDatabase::Count(const std::string& sql) const { return Rows(sql).at(0).at(0).integer; }

}  // namespace zntest

namespace srv {

void PrintTo(const SqlValue& v, std::ostream* os) {
  switch (v.kind) {
    case SqlValueKind::Null: *os << "NULL"; break;
    case SqlValueKind::Integer: *os << v.integer; break;
    // The mark keeps 5.0 apart from the integer 5, as both stream as 5.
    case SqlValueKind::Float: *os << v.real << " (float)"; break;
    case SqlValueKind::Text: *os << "'" << v.text << "'"; break;
    case SqlValueKind::Blob: *os << "blob(" << v.text.size() << ")"; break;
  }
}

}  // namespace srv
