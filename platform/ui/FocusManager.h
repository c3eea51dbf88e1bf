#pragma once
#include <vector>

namespace ui {

class TForm;
class TWinControl;

// The keyboard focus of one form. A move runs OnExit of the control being left and of each
// container being left (innermost first), then OnEnter of each container being entered
// (outermost first) and of the new control. Handlers may move the focus themselves: the latest
// move wins and the earlier one stops where it is.
class TFocusManager {
 public:
  explicit TFocusManager(TForm& form) : form_(form) {}

  // The control with the focus (during a move: the one it is going to); nullptr when none.
  TWinControl* Focused() const { return target_; }
  // Moves the focus to target (nullptr: leave every control). An OnExit that raises keeps the
  // focus on the control that had it and the error goes on to the caller; an OnEnter that raises
  // leaves the focus on target. Returns whether target has the focus afterwards.
  bool MoveTo(TWinControl* target);
  // The control (or one inside it) is going away: drop the focus without events.
  void Forget(TWinControl* control);

 private:
  TForm& form_;
  TWinControl* active_ = nullptr;  // the deepest control whose OnEnter has run
  TWinControl* target_ = nullptr;
  unsigned generation_ = 0;
  std::vector<TWinControl*> exiting_;  // whose OnExit is running now

  TWinControl* ParentWithinForm(TWinControl* c) const;
  TWinControl* ChildTowards(TWinControl* from, TWinControl* target) const;
  bool IsExiting(TWinControl* c) const;
};

}  // namespace ui
