/*
 * Gives a button its effect on the form around it: a click hands the button's modal result to the
 * parent form and then runs the click handler. Space reaches the same path through KeyPress, and
 * because Click is virtual it lands in the derived override too. TBitBtn adds a kind, which fills
 * in the modal result and the default or cancel role through the setters of TButton.
 */
#include "ui/Button.h"

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Form.h"

namespace ui {

using rtl::Is;

TButton::TButton(rtl::TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetModalResult(TModalResult result) {
  if (result == modalResult_) return;
  modalResult_ = result;
  Changed("ModalResult");
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Changed("Default");
}

void TButton::SetCancel(bool v) {
  if (v == cancel_) return;
  cancel_ = v;
  Changed("Cancel");
}

void TButton::Click() {
  // The result is set first, so the handler can still replace it on the form. A button outside any
  // form just runs its handler.
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

void TButton::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key == U' ') Click();
}

void TButton::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "ModalResult")) {
    // An identifier such as mrOk is looked up by name and an unknown one raises; any other kind of
    // value is read as a number.
    if (value.kind == rtl::TPropValue::Kind::Ident) {
      TModalResult r = mrNone;
      if (!IdentToModalResult(value.s, r)) throw rtl::Exception("Invalid modal result " + value.s);
      return SetModalResult(r);
    }
    return SetModalResult(int(value.AsInt()));
  }
  if (Is(name, "Default")) return SetDefault(value.AsBool());
  if (Is(name, "Cancel")) return SetCancel(value.AsBool());
  if (rtl::InList(name, {"WordWrap", "Style", "ImageIndex", "Images", "ImageAlignment"})) return;
  TWinControl::SetProperty(name, value);
}

TBitBtn::TBitBtn(rtl::TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case bkOK: SetModalResult(mrOk); SetDefault(true); break;
    case bkCancel: SetModalResult(mrCancel); SetCancel(true); break;
    case bkYes: SetModalResult(mrYes); SetDefault(true); break;
    case bkNo: SetModalResult(mrNo); SetCancel(true); break;
    case bkAbort: SetModalResult(mrAbort); break;
    case bkRetry: SetModalResult(mrRetry); break;
    case bkIgnore: SetModalResult(mrIgnore); break;
    case bkAll: SetModalResult(mrAll); SetDefault(true); break;
    // These kinds leave the modal result and both roles as they are.
    case bkCustom: case bkHelp: case bkClose: break;
  }
  Changed("Kind");
}

void TBitBtn::Click() {
  // A close button closes its form after its own handler.
  if (kind_ == bkClose) {
    // Skips TButton::Click, so a close button passes no modal result to the form.
    TWinControl::Click();
    if (TForm* form = ParentForm()) form->Close();
    return;
  }
  TButton::Click();
}

void TBitBtn::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // The names stand in the order of TBitBtnKind, because the result is cast straight to it.
  if (Is(name, "Kind"))
    return SetKind(TBitBtnKind(rtl::EnumValue(
        value, {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort",
                "bkRetry", "bkIgnore", "bkAll"})));
  // The picture and how it sits next to the caption.
  if (rtl::InList(name, {"Glyph.", "NumGlyphs", "Layout", "Margin", "Spacing"})) return;
  TButton::SetProperty(name, value);
}

}  // namespace ui
