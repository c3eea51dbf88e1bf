#pragma once
#include <string>

#include "ui/Handles.h"

namespace gnnorma {
class TfrmFormaMaestro;
}

// The module's entry unit: what the exported entry points (include/ZNmPvincApi.h) do, in C++.

// The contract form seen as the framework's master form: the form the resize entries act on and
// whose window the load entries return. Set once the four instances exist, cleared at unload.
extern gnnorma::TfrmFormaMaestro* gFrmPrograma;

// The load arguments after the window handle, in the host's order, as UTF-8 texts.
struct TParametrosCarga {
  std::string protocolo;
  std::string alias;
  std::string servidor;
  std::string usuario;
  std::string clave;
  std::string empresa;
  std::string parametros;
  std::string versionFecha;  // "version;date"
};

// Both load entries: writes the login globals, splits the parameter string, creates the four
// instances and answers the contract form's window handle. Catches nothing.
ui::HWND CargarModulo(ui::HWND handle, const TParametrosCarga& parametros);
// Closes the contract form, then frees the instances in reverse order of creation; each global is
// cleared, so a second call does nothing.
void DescargarModulo();

// Splits the host's free parameter string S into gSlParams and leaves in S the first token that
// begins with "AND" (any letter case), or nothing when there is none.
void CargarParametros(std::string& S);
// Creates DtmNmContr, DtmArboles, FrmNmPvinc and Captura in that order, then sets gFrmPrograma.
void CrearFormas();

// The client version and date of the version-and-date argument: the text before the first
// semicolon, and the text after it up to a second one; a piece that is not there is empty.
void DividirVersionFecha(const std::string& versionFecha, std::string& version, std::string& fecha);
