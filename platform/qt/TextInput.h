#pragma once
#include <functional>

class QEvent;
class QLineEdit;

namespace ui {
class TUser;
class TWinControl;
}  // namespace ui

namespace uiqt {

// Typing into a text box goes to the model one character at a time, the way the user driver
// types, so key-press handlers, length limits and data-aware edits see every keystroke; Qt's
// line edit only shows the model's text. Caret keys, copying and selecting are left to Qt.
struct TTextInput {
  ui::TWinControl* control = nullptr;
  QLineEdit* line = nullptr;
  // Runs an action of the person (the view's Act).
  std::function<void(const std::function<void(ui::TUser&)>&)> act;
  // Hands Qt's caret and selection to the model before a keystroke changes the text.
  std::function<void()> pushSelection;

  // A key or input-method event of the line edit; true when it was handed to the model.
  bool Handle(QEvent* event) const;
  // Text Qt changed by itself (a drop, an input method): the model takes the whole new text.
  void Edited() const;
};

}  // namespace uiqt
