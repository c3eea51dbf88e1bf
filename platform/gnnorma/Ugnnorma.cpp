/*
 * Defines the package's login globals and the routine that empties them. They are plain
 * process-wide variables without locking, shared by the code that writes the load parameters and
 * the login that reads them.
 */
#include "gnnorma/Ugnnorma.h"

namespace gnnorma {

HWND gHandleTareas = 0;
std::string gStParSrv, gStParUsu, gStParPas, gStParEmp, gStParHpv, gStAliasCnx;
std::unique_ptr<rtl::TStringList> gSlParams;
std::string gStProtocolo, gStServerGUID, gStServerName, gStServerGUIDNet, gStServerNameNet,
    gStPublicKeyToken, gStVersionCliente, gStFechaCliente;
std::string gStNombProg, gStCampoLlave;
std::uint8_t gByParametro = 0;
std::string gStCodiUsua, gStPassUsua, gStCodiEmpr, gStTipoUsuario, gStDriver;

void ResetGlobals() {
  gHandleTareas = 0;
  // A string global added above must be listed here too, or its value survives the reset.
  for (std::string* s : {&gStParSrv, &gStParUsu, &gStParPas, &gStParEmp, &gStParHpv, &gStAliasCnx,
                         &gStProtocolo, &gStServerGUID, &gStServerName, &gStServerGUIDNet,
                         &gStServerNameNet, &gStPublicKeyToken, &gStVersionCliente, &gStFechaCliente,
                         &gStNombProg, &gStCampoLlave, &gStCodiUsua, &gStPassUsua, &gStCodiEmpr,
                         &gStTipoUsuario, &gStDriver})
    s->clear();
  gSlParams.reset();
  gByParametro = 0;
}

}  // namespace gnnorma
