/*
 * Runs the model's prompts and modal forms as Qt windows and returns only when the person or the
 * model has finished with them. Ask turns a prompt into a message box and maps the clicked button
 * back to its modal result. RunModal renders the form into a dialog and waits in its own event
 * loop until the form's ModalResult is set or the form is freed. Closing that dialog only asks the
 * form to close, so the model's result ends the loop.
 */
#include "qt/QtInteraction.h"

#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "qt/ControlView.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/User.h"

namespace uiqt {
namespace {

QMessageBox::Icon IconOf(ui::TPromptKind kind) {
  switch (kind) {
    case ui::TPromptKind::Information: return QMessageBox::Information;
    case ui::TPromptKind::Confirmation: return QMessageBox::Question;
    case ui::TPromptKind::Warning: return QMessageBox::Warning;
    case ui::TPromptKind::Error:
    case ui::TPromptKind::ErrorBox: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

// The role decides where the platform's style places the button; the result itself comes from the
// pairs kept in Ask.
QMessageBox::ButtonRole RoleOf(ui::TModalResult r) {
  switch (r) {
    case ui::mrOk:
    case ui::mrYes:
    case ui::mrYesToAll:
    case ui::mrAll: return QMessageBox::AcceptRole;
    case ui::mrNo:
    case ui::mrNoToAll: return QMessageBox::NoRole;
    case ui::mrCancel:
    case ui::mrClose:
    case ui::mrAbort: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
  }
}

// The dialog a modal form runs in. Closing it is the form's close box: the model decides.
class TModalDialog : public QDialog {
 public:
  TModalDialog(QWidget* parent, ui::TForm& form) : QDialog(parent), form_(form) {}
  // As a member it is destroyed before the QDialog base deletes its child widgets.
  TRenderer renderer;

  // Escape and the window's close box both arrive here. While the form exists the dialog stays
  // open and the form is asked to close; if the form refuses, nothing changes. Once the form is
  // gone the dialog closes as usual.
  void reject() override {
    if (!renderer.Form()) return QDialog::reject();
    if (TControlView* view = renderer.ViewOf(&form_)) {
      ui::TForm* f = &form_;
      renderer.Act(*view, [f](ui::TUser& user) { user.CloseForm(f); });
    }
  }

 private:
  ui::TForm& form_;
};

}  // namespace

QString ButtonCaption(ui::TModalResult result) {
  switch (result) {
    case ui::mrOk: return QStringLiteral("Aceptar");
    case ui::mrCancel: return QStringLiteral("Cancelar");
    case ui::mrAbort: return QStringLiteral("Abortar");
    case ui::mrRetry: return QStringLiteral("Reintentar");
    case ui::mrIgnore: return QStringLiteral("Ignorar");
    case ui::mrYes: return QStringLiteral("Sí");
    case ui::mrNo: return QStringLiteral("No");
    case ui::mrAll: return QStringLiteral("Todos");
    case ui::mrNoToAll: return QStringLiteral("No a todos");
    case ui::mrYesToAll: return QStringLiteral("Sí a todos");
    case ui::mrClose: return QStringLiteral("Cerrar");
    default: return ToQt(ui::ModalResultName(result));
  }
}

// The pairs are replaced first: if single returns went first, "a\r\nb" would become two line
// breaks instead of one.
QString MessageText(const std::string& text) {
  QString s = ToQt(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace('\r', '\n');
  return s;
}

ui::TModalResult TQtInteraction::Ask(const ui::TPrompt& prompt) {
  QMessageBox box(parent_);
  box.setIcon(IconOf(prompt.kind));
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(prompt.text));
  box.setWindowTitle(ToQt(prompt.caption.empty() ? ui::Application->Title() : prompt.caption));
  // Remembers which result each button stands for, since custom buttons have no standard code to
  // read back.
  std::vector<std::pair<QAbstractButton*, ui::TModalResult>> buttons;
  for (ui::TModalResult r : prompt.buttons) buttons.emplace_back(box.addButton(ButtonCaption(r), RoleOf(r)), r);
  // A prompt without buttons still gets one, so the front() below is valid and the person can
  // answer.
  if (buttons.empty()) buttons.emplace_back(box.addButton(ButtonCaption(ui::mrOk), QMessageBox::AcceptRole), ui::mrOk);
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
  for (auto& [button, r] : buttons)
    if (r == ui::mrCancel) box.setEscapeButton(button);
  box.exec();
  for (auto& [button, r] : buttons)
    if (box.clickedButton() == button) return r;
  return ui::mrCancel;  // closed without a choice
}

// The answer is dropped, as there is only one button to press.
void TQtInteraction::ErrorBox(const std::string& message, const std::string& caption) {
  ui::TPrompt prompt;
  prompt.kind = ui::TPromptKind::ErrorBox;
  prompt.text = message;
  prompt.caption = caption;
  prompt.buttons = {ui::mrOk};
  Ask(prompt);
}

void TQtInteraction::RunModal(ui::TForm& form) {
  // A form that already has its result is not shown at all.
  if (form.ModalResult() != ui::mrNone) return;
  TModalDialog dialog(parent_, form);
  dialog.setWindowTitle(ToQt(form.Caption()));
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* content = dialog.renderer.Render(form, &dialog);
  if (content) {
    layout->addWidget(content);
    dialog.resize(content->size());
    // Only a sizeable form's window can be resized by the person.
    if (form.BorderStyle() != ui::bsSizeable && form.BorderStyle() != ui::bsSizeToolWin)
      dialog.setFixedSize(content->size());
  }
  // A loop of its own is used instead of exec(), because the end comes from the form's ModalResult
  // and not from the dialog being accepted or rejected.
  QEventLoop loop;
  dialog.renderer.FormFreed = [&loop] { loop.quit(); };
  // The listener refers to the local dialog and loop, so it must be removed before this method
  // returns, unless the form went first. Caption changes arrive under the name "Text".
  const int listener = form.AddChangeListener([&](ui::TControl&, std::string_view property) {
    if (property == "ModalResult" && form.ModalResult() != ui::mrNone) loop.quit();
    if (property == "Text") dialog.setWindowTitle(ToQt(form.Caption()));
  });
  dialog.setModal(true);
  dialog.show();
  dialog.renderer.SyncFocus();
  // The result is checked again because showing the form or setting its focus can run handlers
  // that close it. A quit() before exec() has no effect, so the loop would then wait for a change
  // that has already come.
  if (form.ModalResult() == ui::mrNone) loop.exec();
  // The form is still there unless a handler freed it while it ran.
  if (dialog.renderer.Form()) form.RemoveChangeListener(listener);
  dialog.hide();
  // Give the activation back to the window underneath, so its clicks move the focus again even
  // where no window manager does it.
  if (parent_) parent_->window()->activateWindow();
}

}  // namespace uiqt
