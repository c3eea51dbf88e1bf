#pragma once
#include <string>
#include <vector>

#include "rtl/DateTime.h"

namespace db {
class IAppServerConnection;
}

namespace ctl {

// One note kept for a record of a form.
struct TNota {
  int numero = 0;
  std::string texto;
  bool alerta = false;
  std::string usuario;
  rtl::TDateTime hora;
};

// Which record the notes belong to: the company, the form and the record's key value.
struct TNotasClave {
  int empresa = 0;
  std::string forma;
  std::string llave;
};

// The notes of the platform table gn_notas, read and written through the server connection with
// client-supplied statements; every value is a parameter.
class TNotesTable {
 public:
  explicit TNotesTable(db::IAppServerConnection& server) : server_(server) {}

  // The record's notes, oldest first.
  std::vector<TNota> Leer(const TNotasClave& clave) const;
  // Appends a note numbered after the record's last one, stamped with the user and the time.
  void Agregar(const TNotasClave& clave, const std::string& texto, bool alerta, const std::string& usuario);
  void Eliminar(const TNotasClave& clave, int numero);

 private:
  db::IAppServerConnection& server_;
};

}  // namespace ctl
