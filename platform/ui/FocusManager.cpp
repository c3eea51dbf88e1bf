/*
 * Moves a form's focus by walking the control tree: up from the active control until it contains
 * the target, then down to the target one level at a time. The form itself stands as nullptr here,
 * so its direct children have no parent. A move takes a new generation number, and comparing it
 * after a handler returns shows whether that handler started another move.
 */
#include "ui/FocusManager.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/WinControl.h"

namespace ui {

TWinControl* TFocusManager::ParentWithinForm(TWinControl* c) const {
  TWinControl* p = c->Parent();
  return p == &form_ ? nullptr : p;
}

// Climbs from target to the control directly below from. For an edit inside a panel, a null from
// gives the panel, and the panel as from gives the edit.
TWinControl* TFocusManager::ChildTowards(TWinControl* from, TWinControl* target) const {
  TWinControl* c = target;
  while (c && ParentWithinForm(c) != from) c = ParentWithinForm(c);
  return c;
}

bool TFocusManager::IsExiting(TWinControl* c) const {
  return std::find(exiting_.begin(), exiting_.end(), c) != exiting_.end();
}

bool TFocusManager::MoveTo(TWinControl* target) {
  if (target == &form_) target = nullptr;
  if (target == active_ && target == target_) return true;
  const unsigned generation = ++generation_;
  TWinControl* origin = active_;
  target_ = target;

  while (active_ && !(target && active_->ContainsControl(target))) {
    TWinControl* leaving = active_;
    // A handler that moves the focus from inside its own OnExit must not run it again.
    if (!IsExiting(leaving)) {
      exiting_.push_back(leaving);
      try {
        leaving->DoExit();
      } catch (...) {
        exiting_.erase(std::find(exiting_.begin(), exiting_.end(), leaving));
        if (generation_ == generation) active_ = target_ = origin;
        throw;
      }
      exiting_.erase(std::find(exiting_.begin(), exiting_.end(), leaving));
      if (generation_ != generation) return target_ == target;
    }
    active_ = ParentWithinForm(leaving);
  }

  while (active_ != target) {
    TWinControl* next = ChildTowards(active_, target);
    if (!next) break;
    // Set before DoEnter, so a handler that moves the focus on leaves from this control.
    active_ = next;
    try {
      next->DoEnter();
    } catch (...) {
      if (generation_ == generation) active_ = target_ = target;
      throw;
    }
    if (generation_ != generation) return target_ == target;
  }
  return true;
}

void TFocusManager::Forget(TWinControl* control) {
  if (!control) return;
  if (target_ && control->ContainsControl(target_)) target_ = nullptr;
  if (active_ && control->ContainsControl(active_)) active_ = nullptr;
  exiting_.erase(std::remove_if(exiting_.begin(), exiting_.end(),
                                [&](TWinControl* c) { return control->ContainsControl(c); }),
                 exiting_.end());
}

}  // namespace ui
