/*
 * Answers the program's prompts and dialogs from a script. Answers wait in a queue in script
 * order, and a prompt with a choice takes the front one; modal dialogs are handed to the installed
 * loop, which runs further commands. The current line serves the failure messages.
 */
#include "host/ScriptInteraction.h"

#include <algorithm>

#include "host/ScriptError.h"
#include "ui/Form.h"

namespace host {

void TScriptInteraction::Queue(ui::TModalResult answer, int line) { answers_.push_back({answer, line}); }

void TScriptInteraction::CheckAllAnswered() const {
  if (answers_.empty()) return;
  const TQueued& first = answers_.front();
  throw EScriptError(first.line, "ninguna pregunta tomó la respuesta " + ui::ModalResultName(first.answer));
}

ui::TModalResult TScriptInteraction::Ask(const ui::TPrompt& prompt) {
  // A prompt without buttons answers mrOk. Neither case touches the queue, so a queued answer
  // waits for the next real choice.
  if (prompt.buttons.size() <= 1) {
    const ui::TModalResult only = prompt.buttons.empty() ? ui::mrOk : prompt.buttons.front();
    transcript_.Prompt(prompt, only);
    return only;
  }
  const std::string described = "prompt " + ui::PromptKindName(prompt.kind) + " " + Quoted(prompt.text) +
                                " " + ButtonList(prompt.buttons);
  if (answers_.empty()) throw EScriptError(line_, "pregunta sin respuesta en el guion: " + described);
  // The answer leaves the queue before it is checked, and a mismatch is reported at the line that
  // queued it, not at the line being run.
  const TQueued next = answers_.front();
  answers_.pop_front();
  const bool offered = std::find(prompt.buttons.begin(), prompt.buttons.end(), next.answer) != prompt.buttons.end();
  // Cancel is also the box closed without a choice.
  if (!offered && next.answer != ui::mrCancel)
    throw EScriptError(next.line, "la respuesta " + ui::ModalResultName(next.answer) + " no es un botón de " + described);
  transcript_.Prompt(prompt, next.answer);
  return next.answer;
}

void TScriptInteraction::ErrorBox(const std::string& message, const std::string& /*caption*/) {
  transcript_.ErrorBox(message);
}

void TScriptInteraction::RunModal(ui::TForm& form) {
  if (!modalLoop_) throw EScriptError(line_, "el diálogo " + form.Name() + " se abrió fuera del guion");
  // Commands run inside the dialog move line_ on; it is put back so that later failures of the
  // opening command name its own line.
  const int outer = line_;
  modalLoop_(form);
  line_ = outer;
}

}  // namespace host
