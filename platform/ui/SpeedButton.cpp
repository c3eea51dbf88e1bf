/*
 * Keeps a button's pressed state and lets one button per group be down: a click in a group goes
 * through SetDown, which raises the other pressed buttons under the same parent, then the
 * inherited click runs.
 */
#include "ui/SpeedButton.h"

#include "rtl/Properties.h"
#include "ui/WinControl.h"

namespace ui {

using rtl::Is;

TSpeedButton::TSpeedButton(rtl::TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool v) {
  if (v == flat_) return;
  flat_ = v;
  Changed("Flat");
}

void TSpeedButton::SetDown(bool v) {
  if (v == down_) return;
  if (!v && groupIndex_ > 0 && !AllowAllUp) return;
  down_ = v;
  if (v && groupIndex_ > 0 && Parent())
    for (int k = 0; k < Parent()->ControlCount(); ++k)
      if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(k));
          other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
        // Written directly, since SetDown(false) on the other button would be refused unless its
        // own AllowAllUp is set.
        other->down_ = false;
        other->Changed("Down");
      }
  Changed("Down");
}

void TSpeedButton::Click() {
  // Without AllowAllUp a second click asks for true again, so the button stays down.
  if (groupIndex_ > 0) SetDown(AllowAllUp ? !down_ : true);
  TGraphicControl::Click();
}

void TSpeedButton::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Flat")) return SetFlat(value.AsBool());
  if (Is(name, "GroupIndex")) return SetGroupIndex(int(value.AsInt()));
  if (Is(name, "Down")) {
    // Bypasses SetDown, so a value set by name is neither refused nor raises other buttons.
    down_ = value.AsBool();
    return Changed("Down");
  }
  if (Is(name, "AllowAllUp")) {
    AllowAllUp = value.AsBool();
    return;
  }
  if (rtl::InList(name, {"Glyph.", "NumGlyphs", "Layout", "Margin", "Spacing", "Transparent",
                            "Images", "ImageIndex"}))
    return;
  TGraphicControl::SetProperty(name, value);
}

}  // namespace ui
