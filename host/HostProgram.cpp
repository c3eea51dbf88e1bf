#include "host/HostProgram.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "host/Credentials.h"
#include "host/HostPicture.h"
#include "host/HostSession.h"
#include "host/ModuleLibrary.h"
#include "host/ProductBitmaps.h"
#include "host/ScriptError.h"
#include "host/ScriptInteraction.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"
#include "host/Transcript.h"
#include "report/QtPageOutput.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Handles.h"

#ifdef ZN_HOST_WITH_QT
#include "host/HostWindow.h"
#include "host/WindowUser.h"
#include "qt/Screenshot.h"
#endif

namespace host {
namespace {

std::string Failure(const EScriptError& e) {
  return "zn-host: línea " + std::to_string(e.Line()) + ": " + e.what() + "\n";
}

std::vector<TScriptCommand> ReadScript(const std::string& path) {
  if (path == "-") return ParseScript(std::cin);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::Exception("No se puede leer el guion " + path);
  return ParseScript(in);
}

// Lets unique_ptr give the form back through ui::FreeComponent instead of a plain delete.
struct TFreeForm {
  void operator()(ui::TForm* form) const { ui::FreeComponent(form); }
};

int RunScript(const THostOptions& o, std::ostream& out, std::ostream& err) {
  std::vector<TScriptCommand> commands = ReadScript(o.script);
  const std::string database = DatabasePath(o);
  std::optional<TCredentials> login = GivenLogin(o, database);
  if (!login) throw rtl::Exception("Sin ventana nadie puede escribir el usuario: use --user y --password-file");
  const db::TLoginInfo info = CheckLogin(database, *login);

  TTranscript transcript(out);
  TScriptInteraction interaction(transcript);
  ui::TInteractionScope scope(interaction);
  // Report pages are drawn and written as in the window; the preview's exports take the script's files.
  report::TQtPageOutput pages;
  report::TPageOutputScope pagesScope(pages);

  // The host's window, as far as the module sees it: a window handle.
  std::unique_ptr<ui::TForm, TFreeForm> window(new ui::TForm(nullptr));
  window->SetName("FrmHost");
  window->SetClientSize(kWindowWidth, kWindowHeight);
  // Declared before the module: its window goes after the module has freed the form.
  std::unique_ptr<THostPicture> picture;
  TModuleLibrary module(ModulePath(o));

  int status = 0;
  try {
    ui::TForm* form =
        &LoadModuleForm(module, window->Handle(), database, *login, info, o.parameters);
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
    picture = std::make_unique<THostPicture>(*form, window->ClientWidth(), window->ClientHeight());
    target.resize = [&](int width, int height) {
      window->SetClientSize(width, height);
      module.Resize(width, height);
      picture->Resize(width, height);
    };
    target.snap = [&](const std::string& path, ui::TForm* dialog) {
      if (dialog) picture->SaveDialog(*dialog, path);
      else picture->Save(path);
    };
#ifdef ZN_HOST_WITH_QT
    // --window: the script's person at the real window, from its first line.
    std::unique_ptr<TWindowUser> person;
    if (o.window) {
      picture->Open();
      person = std::make_unique<TWindowUser>(*picture->Renderer(), *picture->Window());
      target.user = person.get();
      target.dialogOpened = [&](ui::TForm& dialog) { person->DialogOpened(dialog); };
      target.dialogClosed = [&](ui::TForm& dialog) { person->DialogClosed(dialog); };
      target.snap = [&](const std::string& path, ui::TForm* dialog) {
        QWidget* shown = dialog ? person->DialogWindow(*dialog) : nullptr;
        if (!shown) return dialog ? picture->SaveDialog(*dialog, path) : picture->Save(path);
        QString error;
        if (!uiqt::SaveScreenshot(*shown, QString::fromStdString(path), &error)) throw rtl::Exception(error.toStdString());
      };
    }
#else
    if (o.window) throw rtl::Exception("Este programa se construyó sin ventana: --window no puede usarse");
#endif
    TScriptRunner runner(std::move(commands), interaction, transcript, std::move(target));
    runner.Run();
    // The state the script ends in, as the person would see it.
    if (!o.screenshot.empty()) picture->Save(o.screenshot);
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
  // Before anything reads or shows a number: the person's separators, or the ones asked for.
  rtl::FormatSettings() = rtl::LocaleFormatSettings(o.locale, rtl::FormatSettings());
  try {
    // The product's pictures, which the module looks up by name in either mode.
    RegisterProductBitmaps();
    if (!o.script.empty()) return RunScript(o, out, err);
#ifdef ZN_HOST_WITH_QT
    return RunWindow(o, err);
#else
    err << "zn-host: este programa se construyó sin ventana; ejecute un guion con --script ARCHIVO "
           "(o --script - para la entrada estándar)\n";
    return 2;
#endif
  } catch (const EScriptError& e) {
    err << Failure(e);
  } catch (const rtl::Exception& e) {
    err << "zn-host: " << e.Message() << "\n";
  }
  return 1;
}

}  // namespace host
