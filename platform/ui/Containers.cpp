/*
 * Sets the starting sizes of the container controls and the bevel, and reads their own properties.
 * Values that are kept are converted from names to enums, stored and announced through Changed.
 * Names that have no effect here are accepted and dropped, and the rest go on to the base class.
 */
#include "ui/Containers.h"

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

namespace {
// In the order of TPanelBevel, since the result is cast to it: bvLowered is at position 1 and must
// stay there. Both panel bevels share this list.
constexpr std::initializer_list<const char*> kBevels = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
}

TPanel::TPanel(rtl::TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "BevelInner")) {
    // Stored without comparing, so listeners are told even when the bevel stays the same.
    bevelInner_ = TPanelBevel(rtl::EnumValue(value, kBevels));
    return Changed("BevelInner");
  }
  if (Is(name, "BevelOuter")) {
    bevelOuter_ = TPanelBevel(rtl::EnumValue(value, kBevels));
    return Changed("BevelOuter");
  }
  if (Is(name, "Alignment")) {
    alignment_ = TAlignment(rtl::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"}));
    return Changed("Alignment");
  }
  // Stopped here so that these names never reach the base class; no value is kept.
  if (rtl::InList(name, {"BevelWidth", "BevelKind", "BorderWidth", "BorderStyle",
                            "FullRepaint", "Locked", "ParentBackground", "AutoSize",
                            "VerticalAlignment", "ShowCaption"}))
    return;
  TWinControl::SetProperty(name, value);
}

TGroupBox::TGroupBox(rtl::TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

void TGroupBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::InList(name, {"ParentBackground"})) return;
  TWinControl::SetProperty(name, value);
}

TScrollBox::TScrollBox(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::InList(name, {"HorzScrollBar.", "VertScrollBar.", "AutoScroll", "BorderStyle",
                            "BevelInner", "BevelOuter", "BevelKind", "ParentBackground", "AutoSize"}))
    return;
  TWinControl::SetProperty(name, value);
}

// Derives from TGraphicControl rather than TWinControl, the type a parent has to be.
TBevel::TBevel(rtl::TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Shape")) {
    // These names must also keep the order of their enum, TBevelShape.
    shape_ = TBevelShape(rtl::EnumValue(
        value, {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}));
    return Changed("Shape");
  }
  if (Is(name, "Style")) {
    style_ = TBevelStyle(rtl::EnumValue(value, {"bsLowered", "bsRaised"}));
    return Changed("Style");
  }
  TGraphicControl::SetProperty(name, value);
}

}  // namespace ui
