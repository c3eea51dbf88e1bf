/*
 * Settles what a module load needs and then performs it. DatabasePath comes first, since
 * GivenLogin looks for the demo settings by that path; CheckLogin then yields the user's data,
 * from which LoadArgumentsFor takes the company. LoadModuleForm ends the chain and wipes the
 * password in the caller's login, so the login serves for one load.
 */
#include "host/HostSession.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "rtl/Exceptions.h"
#include "server/InProcessServer.h"
#include "ui/Handles.h"

namespace host {
namespace {

constexpr char kHostVersion[] = "1.0.0";

// Local time, day first and padded with zeros: the fifth of March starts as 05/03/. The ten
// characters and the terminator fit in the buffer.
std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d/%m/%Y", &local);
  return text;
}

}  // namespace

std::string DatabasePath(const THostOptions& options) {
  // Without one given, the demo database ./dev keeps, its login in demo.settings beside it.
  const std::string database = options.database.empty() ? std::string("data/demo.sqlite") : options.database;
  // A directory is refused in the same way as a missing file.
  if (!std::filesystem::is_regular_file(database)) throw rtl::Exception("No existe la base de datos " + database);
  return database;
}

std::optional<TCredentials> GivenLogin(const THostOptions& options, const std::string& database) {
  if (!options.user.empty() && !options.passwordFile.empty())
    return TCredentials(options.user, ReadPasswordFile(options.passwordFile));
  // Reached only when at most one of the two is given, so this catches exactly one; with neither,
  // the demo settings decide.
  if (!options.user.empty() || !options.passwordFile.empty())
    throw rtl::Exception("--user y --password-file se dan juntos");
  return ReadDemoSettings(database);
}

db::TLoginInfo CheckLogin(const std::string& database, const TCredentials& login) {
  // Registration has to come first, because the next line calls the registered connector. It is
  // repeated at each login attempt.
  srv::RegisterInProcessServer();
  return db::RegisteredConnector()(database, login.user, login.password)->Login();
}

ui::TForm& LoadModuleForm(TModuleLibrary& module, ZHwnd parent, const std::string& database,
                          TCredentials& login, const db::TLoginInfo& info,
                          const std::string& parameters) {
  TLoadArguments arguments = LoadArgumentsFor(database, login, info, parameters);
  const ZHwnd handle = module.Load(parent, arguments);
  Wipe(arguments.password);
  Wipe(login.password);
  // A handle that belongs to something other than a form also becomes null in the cast, and so
  // raises below.
  auto* form = dynamic_cast<ui::TForm*>(ui::handles::Find(handle));
  if (!form) throw rtl::Exception("El módulo no devolvió la ventana de un formulario");
  form->SetParentWindow(parent);
  return *form;
}

TLoadArguments LoadArgumentsFor(const std::string& database, const TCredentials& login,
                                const db::TLoginInfo& info, const std::string& parameters) {
  TLoadArguments a;
  a.protocol = "LOCAL";
  // The alias is the file name without folder and extension: data/demo.sqlite gives demo.
  a.alias = std::filesystem::path(database).stem().string();
  a.server = database;
  a.user = login.user;
  a.password = login.password;
  a.company = info.companyCode;
  a.parameters = parameters;
  a.versionAndDate = std::string(kHostVersion) + ";" + Today();
  return a;
}

std::string ModulePath(const THostOptions& options) {
  return options.module.empty() ? DefaultModulePath() : options.module;
}

}  // namespace host
