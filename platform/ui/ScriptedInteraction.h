#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Interaction.h"

namespace ui {

// A script that did not fit what the program did: an unexpected prompt or dialog, a wrong
// answer, a dialog left open. Not an rtl::Exception, so that no handler or error box swallows it.
class EScriptFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The interaction of tests: the test queues the answers to the prompts and the user's actions in
// each modal dialog, in the order the program will meet them, and reads back what was asked.
// Error boxes need no answer; they are recorded. Anything unexpected records a failure and
// raises EScriptFailure with the prompt's text.
class TScriptedInteraction : public IInteraction {
 public:
  // One prompt, error box or modal dialog met, with the answer given (a dialog's modal result).
  struct TRecord {
    TPromptKind kind = TPromptKind::Plain;
    std::string text;
    std::string caption;
    std::vector<TModalResult> buttons;
    TModalResult answer = mrNone;
    bool dialog = false;  // a modal form: text is the form's name, caption its caption
  };

  using TDialogActions = std::function<void(TForm& form)>;

  // The next prompt gets this answer (mrCancel also stands for closing the box).
  TScriptedInteraction& Answer(TModalResult answer);
  // Same, and the prompt's text must be exactly this.
  TScriptedInteraction& Answer(const std::string& expectedText, TModalResult answer);
  // The next modal form, whose name must be formName (empty: any), gets these user actions;
  // they must leave it with a modal result.
  TScriptedInteraction& Dialog(const std::string& formName, TDialogActions actions);

  TModalResult Ask(const TPrompt& prompt) override;
  void ErrorBox(const std::string& message, const std::string& caption) override;
  void RunModal(TForm& form) override;

  const std::vector<TRecord>& Records() const { return records_; }
  // The texts of the application's error boxes, in order.
  std::vector<std::string> ErrorBoxes() const;
  // Every record as "Kind[Buttons]:text=Answer", joined by ";". Error boxes read "ErrorBox:text",
  // dialogs "Dialog:Name=Result".
  std::string Trace() const;
  // What went wrong so far (also raised when it happened).
  const std::vector<std::string>& Failures() const { return failures_; }
  // Queued answers and dialogs not used yet, described.
  std::vector<std::string> Unused() const;
  // Forgets the records (the queue stays).
  void ClearRecords() { records_.clear(); }
  // Error boxes count as unexpected too (the application's built-in interaction, which no test
  // reads, is strict so that no error disappears unseen).
  bool FailOnErrorBox = false;

 private:
  struct TAnswer {
    std::optional<std::string> expectedText;
    TModalResult answer;
  };
  struct TDialogStep {
    std::string formName;
    TDialogActions actions;
  };
  std::deque<TAnswer> answers_;
  std::deque<TDialogStep> dialogs_;
  std::vector<TRecord> records_;
  std::vector<std::string> failures_;

  [[noreturn]] void Fail(const std::string& what);
};

}  // namespace ui
