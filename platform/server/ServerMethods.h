#pragma once
#include <string>
#include <vector>

#include "db/Connection.h"
#include "rtl/Variant.h"
#include "server/SqlBackend.h"

namespace srv {

// Late-bound methods of the application server, called by name with positional arguments;
// arguments passed by reference are written back into `args`.
//
// "BuscarFechaServidor" (no arguments): answers the server's local date and time as a date-time.
//
// "BuscarPathProgramaArreglo" (five arguments):
//   [0] in:  the program list, a variant array whose element 0 is the comma text of the program
//            identifiers ("\"ZNmTurno\",\"ZNmGrtur\""); an empty array asks for nothing;
//   [1] in:  the user string "<user> <password> <company><user type>"; only the user code, up to
//            the first blank, is read, and it must be the session's user; the password in it is
//            ignored, since the session already checked it, and never kept;
//   [2] out: the session user's type (table gn_usuar);
//   [3] out: the session user's code;
//   [4] out: a variant array whose element 0 is a comma text with one answer per program, in the
//            order of the list. Each answer is "S|<path>" when the user's type may run the program
//            (table gn_tuspr, per_ejec 'S'), "N|<path>" when it may not, and "N|" for a program the
//            server does not know; <path> is where the program is found (gn_progr.rut_prog).
//   The method's own result is Empty.
//
// Raises EDatabaseError for an unknown method, a wrong number of arguments, or a user string that
// names another user.
rtl::Variant CallServerMethod(ISqlDatabase& db, const db::TLoginInfo& login, const std::string& name,
                              std::vector<rtl::Variant>& args);

}  // namespace srv
