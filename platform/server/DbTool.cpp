// zn-dbtool: makes the demo database and sets users' passwords. Passwords are read from the first
// line of a file (a pipe from ./dev), never from the command line, and are never printed.
//
//   zn-dbtool create-demo DB --password-file FILE
//   zn-dbtool set-password DB USER --password-file FILE

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "server/DatabaseSetup.h"

namespace {

int Usage() {
  std::cerr << "uso: zn-dbtool create-demo DB --password-file ARCHIVO\n"
               "     zn-dbtool set-password DB USUARIO --password-file ARCHIVO\n";
  return 2;
}

std::string ReadPassword(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw rtl::EDatabaseError("No se puede leer el archivo de la contraseña: " + file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.empty()) throw rtl::EDatabaseError("El archivo de la contraseña está vacío: " + file);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string passwordFile;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--password-file" && i + 1 < args.size())
      passwordFile = args[++i];
    else
      positional.push_back(args[i]);
  }
  if (positional.empty() || passwordFile.empty()) return Usage();
  try {
    std::string password = ReadPassword(passwordFile);
    if (positional[0] == "create-demo" && positional.size() == 2) {
      srv::TDatabaseOptions options;
      options.demoPassword = password;
      srv::CreateDatabase(positional[1], options);
      srv::WipeSecret(options.demoPassword);
    } else if (positional[0] == "set-password" && positional.size() == 3) {
      srv::SetPassword(positional[1], positional[2], password, srv::THashCost::Interactive);
    } else {
      srv::WipeSecret(password);
      return Usage();
    }
    srv::WipeSecret(password);
  } catch (const rtl::Exception& e) {
    std::cerr << "zn-dbtool: " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
