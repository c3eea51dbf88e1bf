#pragma once
#include <string>

#include "db/Connection.h"
#include "server/SqlBackend.h"

namespace srv {

// The one message of a refused login: it never tells whether the user or the password was wrong.
inline constexpr const char* kLoginRefused = "Usuario o contraseña no válidos";

// Checks the user (trimmed, any letter case) and password against the stored hash of an active
// user; answers who logged in. Raises EDatabaseError(kLoginRefused) otherwise. The password is
// neither kept nor put into any message. The user's companies come from gn_uempr.
// Makes, once per process, the decoy hash an unknown user's password is verified against; the
// server calls it when it starts so that no login pays for it.
void PrepareLoginCheck();

db::TLoginInfo CheckLogin(ISqlDatabase& db, const std::string& user, const std::string& password);

}  // namespace srv
