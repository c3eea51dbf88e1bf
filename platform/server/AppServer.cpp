/*
 * Hands out one shared server per database file, and sessions and connections through it.
 * ForDatabase finds or makes the server, Connect builds a session around a shared reference to it,
 * and OpenConnection returns a new connection with the client policy already set.
 */
#include "server/AppServer.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "rtl/SysUtils.h"
#include "server/LoginCheck.h"
#include "server/ServerSession.h"
#include "server/SqliteBackend.h"

namespace srv {

TAppServer::TAppServer(std::string databasePath) : path_(std::move(databasePath)) { PrepareLoginCheck(); }

std::shared_ptr<TAppServer> TAppServer::ForDatabase(const std::string& databasePath) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<TAppServer>> servers;
  std::error_code ec;
  // Spellings such as data/../a.db and a.db give one key; a path that cannot be resolved is keyed
  // by its text as given.
  std::string key = std::filesystem::weakly_canonical(databasePath, ec).string();
  if (ec || key.empty()) key = databasePath;
  std::lock_guard lock(mutex);
  std::erase_if(servers, [](const auto& entry) { return entry.second.expired(); });
  // The lock is held from this lookup until the new server is stored, so two threads cannot each
  // make one for the same file.
  if (auto existing = servers[key].lock()) return existing;
  auto server = std::make_shared<TAppServer>(databasePath);
  servers[key] = server;
  return server;
}

const TClientPolicy& ClientPolicy() {
  // The server's own tables are not the clients' to change, and password hashes never leave it.
  static const TClientPolicy policy{{"gn_usuar", "gn_uempr", "gn_progr", "gn_tuspr", "gn_tipus"},
                                    {{"gn_usuar", "cla_usua"}}};
  return policy;
}

std::unique_ptr<ISqlDatabase> TAppServer::OpenConnection() const {
  auto db = OpenSqliteDatabase(path_, OpenMode::Existing);
  db->SetClientPolicy(ClientPolicy());
  return db;
}

std::shared_ptr<db::IAppServerConnection> TAppServer::Connect(const std::string& user, const std::string& password) {
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the server.
  return std::make_shared<TServerSession>(shared_from_this(), user, password);
}

}  // namespace srv

namespace srv {

std::size_t TAppServer::Fetches(const std::string& provider) const {
  auto it = fetches_.find(rtl::LowerCase(provider));
  return it == fetches_.end() ? 0 : it->second;
}

void TAppServer::CountFetch(const std::string& provider) { ++fetches_[rtl::LowerCase(provider)]; }

}  // namespace srv
