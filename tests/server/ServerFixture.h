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

namespace srvtest {

// A fresh copy of the demo database in a folder of its own, removed at the end of the test.
// The demo user's password is random per test run.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& Path() const { return path_; }
  static const std::string& Password();
  std::shared_ptr<srv::TAppServer> Server() const { return server_; }
  // A session of the demo user.
  std::shared_ptr<db::IAppServerConnection> Connect() const;

  // Direct access for checks, beside the server.
  int64_t Count(const std::string& sql) const;
  std::vector<std::vector<srv::SqlValue>> Rows(const std::string& sql) const;
  void Run(const std::string& sql) const;

 private:
  std::filesystem::path dir_;
  std::string path_;
  std::shared_ptr<srv::TAppServer> server_;
};

// Parameter helpers.
db::ParamValue P(std::string name, rtl::Variant value, db::TFieldType type = db::TFieldType::Unknown);
// Lines joined as the client joins its SQL list: each followed by CR LF.
std::string Lines(std::initializer_list<const char*> lines);

}  // namespace srvtest

namespace srv {
// Readable values in test failures.
void PrintTo(const SqlValue& v, std::ostream* os);
}  // namespace srv

namespace srvtest {

// Columns as one line, "name:type" each, blank-separated: s smallint, i integer, f float,
// d date-time, Sn string n, Cn fixed-width n, b blob, B Boolean, ? unknown.
std::string ColumnsText(const db::ResultSet& rs);

}  // namespace srvtest
