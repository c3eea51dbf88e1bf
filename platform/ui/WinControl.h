#pragma once
#include <cstdint>
#include <vector>

#include "ui/Control.h"
#include "ui/Handles.h"

namespace ui {

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
 public:
  explicit TWinControl(rtl::TComponent* owner);
  ~TWinControl() override;
  UI_CLASS(TWinControl, TControl)

  // The controls placed directly on this one, in the order they were placed.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const { return controls_.at(i); }
  // This control itself or one placed on it, at any depth.
  bool ContainsControl(const TControl* control) const;

  // Position among the parent's focusable controls; setting it moves the control there.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // The tab-stop controls inside this one (not itself), in tab order, depth first.
  std::vector<TWinControl*> TabOrderList() const;

  // Showing and enabled, with its form: a person could put the cursor here.
  virtual bool CanFocus() const;
  // Gives this control the focus through its form. A control that cannot take the focus is left
  // as it is: nothing is raised, so a message shown just before is not hidden by a second one.
  void SetFocus();
  bool Focused() const;

  // The window handle, made on first use.
  HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  // From the form's focus manager. DoExit may raise: the focus then stays here.
  virtual void DoEnter();
  virtual void DoExit();
  // A character typed here: the key-press event, then the control's own use of it.
  virtual void KeyPress(char32_t& key);
  // A key pressed here: the key-down event, then the control's own use of it.
  virtual void KeyDown(std::uint16_t& key, TShiftState shift);
  // The control uses this key itself (Enter in a list, Escape in an edit cell, Tab in a grid)
  // rather than the form moving on or giving it to its default or cancel button.
  virtual bool WantsKey(std::uint16_t /*key*/) const { return false; }
  // A mouse click on the control puts the focus on it (containers keep it where it is).
  virtual bool FocusOnClick() const { return true; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;

 protected:
  // The form, for a form; TForm overrides.
  virtual bool IsForm() const { return false; }
  void AllocateHandle();

 private:
  friend class TControl;
  friend class TFocusManager;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;  // the focusable children, in tab order
  int requestedTabOrder_ = -1;         // as stored; the list is sorted on it while loading
  bool tabStop_ = false;
  HWND handle_ = 0;

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void SortTabList();
  static bool IsFormControl(const TControl* c);
};

}  // namespace ui
