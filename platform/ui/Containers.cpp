/*
 * Panels, group boxes, scroll boxes and bevels, each with a starting size and its own choice of
 * named properties. SetProperty takes one of three ways: it stores the value and tells the
 * listeners, accepts the name without keeping anything, or hands it to the base class.
 */
#include "ui/Containers.h"

#include "ui/detail/Props.h"

namespace ui {

using detail::Is;

namespace {
// Shared by both panel bevels. The order must match TPanelBevel, because the result is cast
// straight to it.
constexpr std::initializer_list<const char*> kBevels = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
}

TPanel::TPanel(rtl::TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "BevelInner")) {
    bevelInner_ = TPanelBevel(detail::EnumValue(value, kBevels));
    // Announced even when the value is the same as before, unlike the setters that compare first.
    return Changed("BevelInner");
  }
  if (Is(name, "BevelOuter")) {
    bevelOuter_ = TPanelBevel(detail::EnumValue(value, kBevels));
    return Changed("BevelOuter");
  }
  if (Is(name, "Alignment")) {
    alignment_ = TAlignment(detail::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"}));
    return Changed("Alignment");
  }
  if (detail::InList(name, {"BevelWidth", "BevelKind", "BorderWidth", "BorderStyle",
                            "FullRepaint", "Locked", "ParentBackground", "AutoSize",
                            "VerticalAlignment", "ShowCaption"}))
    return;
  TWinControl::SetProperty(name, value);
}

TGroupBox::TGroupBox(rtl::TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

void TGroupBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (detail::InList(name, {"ParentBackground"})) return;
  TWinControl::SetProperty(name, value);
}

TScrollBox::TScrollBox(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // The bevel names are dropped here, although a panel stores BevelInner and BevelOuter.
  if (detail::InList(name, {"HorzScrollBar.", "VertScrollBar.", "AutoScroll", "BorderStyle",
                            "BevelInner", "BevelOuter", "BevelKind", "ParentBackground", "AutoSize"}))
    return;
  TWinControl::SetProperty(name, value);
}

TBevel::TBevel(rtl::TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Shape")) {
    // Keep these names in the order of TBevelShape: the cast relies on bsTopLine being 2.
    shape_ = TBevelShape(detail::EnumValue(
        value, {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}));
    return Changed("Shape");
  }
  if (Is(name, "Style")) {
    style_ = TBevelStyle(detail::EnumValue(value, {"bsLowered", "bsRaised"}));
    return Changed("Style");
  }
  // A bevel is a graphic control, so other names go there and not through TWinControl.
  TGraphicControl::SetProperty(name, value);
}

}  // namespace ui
