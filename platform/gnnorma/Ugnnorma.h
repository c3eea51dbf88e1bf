#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "rtl/StringList.h"

// Login globals of the framework package. The module writes the load parameters and reads the
// logged-in user's values, which the master form's login fills from the application server.
namespace gnnorma {

using HWND = std::intptr_t;

extern HWND gHandleTareas;
extern std::string gStParSrv;
extern std::string gStParUsu;
extern std::string gStParPas;
extern std::string gStParEmp;
extern std::string gStParHpv;
extern std::string gStAliasCnx;
// Created by the module's parameter splitter; kept for the process (the module never frees it).
extern std::unique_ptr<rtl::TStringList> gSlParams;
extern std::string gStProtocolo;
extern std::string gStServerGUID;
extern std::string gStServerName;
extern std::string gStServerGUIDNet;
extern std::string gStServerNameNet;
extern std::string gStPublicKeyToken;
extern std::string gStVersionCliente;
extern std::string gStFechaCliente;

extern std::string gStNombProg;
extern std::string gStCampoLlave;
extern std::uint8_t gByParametro;

// Filled by the login.
extern std::string gStCodiUsua;
extern std::string gStPassUsua;
extern std::string gStCodiEmpr;
extern std::string gStTipoUsuario;
extern std::string gStDriver;

// Back to the state of a process that loaded nothing (tests).
void ResetGlobals();

}  // namespace gnnorma
