#include "ui/Label.h"

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/WinControl.h"

namespace ui {

using rtl::Is;

TLabel::TLabel(rtl::TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 17); }

void TLabel::SetAlignment(TAlignment a) {
  // Setting the current value again announces nothing.
  if (a == alignment_) return;
  alignment_ = a;
  Changed("Alignment");
}

void TLabel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Alignment"))
    return SetAlignment(TAlignment(
        rtl::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"})));
  if (Is(name, "Layout")) {
    layout_ = TTextLayout(rtl::EnumValue(value, {"tlTop", "tlCenter", "tlBottom"}));
    return Changed("Layout");
  }
  if (Is(name, "WordWrap")) {
    wordWrap_ = value.AsBool();
    return Changed("WordWrap");
  }
  if (Is(name, "AutoSize")) {
    autoSize_ = value.AsBool();
    return;
  }
  if (Is(name, "Transparent")) {
    transparent_ = value.AsBool();
    return Changed("Transparent");
  }
  if (rtl::InList(name, {"ShowAccelChar", "EllipsisPosition", "GlowSize"})) return;
  TGraphicControl::SetProperty(name, value);
}

void TLabel::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "FocusControl")) {
    auto* w = rtl::ReferenceAs<TWinControl>(target, "cannot take the focus");
    focusControl_ = w;
    return;
  }
  TGraphicControl::SetReference(name, target);
}

void TLabel::FreeNotification(rtl::TComponent* freed) {
  // Otherwise FocusControl() would go on returning a pointer to a destroyed control.
  if (freed == focusControl_) focusControl_ = nullptr;
  TGraphicControl::FreeNotification(freed);
}

}  // namespace ui
