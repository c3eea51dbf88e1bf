#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ScriptInteraction.h"
#include "host/ScriptParser.h"
#include "host/Transcript.h"
#include "ui/User.h"

namespace rtl {
class TComponent;
}
namespace ui {
class TForm;
}

namespace host {

class TReadOnlyDatabase;

// What a script acts on: the module's form (through its window), the database its sql command
// reads, and the host window's resize.
struct TScriptTarget {
  ui::TForm* mainForm = nullptr;
  std::string databasePath;
  // The person resizes the host's window to width by height.
  std::function<void(int width, int height)> resize;
  // A picture of the host's window saved into the file.
  std::function<void(const std::string& path, ui::TForm* dialog)> snap;
  // Who acts: nullptr for the headless driver; the window's driver sends real input events.
  ui::TUser* user = nullptr;
  // A modal dialog the script works in opens and closes (its window comes and goes).
  std::function<void(ui::TForm& dialog)> dialogOpened, dialogClosed;
};

// Runs a parsed script as a person would, through the user driver; what the program shows goes
// to the transcript. Names resolve in the topmost open modal dialog, then in the module's form,
// then among the application's other forms and data modules; "Root.Name" names a component of one
// of those roots. The interaction must be the application's while the script runs.
class TScriptRunner {
 public:
  TScriptRunner(std::vector<TScriptCommand> commands, TScriptInteraction& interaction,
                TTranscript& transcript, TScriptTarget target);
  ~TScriptRunner();
  TScriptRunner(const TScriptRunner&) = delete;
  TScriptRunner& operator=(const TScriptRunner&) = delete;

  // Runs every command; raises EScriptError with the line at the first that fails, when a dialog
  // is still open at the end, or when a queued answer was never asked for.
  void Run();

 private:
  std::vector<TScriptCommand> commands_;
  std::size_t next_ = 0;
  TScriptInteraction& interaction_;
  TTranscript& transcript_;
  TScriptTarget target_;
  ui::TUser headless_;
  ui::TUser& user_;
  std::exception_ptr modalFailure_;  // a line that failed inside a dialog, met again outside it
  std::vector<ui::TForm*> modal_;
  std::unique_ptr<TReadOnlyDatabase> database_;

  void Step();
  void RunModal(ui::TForm& form);
  void Execute(const TScriptCommand& command);
  rtl::TComponent* Find(const std::string& name, int line) const;
  template <class T>
  T* FindAs(const std::string& name, int line, const char* what) const;

  void Company(const TScriptCommand& c);
  void Click(const TScriptCommand& c, bool twice);
  void Choose(const TScriptCommand& c);
  void Tick(const TScriptCommand& c);
  void Cell(const TScriptCommand& c);
  void Nav(const TScriptCommand& c);
  void Answer(const TScriptCommand& c);
  void Show(const TScriptCommand& c);
  void Field(const TScriptCommand& c);
  void Sql(const TScriptCommand& c);
  void Resize(const TScriptCommand& c);
  void Snap(const TScriptCommand& c);
  void Export(const TScriptCommand& c);
  void Close(const TScriptCommand& c);
};

}  // namespace host
