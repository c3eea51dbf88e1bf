#pragma once

namespace db {
class SDCOMConnection;
}

namespace gnnorma {

// The framework's login: opens the connection's session with gStParSrv, gStParUsu and gStParPas
// through the registered connector (a connection already open keeps its session) and fills
// gStCodiUsua, gStTipoUsuario, gStCodiEmpr and gStDriver from the server's answer. The password
// is wiped from gStParPas once handed on, refused or not; gStPassUsua never holds it (the session
// has already proved it). A refused login raises the server's EDatabaseError.
void IniciarSesion(db::SDCOMConnection& connection);

}  // namespace gnnorma
