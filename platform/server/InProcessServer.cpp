/*
 * Registers a connector that finds or makes the path's shared server and opens a session on it.
 */
#include "server/InProcessServer.h"

#include "db/Connection.h"
#include "server/AppServer.h"

namespace srv {

void RegisterInProcessServer() {
  db::RegisterConnector([](const std::string& server, const std::string& user, const std::string& password) {
    return TAppServer::ForDatabase(server)->Connect(user, password);
  });
}

}  // namespace srv
