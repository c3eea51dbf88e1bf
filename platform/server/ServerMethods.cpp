/*
 * Answers the server methods that clients call by name. CallServerMethod picks the method without
 * regard to letter case and checks the argument count; the rights query then verifies the user,
 * asks the database once per program and writes its answers back into the argument list.
 */
#include "server/ServerMethods.h"

#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "server/PasswordHash.h"

namespace srv {
namespace {

void ExpectArgs(const std::string& method, const std::vector<rtl::Variant>& args, size_t count) {
  if (args.size() != count)
    throw rtl::EDatabaseError("El método " + method + " espera " + std::to_string(count) + " argumentos y recibió " +
                              std::to_string(args.size()));
}

std::vector<std::string> ProgramList(const rtl::Variant& list) {
  std::vector<std::string> programs;
  // The bounds are checked before the element is read, because an empty array has no element at
  // its low bound.
  if (!list.IsArray() || list.HighBound() < list.LowBound()) return programs;
  rtl::TStringList names;
  names.SetCommaText(list[list.LowBound()].AsString());
  return names.ToVector();
}

std::string ProgramAnswer(ISqlDatabase& db, const std::string& userType, const std::string& program) {
  // The user type is tested in the join, not in WHERE, so a known program without a rights row
  // still comes back, with a null per_ejec, and is answered "N|<path>".
  auto st = db.Prepare(
      "SELECT p.rut_prog, r.per_ejec FROM gn_progr p "
      "LEFT JOIN gn_tuspr r ON r.cod_prog = p.cod_prog AND r.tip_usua = ?2 WHERE p.cod_prog = ?1",
      StatementOrigin::Server);
  st->Bind(1, SqlValue::Text(program));
  st->Bind(2, SqlValue::Text(userType));
  if (!st->Step()) return "N|";
  bool may = rtl::Trim(st->Column(1).text) == "S";
  return std::string(may ? "S|" : "N|") + st->Column(0).text;
}

rtl::Variant BuscarPathProgramaArreglo(ISqlDatabase& db, const db::TLoginInfo& login,
                                       std::vector<rtl::Variant>& args) {
  ExpectArgs("BuscarPathProgramaArreglo", args, 5);
  std::string userString = args[1].IsEmptyOrNull() ? std::string() : args[1].AsString();
  // Without a blank, find gives npos and substr takes the whole string; "ANA xyz 01A" gives "ANA".
  std::string user = userString.substr(0, userString.find(' '));
  // Wiped before the check below can raise an error; the user code is already a separate copy.
  WipeSecret(userString);  // it carries the password
  // Rights are answered for the session's own user only.
  if (!rtl::SameText(rtl::Trim(user), login.userCode))
    throw rtl::EDatabaseError("La consulta de permisos no corresponde al usuario de la sesión");

  args[2] = rtl::Variant(login.userType);
  args[3] = rtl::Variant(login.userCode);
  rtl::TStringList answers;
  for (const auto& program : ProgramList(args[0])) answers.Add(ProgramAnswer(db, login.userType, program));
  args[4] = rtl::VarArrayOf({rtl::Variant(answers.CommaText())});
  return rtl::Variant();
}

}  // namespace

rtl::Variant CallServerMethod(ISqlDatabase& db, const db::TLoginInfo& login, const std::string& name,
                              std::vector<rtl::Variant>& args) {
  if (rtl::SameText(name, "BuscarFechaServidor")) {
    ExpectArgs(name, args, 0);
    return rtl::Variant(rtl::Now());
  }
  if (rtl::SameText(name, "BuscarPathProgramaArreglo")) return BuscarPathProgramaArreglo(db, login, args);
  throw rtl::EDatabaseError("El servidor de aplicaciones no tiene el método " + name);
}

}  // namespace srv
