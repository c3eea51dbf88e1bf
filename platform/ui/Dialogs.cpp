/*
 * Turns message-box flags or dialog types and button sets into a TPrompt, then lets the
 * application's interaction put it to the user. Building is kept apart from asking: the two prompt
 * functions show nothing, and the functions after them pass the prompt to Ask.
 */
#include "ui/Dialogs.h"

#include "ui/Application.h"

namespace ui {

TPrompt MessageBoxPrompt(const std::string& text, const std::string& caption, unsigned flags) {
  TPrompt p;
  p.text = text;
  p.caption = caption;
  // The icon sits in bits 4 to 7 and the button set in bits 0 to 3. For example 0x24 splits into
  // 0x20, a confirmation, and 0x4, yes and no. The MB_DEFBUTTON flags lie above both masks and do
  // not affect the prompt.
  switch (flags & 0xF0u) {
    case MB_ICONERROR: p.kind = TPromptKind::Error; break;
    case MB_ICONQUESTION: p.kind = TPromptKind::Confirmation; break;
    case MB_ICONWARNING: p.kind = TPromptKind::Warning; break;
    case MB_ICONINFORMATION: p.kind = TPromptKind::Information; break;
    default: p.kind = TPromptKind::Plain; break;
  }
  switch (flags & 0x0Fu) {
    case MB_OKCANCEL: p.buttons = {mrOk, mrCancel}; break;
    case MB_ABORTRETRYIGNORE: p.buttons = {mrAbort, mrRetry, mrIgnore}; break;
    case MB_YESNOCANCEL: p.buttons = {mrYes, mrNo, mrCancel}; break;
    case MB_YESNO: p.buttons = {mrYes, mrNo}; break;
    case MB_RETRYCANCEL: p.buttons = {mrRetry, mrCancel}; break;
    default: p.buttons = {mrOk}; break;
  }
  return p;
}

TPrompt MessageDlgPrompt(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  TPrompt p;
  p.text = text;
  switch (type) {
    case mtWarning: p.kind = TPromptKind::Warning; p.caption = "Advertencia"; break;
    case mtError: p.kind = TPromptKind::Error; p.caption = "Error"; break;
    case mtInformation: p.kind = TPromptKind::Information; p.caption = "Información"; break;
    case mtConfirmation: p.kind = TPromptKind::Confirmation; p.caption = "Confirmación"; break;
    case mtCustom: p.kind = TPromptKind::Plain; p.caption = Application->Title(); break;
  }
  struct Pair { TMsgDlgBtn button; TModalResult result; };
  // This table fixes the order of the buttons, whatever order the caller listed them in:
  // {mbCancel, mbYes} gives yes, then cancel. mbHelp has no entry, so a set holding just mbHelp
  // ends up with the OK button added below.
  constexpr Pair order[] = {{mbYes, mrYes},     {mbNo, mrNo},         {mbOK, mrOk},
                            {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry},
                            {mbIgnore, mrIgnore}, {mbAll, mrAll},     {mbNoToAll, mrNoToAll},
                            {mbYesToAll, mrYesToAll}, {mbClose, mrClose}};
  for (const auto& o : order)
    if (buttons.Contains(o.button)) p.buttons.push_back(o.result);
  // A dialog always offers a way out.
  if (p.buttons.empty()) p.buttons.push_back(mrOk);
  return p;
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/) {
  return Application->Interaction().Ask(MessageDlgPrompt(text, type, buttons));
}

void ShowMessage(const std::string& text) {
  Application->Interaction().Ask(MessageBoxPrompt(text, Application->Title(), MB_OK));
}

bool ConfirmRecordDelete() { return MessageDlg("¿Borrar el registro?", mtConfirmation, mbOKCancel) != mrCancel; }

}  // namespace ui
