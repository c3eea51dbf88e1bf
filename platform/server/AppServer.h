#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "db/Connection.h"
#include "server/ProviderCatalog.h"
#include "server/SqlBackend.h"
#include "server/ServerFaults.h"

namespace srv {

// What every client's command text is held to: the server's own tables read-only, password
// hashes read as null.
const TClientPolicy& ClientPolicy();

// The application server of one database file: its providers and, in tests, its injected
// faults. Each session it opens has a connection of its own, so one session's unit of work is
// not seen by another until it commits, as with separate users.
class TAppServer : public std::enable_shared_from_this<TAppServer> {
 public:
  // Made with std::make_shared: its sessions keep it alive.
  explicit TAppServer(std::string databasePath);

  // The server of a database file shared by everything in this process that opens it
  // (connector, tests), alive while someone holds it.
  static std::shared_ptr<TAppServer> ForDatabase(const std::string& databasePath);

  const std::string& DatabasePath() const { return path_; }
  TProviderCatalog& Providers() { return providers_; }
  TServerFaults& Faults() { return faults_; }
  // How many row requests each provider has answered (names in any letter case), so that a test
  // can tell whether the client asked again.
  std::size_t Fetches(const std::string& provider) const;
  void CountFetch(const std::string& provider);

  // Opens a session for a user; raises EDatabaseError when the database cannot be opened or
  // the login is refused.
  std::shared_ptr<db::IAppServerConnection> Connect(const std::string& user, const std::string& password);
  // A new connection to the server's database (SQLite today; the engine is chosen here).
  std::unique_ptr<ISqlDatabase> OpenConnection() const;

 private:
  std::string path_;
  TProviderCatalog providers_ = TProviderCatalog::Standard();
  TServerFaults faults_;
  std::map<std::string, std::size_t> fetches_;  // lower-case provider names
};

}  // namespace srv
