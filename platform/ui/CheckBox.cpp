/*
 * Keeps the tick state, with every route to a new one (Checked, State, the user's toggle) going
 * through SetState. A real change is stored, announced to listeners and then reported by Click, so
 * the handler already sees the new state. Setting the present state again does nothing.
 */
#include "ui/CheckBox.h"

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TCustomCheckBox::TCustomCheckBox(rtl::TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TCustomCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  Changed("State");
  Click();
}

void TCustomCheckBox::Toggle() {
  SetState(NextState());
}

TCheckBoxState TCustomCheckBox::NextState() const {
  switch (state_) {
    case cbUnchecked: return AllowGrayed ? cbGrayed : cbChecked;
    case cbChecked: return cbUnchecked;
    // A box greyed by code while AllowGrayed is off still leaves that state by becoming ticked.
    case cbGrayed: return cbChecked;
  }
  return cbUnchecked;
}

void TCustomCheckBox::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  // Tested after the base call, which gets the key by reference and may change it.
  if (key == U' ') Toggle();
}

void TCustomCheckBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Checked")) return SetChecked(value.AsBool());
  if (Is(name, "State"))
    return SetState(TCheckBoxState(rtl::EnumValue(value, {"cbUnchecked", "cbChecked", "cbGrayed"})));
  if (Is(name, "AllowGrayed")) {
    AllowGrayed = value.AsBool();
    return;
  }
  if (Is(name, "Alignment")) {
    alignment_ = TAlignment(rtl::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"}));
    return Changed("Alignment");
  }
  if (rtl::InList(name, {"WordWrap", "ParentBackground"})) return;
  TWinControl::SetProperty(name, value);
}

}  // namespace ui
