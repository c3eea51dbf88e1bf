#pragma once
#include <string>
#include <vector>

namespace ui {

class TForm;

// How a modal form or a question ended. The values are the message-box results as well.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
constexpr TModalResult mrClose = 11;

// "mrOk" -> mrOk; false for an unknown name.
bool IdentToModalResult(const std::string& ident, TModalResult& result);
// "OK", "Cancel", "Yes", ... for traces and button captions.
std::string ModalResultName(TModalResult result);

// The look of a question box: Plain has no icon; ErrorBox is the application's error box;
// PrinterSetup is the system's printer set-up dialog (answered OK or Cancel).
enum class TPromptKind { Plain, Information, Confirmation, Warning, Error, ErrorBox, PrinterSetup };
std::string PromptKindName(TPromptKind kind);

// One question put to the user: the buttons are the answers offered, in the order shown.
struct TPrompt {
  TPromptKind kind = TPromptKind::Plain;
  std::string text;
  std::string caption;
  std::vector<TModalResult> buttons;
};

// Every message box, error box and modal loop reaches the user through this one interface:
// scripted in tests, read from a script in the host's script mode, real dialogs in Qt.
class IInteraction {
 public:
  virtual ~IInteraction() = default;
  // Shows the question and answers the chosen button; closing the box without a choice
  // answers mrCancel.
  virtual TModalResult Ask(const TPrompt& prompt) = 0;
  // The application's error box: the message and one OK button.
  virtual void ErrorBox(const std::string& message, const std::string& caption) = 0;
  // The modal loop of a form that is showing: returns once form.ModalResult() is set.
  virtual void RunModal(TForm& form) = 0;
};

}  // namespace ui
