#include "gnnorma/Login.h"

#include "db/DCOMConnection.h"
#include "gnnorma/Ugnnorma.h"

namespace gnnorma {
namespace {

// Overwrites the text before dropping it, so the password does not linger in freed memory.
void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = '\0';
  secret.clear();
  secret.shrink_to_fit();
}

struct TWipeOnExit {
  std::string& secret;
  ~TWipeOnExit() { Wipe(secret); }
};

}  // namespace

void IniciarSesion(db::SDCOMConnection& connection) {
  {
    TWipeOnExit wipe{gStParPas};
    if (!connection.Connected()) connection.Open(gStParSrv, gStParUsu, gStParPas);
  }
  const db::TLoginInfo info = connection.Login();
  gStCodiUsua = info.userCode;
  gStTipoUsuario = info.userType;
  gStCodiEmpr = info.companyCode;
  gStDriver = info.driver;
  gStPassUsua.clear();
}

}  // namespace gnnorma
