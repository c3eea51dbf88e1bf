/*
 * Runs the module's form in a Qt window, either for a person until the event loop ends or just
 * long enough to save one picture. Display, database and command-line login are settled before the
 * application is created, so a refusal there costs no window. A failure while loading or running
 * becomes a message on err and status 1, and the module is still unloaded afterwards; earlier
 * failures leave RunWindow as exceptions.
 */
#include "host/HostWindow.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <optional>

#include "host/Credentials.h"
#include "host/HostSession.h"
#include "host/ModuleLibrary.h"
#include "host/ScriptError.h"
#include "host/ScriptInteraction.h"
#include "host/Transcript.h"
#include "qt/FormEmbedding.h"
#include "qt/LoginDialog.h"
#include "qt/QtInteraction.h"
#include "qt/GridView.h"
#include "qt/WidgetRegistry.h"
#include "ctl/VelmarDBgrid.h"
#include "qt/Screenshot.h"
#include "report/QtPageOutput.h"
#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Handles.h"

namespace host {
namespace {

// A named Qt platform is enough, even offscreen; a variable that is set but empty does not count.
bool HasDisplay() {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// Lets unique_ptr release the form through ui::FreeComponent instead of a plain delete.
struct TFreeForm {
  void operator()(ui::TForm* form) const { ui::FreeComponent(form); }
};

// Asks until the server takes the login or the person cancels.
std::optional<TCredentials> AskLogin(QWidget& window, uiqt::TQtInteraction& person, const std::string& database,
                                     const std::string& user, db::TLoginInfo& info) {
  while (true) {
    auto typed = uiqt::TLoginDialog::Ask(&window, QString::fromStdString(user));
    if (!typed) return std::nullopt;
    TCredentials login(std::move(typed->user), std::move(typed->password));
    // A move does not promise to clear its source, so the typed password is overwritten
    // explicitly.
    Wipe(typed->password);
    try {
      info = CheckLogin(database, login);
      return login;
    } catch (const rtl::Exception& e) {
      // After a refusal the loop opens the dialog again with the user name from the command line,
      // not the one just typed.
      person.ErrorBox(e.Message(), "Ingreso");
    }
  }
}

}  // namespace

int RunWindow(const THostOptions& o, std::ostream& err) {
  const bool picture = !o.screenshot.empty();
  if (!HasDisplay()) {
    if (!picture) {
      err << "zn-host: no hay pantalla donde abrir la ventana; ejecute un guion con --script ARCHIVO "
             "(o --script - para la entrada estándar), o haga una imagen de la ventana con "
             "./dev screenshot ARCHIVO.png (o --screenshot ARCHIVO.png, dibujada con "
             "QT_QPA_PLATFORM=offscreen)\n";
      return 2;
    }
    // Only a picture gets this far without a display. The variable must be set before QApplication
    // is constructed below, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const std::string database = DatabasePath(o);
  std::optional<TCredentials> login = GivenLogin(o, database);
  if (!login && picture) throw rtl::Exception("Para la imagen nadie escribe el usuario: use --user y --password-file");

  // Static because QApplication keeps references to both for its whole life.
  static int argc = 1;
  static char name[] = "zn-host";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  // The package's grid draws its alternating row colours.
  uiqt::RegisterColouredGrid<ctl::TVelmarDBgrid>(uiqt::TWidgetRegistry::Standard());
  QWidget window;
  window.setWindowTitle(QStringLiteral("ZNmPvinc"));
  window.resize(kWindowWidth, kWindowHeight);

  // A picture is taken with nobody there: error boxes and prompts go to err, and a prompt that
  // needs an answer ends the run.
  TTranscript unattendedLog(err);
  TScriptInteraction unattended(unattendedLog);
  uiqt::TQtInteraction person(&window);
  // The cast gives both branches one type, so the conditional binds to the chosen object itself.
  // Both handlers are declared before the scope and therefore outlive it.
  ui::IInteraction& interaction = picture ? static_cast<ui::IInteraction&>(unattended) : person;
  ui::TInteractionScope scope(interaction);
  report::TQtPageOutput pages;
  report::TPageOutputScope pagesScope(pages);

  db::TLoginInfo info;
  if (login) {
    // A refusal of a login given in advance is not retried: the exception leaves RunWindow. Only
    // AskLogin asks again.
    info = CheckLogin(database, *login);
  } else {
    login = AskLogin(window, person, database, o.user, info);
    // Cancelling the dialog ends with status 1 before any module is loaded.
    if (!login) return 1;
  }

  // The host's window as the module sees it: a window handle of the platform.
  std::unique_ptr<ui::TForm, TFreeForm> handleHolder(new ui::TForm(nullptr));
  handleHolder->SetName("FrmHost");
  TModuleLibrary module(ModulePath(o));
  // Lives outside the try block so that it still exists while the module is unloaded below.
  std::unique_ptr<uiqt::TFormEmbedding> embedding;

  int status = 0;
  try {
    ui::TForm* form =
        &LoadModuleForm(module, handleHolder->Handle(), database, *login, info, o.parameters);
    module.Resize(window.width(), window.height());
    try {
      // An error while showing is reported and the session goes on with the form as it stands; it
      // does not reach the outer handlers and leaves the status at 0.
      form->Show();
    } catch (const rtl::Exception& e) {
      ui::Application->ShowException(e);
    }
    // From here on, size changes of the Qt window are passed to the module. The callback holds the
    // module by reference, so the embedding must not be used once the module object is gone.
    embedding = std::make_unique<uiqt::TFormEmbedding>(form->Handle(), window, [&](int width, int height) {
      module.Resize(width, height);
    });
    window.show();
    if (picture) {
      // No event loop runs in picture mode, so pending show and layout events are delivered by
      // hand before the window is captured.
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      QString error;
      if (!uiqt::SaveScreenshot(window, QString::fromStdString(o.screenshot), &error)) {
        err << "zn-host: " << error.toStdString() << "\n";
        status = 1;
      }
    } else {
      // Blocks until the application quits, by default when its last window closes. Its exit code
      // is not used.
      app.exec();
    }
  } catch (const EScriptError& e) {
    err << "zn-host: " << e.what() << "\n";
    status = 1;
  } catch (const rtl::Exception& e) {
    err << "zn-host: " << e.Message() << "\n";
    status = 1;
  }
  // The renderer hears the form go while it still exists; what a failed load made is freed too.
  try {
    // Runs after success and failure alike, in its own try block, so an error here still reaches
    // err and sets the status.
    module.Unload();
    ui::Application->ProcessMessages();
  } catch (const std::exception& e) {
    err << "zn-host: al descargar el módulo: " << e.what() << "\n";
    status = 1;
  }
  // Released after the unload but before the Qt window, which is a local declared earlier.
  embedding.reset();
  return status;
}

}  // namespace host
