// The interaction of a person: real message boxes and modal dialogs, answered here by clicking
// their buttons from a timer, as a person would while the box runs.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "qt/LoginDialog.h"
#include "qt/QtInteraction.h"
#include "rtl/Exceptions.h"
#include "ui/Button.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

namespace {

// Runs check on the modal window once it is up (a few tries: it may open later).
void WhenModal(std::function<void(QWidget&)> check, int tries = 50) {
  // The timer fires in the event loop that the modal window runs, so WhenModal must be called
  // before the blocking call that opens the window. Each try waits 10 ms; with tries at 50 there
  // are 51 of them, about half a second, and then the chain ends without calling check. Whatever
  // check captures by reference must live that long.
  QTimer::singleShot(10, [check, tries] {
    if (QWidget* w = QApplication::activeModalWidget()) return check(*w);
    if (tries > 0) WhenModal(check, tries - 1);
  });
}

// Returns the first button whose text matches exactly, or null, so callers test the result before
// clicking.
QAbstractButton* ButtonWithText(QWidget& w, const QString& text) {
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// One row of the table: the dialog to ask for, the look its box must have, the press that ends it
// and the result expected.
struct PromptCase {
  ui::TMsgDlgType type;
  ui::TMsgDlgButtons buttons;
  QMessageBox::Icon icon;
  QStringList captions;
  QString press;  // empty: close the box without a choice
  ui::TModalResult expected;
};

TEST(QtInteractionTest, MessageDialogsShowTheirIconAndButtonsAndAnswerTheButtonPressed) {
  uiqt::TQtInteraction qt;
  ui::TInteractionScope scope(qt);
  // The icon follows the type: mtError gives Critical, for example. The fourth row closes the box
  // without a choice, and with Cancel among its buttons the result is mrCancel.
  const PromptCase cases[] = {
      {ui::mtInformation, {ui::mbOK}, QMessageBox::Information, {"Aceptar"}, "Aceptar", ui::mrOk},
      {ui::mtConfirmation, ui::mbYesNo, QMessageBox::Question, {"Sí", "No"}, "No", ui::mrNo},
      {ui::mtConfirmation, {ui::mbOK, ui::mbIgnore}, QMessageBox::Question, {"Aceptar", "Ignorar"}, "Ignorar", ui::mrIgnore},
      {ui::mtInformation, {ui::mbCancel, ui::mbIgnore}, QMessageBox::Information, {"Cancelar", "Ignorar"}, "", ui::mrCancel},
      {ui::mtError, ui::mbOKCancel, QMessageBox::Critical, {"Aceptar", "Cancelar"}, "Cancelar", ui::mrCancel},
      {ui::mtWarning, ui::mbOKCancel, QMessageBox::Warning, {"Aceptar", "Cancelar"}, "Aceptar", ui::mrOk},
  };
  for (const PromptCase& c : cases) {
    // Fresh for each row, so values read from an earlier box cannot satisfy this one. The lambda
    // may hold references to them because MessageDlg blocks until the box has ended.
    QStringList seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    WhenModal([&](QWidget& w) {
      auto* box = qobject_cast<QMessageBox*>(&w);
      if (!box) return;
      icon = box->icon();
      text = box->text();
      // The captions are gathered before the press, since the press ends the box.
      for (QAbstractButton* b : box->buttons()) seen << b->text();
      if (c.press.isEmpty())
        box->close();
      else if (QAbstractButton* b = ButtonWithText(*box, c.press))
        b->click();
    });
    const int result = ui::MessageDlg("Contrato Fijo Requiere fecha de vencimiento.\rQue Acción Desea Tomar?", c.type, c.buttons);
    EXPECT_EQ(result, c.expected) << c.press.toStdString();
    EXPECT_EQ(icon, c.icon);
    // Both lists are sorted, so the order of the buttons in the box is not part of the check.
    seen.sort();
    QStringList expected = c.captions;
    expected.sort();
    EXPECT_EQ(seen, expected);
    // The lone carriage return breaks the line.
    EXPECT_EQ(text, "Contrato Fijo Requiere fecha de vencimiento.\nQue Acción Desea Tomar?");
  }
}

TEST(QtInteractionTest, TheErrorBoxShowsTheMessageAsPlainTextWithOneButton) {
  uiqt::TQtInteraction qt;
  ui::TInteractionScope scope(qt);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  // Starts as a value the test does not expect, as the icon does, so a box that was never seen
  // fails the checks.
  Qt::TextFormat format = Qt::AutoText;
  qsizetype buttons = 0;
  WhenModal([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    if (!box) return;
    // Everything is copied out before the click at the end, because the box may be gone once
    // ShowException returns.
    icon = box->icon();
    text = box->text();
    format = box->textFormat();
    buttons = box->buttons().size();
    box->buttons().front()->click();
  });
  ui::Application->ShowException(rtl::Exception("<b>Código</b> de Cargo No Existe En la Base de Datos!!!"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(format, Qt::PlainText);  // a message is never read as markup
  EXPECT_EQ(text, "<b>Código</b> de Cargo No Existe En la Base de Datos!!!");
  EXPECT_EQ(buttons, 1);
}

// A dialog form with its OK button, as a stored form would make it.
struct DialogForm {
  // form owns the button, so ok is a borrowed pointer. The handler captures this, so a DialogForm
  // has to stay where it was built.
  DialogForm() {
    form.SetName("FrmDialogo");
    form.SetCaption("Selección");
    form.SetClientSize(240, 100);
    ok = new ui::TButton(&form);
    ok->SetName("BitBtnAceptar");
    ok->SetParent(&form);
    ok->SetCaption("Aceptar");
    ok->SetBounds(80, 60, 75, 25);
    ok->SetModalResult(ui::mrOk);
    ok->OnClick = [this](rtl::TObject*) { clicks += "click(result=" + std::to_string(form.ModalResult()) + ");"; };
  }
  ui::TForm form{nullptr};
  ui::TButton* ok = nullptr;
  std::string clicks;
};

TEST(QtInteractionTest, AModalFormRunsInAModalDialogUntilItsModalResultIsSet) {
  uiqt::TQtInteraction qt;
  ui::TInteractionScope scope(qt);
  DialogForm d;
  QString title;
  WhenModal([&](QWidget& w) {
    title = w.windowTitle();
    if (QAbstractButton* b = ButtonWithText(w, "Aceptar")) QTest::mouseClick(b, Qt::LeftButton);
  });
  EXPECT_EQ(d.form.ShowModal(), ui::mrOk);
  EXPECT_EQ(title, "Selección");
  EXPECT_EQ(d.clicks, "click(result=1);");  // the modal result was set before the handler ran
  EXPECT_FALSE(d.form.Visible());

  // Closing the dialog's window is the form's close box: it ends with Cancel.
  WhenModal([](QWidget& w) { w.close(); });
  // The same form is shown a second time; the result mrOk of the first run must not carry over
  // into this one.
  EXPECT_EQ(d.form.ShowModal(), ui::mrCancel);
}

TEST(LoginDialogTest, ThePasswordIsTypedHiddenAndNotKeptOnceRead) {
  uiqt::TLoginDialog dialog(nullptr, "DEMO");
  EXPECT_EQ(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog.UserEdit()->text(), "DEMO");
  QTest::keyClicks(dialog.PasswordEdit(), "s3cr3t");
  // Taking the credentials empties the edit, so the returned value is the only place to read the
  // password from afterwards.
  const uiqt::TLoginCredentials c = dialog.TakeCredentials();
  EXPECT_EQ(c.user, "DEMO");
  EXPECT_EQ(c.password, "s3cr3t");
  EXPECT_TRUE(dialog.PasswordEdit()->text().isEmpty());

  // Ask makes a dialog of its own and blocks in it, so the typing is arranged beforehand and
  // reaches that dialog as the active modal window. The first dialog was never shown and cannot be
  // mistaken for it.
  WhenModal([](QWidget& w) {
    auto* dlg = dynamic_cast<uiqt::TLoginDialog*>(&w);
    if (!dlg) return;
    QTest::keyClicks(dlg->PasswordEdit(), "clave");
    if (QAbstractButton* b = ButtonWithText(w, "Aceptar")) b->click();
  });
  const auto asked = uiqt::TLoginDialog::Ask(nullptr, "DEMO");
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->password, "clave");

  WhenModal([](QWidget& w) {
    if (QAbstractButton* b = ButtonWithText(w, "Cancelar")) b->click();
  });
  // Cancelling gives an empty optional, not credentials with empty texts.
  EXPECT_FALSE(uiqt::TLoginDialog::Ask(nullptr, "DEMO").has_value());
}

}  // namespace
