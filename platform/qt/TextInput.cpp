/*
 * Turns editing keys, pastes and input-method commits into actions of the model's user driver, so
 * the model makes the edit rather than the line edit. Handle answers true when the event is used
 * up and false when Qt should go on with it. Each edit in Handle calls pushSelection before act;
 * Edited instead sends the line's whole text at once.
 */
#include "qt/TextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "qt/Convert.h"
#include "ui/User.h"
#include "ui/WinControl.h"

namespace uiqt {
namespace {

// Half of a surrogate pair is not printable by itself, yet a character such as an emoji arrives as
// two halves. Empty text and control characters, such as those of Enter or Tab, are refused and
// left to Qt.
bool Printable(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!c.isPrint() && !c.isSurrogate()) return false;
  return true;
}

// A pasted text is one line: the line breaks are dropped as a one-line box drops them.
QString OneLine(QString text) {
  // "a\r\nb" becomes "a b", with one space for the pair.
  text.remove('\r');
  text.replace('\n', ' ');
  return text;
}

}  // namespace

bool TTextInput::Handle(QEvent* event) const {
  ui::TWinControl* c = control;
  if (event->type() == QEvent::InputMethod) {
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    if (commit.isEmpty()) return false;  // composing: Qt shows the pre-edit text meanwhile
    pushSelection();
    const std::string typed = FromQt(commit);
    act([c, typed](ui::TUser& user) { user.TypeKeys(c, typed); });
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The shortcuts are tested before the single keys because they can share one: Shift+Delete is a
  // common binding for Cut and would otherwise act as a plain Delete.
  if (key == QKeySequence::Paste) {
    const std::string typed = FromQt(OneLine(QGuiApplication::clipboard()->text()));
    if (typed.empty()) return true;
    pushSelection();
    act([c, typed](ui::TUser& user) { user.TypeKeys(c, typed); });
    return true;
  }
  if (key == QKeySequence::Cut) {
    // Hidden text, such as a password, never reaches the clipboard; the key is used up without
    // effect.
    if (!line->hasSelectedText() || line->echoMode() != QLineEdit::Normal) return true;
    QGuiApplication::clipboard()->setText(line->selectedText());
    pushSelection();
    act([c](ui::TUser& user) { user.TypeKeys(c, "\b"); });
    return true;
  }
  if (key == QKeySequence::Undo || key == QKeySequence::Redo) return true;  // the model keeps no history
  // With normal echo, Ctrl+C passes on to the modifier test below, which leaves the copying to Qt.
  if (key == QKeySequence::Copy && line->echoMode() != QLineEdit::Normal) return true;
  switch (key->key()) {
    case Qt::Key_Backspace:
      pushSelection();
      act([c](ui::TUser& user) { user.TypeKeys(c, "\b"); });
      return true;
    case Qt::Key_Delete:
      pushSelection();
      act([](ui::TUser& user) { user.PressKey(ui::VK_DELETE); });
      return true;
    default:
      break;
  }
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  if (!Printable(key->text())) return false;
  pushSelection();
  const std::string typed = FromQt(key->text());
  act([c, typed](ui::TUser& user) { user.TypeKeys(c, typed); });
  return true;
}

void TTextInput::Edited() const {
  ui::TWinControl* c = control;
  const std::string text = FromQt(line->text());
  act([c, text](ui::TUser& user) { user.TypeText(c, text); });
}

}  // namespace uiqt
