#include "host/HostProgram.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "db/Connection.h"
#include "host/Credentials.h"
#include "host/ModuleLibrary.h"
#include "host/ScriptError.h"
#include "host/ScriptInteraction.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"
#include "host/Transcript.h"
#include "rtl/Exceptions.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Handles.h"

namespace host {
namespace {

constexpr char kHostVersion[] = "1.0.0";
// The host's window before any resize: what the module's form is first given.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 720;

std::string Failure(const EScriptError& e) {
  return "zn-host: línea " + std::to_string(e.Line()) + ": " + e.what() + "\n";
}

std::vector<TScriptCommand> ReadScript(const std::string& path) {
  if (path == "-") return ParseScript(std::cin);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::Exception("No se puede leer el guion " + path);
  return ParseScript(in);
}

TCredentials ResolveLogin(const THostOptions& o, const std::string& database) {
  if (!o.user.empty() && !o.passwordFile.empty()) return TCredentials(o.user, ReadPasswordFile(o.passwordFile));
  if (!o.user.empty() || !o.passwordFile.empty())
    throw rtl::Exception("--user y --password-file se dan juntos");
  if (auto demo = ReadDemoSettings(database)) return std::move(*demo);
  throw rtl::Exception("Sin ventana nadie puede escribir el usuario: use --user y --password-file");
}

std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d/%m/%Y", &local);
  return text;
}

struct TFreeForm {
  void operator()(ui::TForm* form) const { ui::FreeComponent(form); }
};

int RunScript(const THostOptions& o, std::ostream& out, std::ostream& err) {
  std::vector<TScriptCommand> commands = ReadScript(o.script);

  const std::string database = o.database.empty() ? std::string(ZN_DEMO_DATABASE) : o.database;
  if (!std::filesystem::is_regular_file(database))
    throw rtl::Exception("No existe la base de datos " + database);
  TCredentials login = ResolveLogin(o, database);

  srv::RegisterInProcessServer();
  db::TLoginInfo info = db::RegisteredConnector()(database, login.user, login.password)->Login();

  TTranscript transcript(out);
  TScriptInteraction interaction(transcript);
  ui::TInteractionScope scope(interaction);

  std::unique_ptr<ui::TForm, TFreeForm> window(new ui::TForm(nullptr));
  window->SetName("FrmHost");
  window->SetClientSize(kWindowWidth, kWindowHeight);
  TModuleLibrary module(o.module.empty() ? DefaultModulePath() : o.module);

  int status = 0;
  try {
    TLoadArguments arguments;
    arguments.protocol = "LOCAL";
    arguments.alias = std::filesystem::path(database).stem().string();
    arguments.server = database;
    arguments.user = login.user;
    arguments.password = login.password;
    arguments.company = info.companyCode;
    arguments.parameters = o.parameters;
    arguments.versionAndDate = std::string(kHostVersion) + ";" + Today();
    const ZHwnd handle = module.Load(window->Handle(), arguments);
    Wipe(arguments.password);
    Wipe(login.password);

    auto* form = dynamic_cast<ui::TForm*>(ui::handles::Find(handle));
    if (!form) throw rtl::Exception("El módulo no devolvió la ventana de un formulario");
    form->SetParentWindow(window->Handle());
    module.Resize(window->ClientWidth(), window->ClientHeight());
    // Showing starts the form's work (its first company): errors show as in the window.
    try {
      form->Show();
    } catch (const rtl::Exception& e) {
      ui::Application->ShowException(e);
    }

    TScriptTarget target;
    target.mainForm = form;
    target.databasePath = database;
    target.resize = [&](int width, int height) {
      window->SetClientSize(width, height);
      module.Resize(width, height);
    };
    TScriptRunner runner(std::move(commands), interaction, transcript, std::move(target));
    runner.Run();
  } catch (const EScriptError& e) {
    err << Failure(e);
    status = 1;
  } catch (const rtl::Exception& e) {
    err << "zn-host: " << e.Message() << "\n";
    status = 1;
  }
  // Also after a failed load: what the load made so far is freed.
  try {
    module.Unload();
    ui::Application->ProcessMessages();
  } catch (const EScriptError& e) {
    err << Failure(e);
    status = 1;
  } catch (const rtl::Exception& e) {
    err << "zn-host: al descargar el módulo: " << e.Message() << "\n";
    status = 1;
  }
  return status;
}

}  // namespace

int RunHost(const THostOptions& o, std::ostream& out, std::ostream& err) {
  if (o.help) {
    out << HostUsage();
    return 0;
  }
  if (o.script.empty()) {
    err << "zn-host: la ventana todavía no está disponible; ejecute un guion con --script ARCHIVO "
           "(o --script - para la entrada estándar)\n";
    return 2;
  }
  try {
    return RunScript(o, out, err);
  } catch (const EScriptError& e) {
    err << Failure(e);
  } catch (const rtl::Exception& e) {
    err << "zn-host: " << e.Message() << "\n";
  }
  return 1;
}

}  // namespace host
