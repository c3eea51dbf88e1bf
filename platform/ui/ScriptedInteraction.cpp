/*
 * Plays the user's part from two queues, one of prompt answers and one of dialog scripts, and
 * records what the program asked. Ask and RunModal each add a record, take the next entry of their
 * queue, check it against what was met and store the result in the record. A mismatch goes through
 * Fail, which notes the text and throws.
 */
#include "ui/ScriptedInteraction.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

TScriptedInteraction& TScriptedInteraction::Answer(TModalResult answer) {
  answers_.push_back({std::nullopt, answer});
  return *this;
}

TScriptedInteraction& TScriptedInteraction::Answer(const std::string& expectedText,
                                                   TModalResult answer) {
  answers_.push_back({expectedText, answer});
  return *this;
}

TScriptedInteraction& TScriptedInteraction::Dialog(const std::string& formName,
                                                   TDialogActions actions) {
  dialogs_.push_back({formName, std::move(actions)});
  return *this;
}

void TScriptedInteraction::Fail(const std::string& what) {
  failures_.push_back(what);
  // The text is kept in failures_ first, so it can still be read if something catches the
  // exception.
  throw EScriptFailure(what);
}

TModalResult TScriptedInteraction::Ask(const TPrompt& prompt) {
  TRecord record{prompt.kind, prompt.text, prompt.caption, prompt.buttons, mrNone, false};
  // Recorded before the checks, so a prompt that fails still shows in the records, with mrNone as
  // its answer.
  records_.push_back(record);
  if (answers_.empty()) Fail("Unexpected " + PromptKindName(prompt.kind) + " prompt: " + prompt.text);
  TAnswer next = answers_.front();
  // The answer is used up even when the checks below reject it.
  answers_.pop_front();
  if (next.expectedText && *next.expectedText != prompt.text)
    Fail("Prompt \"" + prompt.text + "\" where the script expected \"" + *next.expectedText + "\"");
  bool offered = std::find(prompt.buttons.begin(), prompt.buttons.end(), next.answer) !=
                 prompt.buttons.end();
  // mrCancel is also the box closed without a choice.
  if (!offered && next.answer != mrCancel)
    Fail("Answer " + ModalResultName(next.answer) + " is not a button of prompt: " + prompt.text);
  records_.back().answer = next.answer;
  return next.answer;
}

void TScriptedInteraction::ErrorBox(const std::string& message, const std::string& caption) {
  records_.push_back({TPromptKind::ErrorBox, message, caption, {mrOk}, mrOk, false});
  if (FailOnErrorBox) Fail("Unexpected error box: " + message);
}

void TScriptedInteraction::RunModal(TForm& form) {
  // An index rather than a reference, because the actions may meet further prompts whose records
  // make the vector reallocate.
  std::size_t at = records_.size();
  records_.push_back({TPromptKind::Plain, form.Name(), form.Caption(), {}, mrNone, true});
  if (dialogs_.empty()) Fail("Unexpected dialog " + form.Name() + " \"" + form.Caption() + "\"");
  TDialogStep step = std::move(dialogs_.front());
  // The step leaves the queue before its actions run, so a dialog opened from inside them gets the
  // next step.
  dialogs_.pop_front();
  if (!step.formName.empty() && !rtl::SameName(step.formName, form.Name()))
    Fail("Dialog " + form.Name() + " where the script expected " + step.formName);
  // What the user does inside the dialog; an error out of it is what the loop would show.
  try {
    // Only rtl::Exception is caught here; EScriptFailure from a nested prompt passes through and
    // ends the run.
    if (step.actions) step.actions(form);
  } catch (const rtl::Exception& e) {
    Application->ShowException(e);
  }
  records_[at].answer = form.ModalResult();
  // Actions that leave no modal result would keep a real modal loop waiting, so this counts as a
  // failure.
  if (form.ModalResult() == mrNone)
    Fail("Dialog " + form.Name() + " is still open after its script");
}

std::vector<std::string> TScriptedInteraction::ErrorBoxes() const {
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.kind == TPromptKind::ErrorBox && !r.dialog) out.push_back(r.text);
  return out;
}

std::string TScriptedInteraction::Trace() const {
  std::string out;
  for (const auto& r : records_) {
    // The separator goes before every record but the first, which also keeps it right across the
    // early continues.
    if (!out.empty()) out += ';';
    if (r.dialog) {
      out += "Dialog:" + r.text + "=" + ModalResultName(r.answer);
      continue;
    }
    out += PromptKindName(r.kind);
    if (r.kind == TPromptKind::ErrorBox) {
      out += ":" + r.text;
      continue;
    }
    out += "[";
    for (std::size_t k = 0; k < r.buttons.size(); ++k)
      out += (k ? "," : "") + ModalResultName(r.buttons[k]);
    out += "]:" + r.text + "=" + ModalResultName(r.answer);
  }
  return out;
}

// Lists leftover answers first, then dialogs, each in queue order; an empty result means the whole
// script was used.
std::vector<std::string> TScriptedInteraction::Unused() const {
  std::vector<std::string> out;
  for (const auto& a : answers_)
    out.push_back("answer " + ModalResultName(a.answer) + (a.expectedText ? " to \"" + *a.expectedText + "\"" : ""));
  for (const auto& d : dialogs_) out.push_back("dialog " + (d.formName.empty() ? "(any)" : d.formName));
  return out;
}

}  // namespace ui
