#pragma once
#include "ui/WinControl.h"

namespace ui {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A tick box. Its click event runs whenever its state changes, by the user or by code.
class TCustomCheckBox : public TWinControl {
 public:
  explicit TCustomCheckBox(rtl::TComponent* owner);
  UI_CLASS(TCustomCheckBox, TWinControl)

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  // The user may tick it into the greyed state too.
  bool AllowGrayed = false;
  TAlignment Alignment() const { return alignment_; }

  // The user's click: the next state (unticked, greyed when allowed, ticked, unticked).
  virtual void Toggle();
  TCheckBoxState NextState() const;
  // Space toggles.
  void KeyPress(char32_t& key) override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  TAlignment alignment_ = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
 public:
  using TCustomCheckBox::TCustomCheckBox;
  UI_CLASS(TCheckBox, TCustomCheckBox)
};

}  // namespace ui
