/*
 * Tracks the existing forms, the order in which they were shown and the cursor, and tells
 * listeners about changes. The active form is not stored but read as the last entry of shown_.
 */
#include "ui/Screen.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

TScreen& TheScreen() {
  // Built on first use, so initialisers of other globals can call this before Screen itself is
  // set.
  static TScreen screen;
  return screen;
}

TScreen* Screen = &TheScreen();

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Changed("Cursor");
}

TForm* TScreen::ActiveForm() const { return shown_.empty() ? nullptr : shown_.back(); }

TWinControl* TScreen::ActiveControl() const {
  TForm* f = ActiveForm();
  return f ? f->ActiveControl() : nullptr;
}

int TScreen::AddChangeListener(TListener listener) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void TScreen::RemoveChangeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

void TScreen::Changed(std::string_view property) {
  if (listeners_.empty()) return;
  // Iterates over a copy, so a listener may add or remove listeners. One removed during the round
  // is still called in it.
  auto snapshot = listeners_;
  for (auto& [id, l] : snapshot) l(property);
}

void TScreen::AddForm(TForm* form) {
  forms_.push_back(form);
  Changed("Forms");
}

void TScreen::RemoveForm(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  // Must be read before the erase, which may bring another form to the front.
  bool wasActive = ActiveForm() == form;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  Changed("Forms");
  if (wasActive) Changed("ActiveForm");
}

void TScreen::FormShown(TForm* form) {
  // Removing first avoids duplicates: with A, B shown, showing A again gives B, A.
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  shown_.push_back(form);
  Changed("ActiveForm");
}

void TScreen::FormHidden(TForm* form) {
  bool wasActive = ActiveForm() == form;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), form), shown_.end());
  if (wasActive) Changed("ActiveForm");
}

}  // namespace ui
