#pragma once
#include <optional>
#include <string>

#include "db/Connection.h"
#include "host/Credentials.h"
#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "ui/Form.h"

namespace host {

// Steps both of the host's modes take before and while loading the module.

// The database file of the options (default: the demo database); raises rtl::Exception when it
// does not exist (the host never creates one).
std::string DatabasePath(const THostOptions& options);

// The login the command line gives (--user with --password-file), or else the demo login kept
// beside the database; nothing when neither is there. Raises rtl::Exception for only one of the two
// options or an unreadable file.
std::optional<TCredentials> GivenLogin(const THostOptions& options, const std::string& database);

// Checks the login on the database's application server (registering the in-process server);
// answers who logged in. Raises the server's refusal, which never names the password.
db::TLoginInfo CheckLogin(const std::string& database, const TCredentials& login);

// The load entry's arguments for this database and login: the user's own company, the options'
// parameter string, the host's version and today's date.
TLoadArguments LoadArgumentsFor(const std::string& database, const TCredentials& login,
                                const db::TLoginInfo& info, const std::string& parameters);

// Loads the module under the host window `parent`, wipes the password copies, and answers the form
// whose window handle the load entry returned, placed under `parent`. Raises when the module
// returns no form's window.
ui::TForm& LoadModuleForm(TModuleLibrary& module, ZHwnd parent, const std::string& database,
                          TCredentials& login, const db::TLoginInfo& info,
                          const std::string& parameters);

// The module of the options, or the one built beside the program.
std::string ModulePath(const THostOptions& options);

// The host window's size before the person changes it.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 720;

}  // namespace host
