#include "ui/Image.h"

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TImage::TImage(rtl::TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

void TImage::SetPicture(TBitmap picture) {
  // The parameter is already the function's own copy, so moving it avoids copying the pixels
  // twice.
  picture_ = std::move(picture);
  Changed("Picture");
}

void TImage::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Stretch")) {
    stretch_ = value.AsBool();
    return Changed("Stretch");
  }
  if (Is(name, "Center")) {
    center_ = value.AsBool();
    return Changed("Center");
  }
  if (Is(name, "Transparent")) {
    transparent_ = value.AsBool();
    return Changed("Transparent");
  }
  // The stored picture is the design's artwork; the module never reads it.
  if (rtl::InList(name, {"Picture.", "AutoSize", "Proportional", "IncrementalDisplay"})) return;
  TGraphicControl::SetProperty(name, value);
}

}  // namespace ui
