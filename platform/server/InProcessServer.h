#pragma once

namespace srv {

// Registers the connector of the in-process server: the connection's server name is the path of
// the SQLite database, opened by TAppServer::ForDatabase.
void RegisterInProcessServer();

}  // namespace srv
