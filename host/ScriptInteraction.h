#pragma once
#include <deque>
#include <functional>

#include "host/Transcript.h"
#include "ui/Interaction.h"

namespace host {

// The interaction of the script mode: prompts, error boxes and modal dialogs meet the script.
// A prompt with one button acknowledges itself; a prompt with a choice takes the answer the
// script queued, and without one the script fails. Every prompt and error box is transcribed.
// A modal dialog runs the script's next commands until it has a modal result.
class TScriptInteraction : public ui::IInteraction {
 public:
  // Runs script commands until the form has a modal result; raises EScriptError when the script
  // ends first.
  using TModalLoop = std::function<void(ui::TForm& form)>;

  explicit TScriptInteraction(TTranscript& transcript) : transcript_(transcript) {}

  void SetModalLoop(TModalLoop loop) { modalLoop_ = std::move(loop); }
  // The script line being run, named in failures.
  void SetLine(int line) { line_ = line; }
  int Line() const { return line_; }
  // The answer of the script's line for the next prompt that offers a choice.
  void Queue(ui::TModalResult answer, int line);
  // Raises EScriptError for the first answer that no prompt took.
  void CheckAllAnswered() const;

  ui::TModalResult Ask(const ui::TPrompt& prompt) override;
  void ErrorBox(const std::string& message, const std::string& caption) override;
  void RunModal(ui::TForm& form) override;

 private:
  struct TQueued {
    ui::TModalResult answer;
    int line;
  };
  TTranscript& transcript_;
  TModalLoop modalLoop_;
  std::deque<TQueued> answers_;
  int line_ = 0;
};

}  // namespace host
