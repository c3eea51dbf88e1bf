#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "server/AppServer.h"
#include "server/SqlBackend.h"

namespace db {
class SDCOMConnection;
}

namespace zntest {

// A fresh copy of the demo database (schema and demo data) in a folder of its own, removed at the
// end of the test. The copy comes from one database built per run with the fast hash cost, its
// demo user's password random per run. The database's server is held for the copy's life, so
// faults injected through Server() reach every session of the test, the connector's included.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  static constexpr const char* kUser = "DEMO";
  static const std::string& Password();

  const std::string& Path() const { return path_; }
  std::shared_ptr<srv::TAppServer> Server() const { return server_; }
  // A session of the demo user, straight from the server.
  std::shared_ptr<db::IAppServerConnection> Connect() const;
  // Registers the in-process connector and opens the connection on this file as the demo user,
  // the way the module reaches its server.
  void Open(db::SDCOMConnection& connection) const;

  // Straight to the file, beside the server: rows a case needs, and checks of what was written.
  void Run(const std::string& sql) const;
  std::vector<std::vector<srv::SqlValue>> Rows(const std::string& sql) const;
  // The first column of the first row; raises when there is no row.
  std::int64_t Count(const std::string& sql) const;

 private:
  std::filesystem::path dir_;
  std::string path_;
  std::shared_ptr<srv::TAppServer> server_;
};

}  // namespace zntest

namespace srv {
// Readable values in test failures.
void PrintTo(const SqlValue& v, std::ostream* os);
}  // namespace srv
