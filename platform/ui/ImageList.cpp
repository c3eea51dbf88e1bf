#include "ui/ImageList.h"

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TImageList::TImageList(rtl::TComponent* owner) : rtl::TComponent(owner) {}

bool TImageList::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TImageList") || rtl::SameName(className, "TCustomImageList") ||
         rtl::TComponent::InheritsFrom(className);
}

void TImageList::SetSize(int width, int height) {
  // Zero or less falls back to 16, which keeps width_ positive for the division in AddMasked.
  width_ = width > 0 ? width : 16;
  height_ = height > 0 ? height : 16;
  images_.clear();
  listeners_.Notify("Images");
}

const TBitmap& TImageList::Image(int index) const {
  if (index < 0 || index >= Count())
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
  return images_[std::size_t(index)];
}

int TImageList::AddMasked(const TBitmap& bitmap, TColor maskColor) {
  int first = Count();
  if (bitmap.Empty()) return first;
  // A strip 70 wide cut at 16 gives 4 images and its last 6 columns are dropped; one only 10 wide
  // still gives 1.
  int pieces = bitmap.Width() / width_ > 0 ? bitmap.Width() / width_ : 1;
  for (int k = 0; k < pieces; ++k) {
    TBitmap part = bitmap.Copy(k * width_, 0, width_, height_);
    // The pixels keep their colours; only the colour to treat as transparent is recorded.
    part.TransparentColor = maskColor;
    part.Transparent = true;
    images_.push_back(std::move(part));
  }
  listeners_.Notify("Images");
  return first;
}

// Pixel answers clNone outside the mask, so where a mask is smaller than the image the uncovered
// pixels are left as they are.
int TImageList::Add(const TBitmap& image, const TBitmap* mask) {
  TBitmap part = image.Copy(0, 0, width_, height_);
  if (mask) {
    // White mask pixels are the transparent ones.
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (mask->Pixel(x, y) == clWhite) part.SetPixel(x, y, clNone);
    part.Transparent = true;
    part.TransparentColor = clNone;
  }
  images_.push_back(std::move(part));
  listeners_.Notify("Images");
  return Count() - 1;
}

void TImageList::GetBitmap(int index, TBitmap& bitmap) const { bitmap = Image(index); }

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count())
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
  // Later images move down by one: after deleting index 1, the image at 3 is found at 2.
  images_.erase(images_.begin() + index);
  listeners_.Notify("Images");
}

void TImageList::Clear() {
  images_.clear();
  listeners_.Notify("Images");
}

bool TImageList::GetInstRes(const std::string& resourceName, int width, TColor maskColor) {
  images_.clear();
  const TBitmap* bitmap = FindBitmapResource(resourceName);
  if (!bitmap) {
    listeners_.Notify("Images");
    return false;
  }
  // The size must be settled before AddMasked, which cuts by it. A width of zero or less keeps the
  // current one.
  width_ = width > 0 ? width : width_;
  height_ = bitmap->Height() > 0 ? bitmap->Height() : height_;
  AddMasked(*bitmap, maskColor);
  return true;
}

void TImageList::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Width")) return SetSize(int(value.AsInt()), height_);
  if (Is(name, "Height")) return SetSize(width_, int(value.AsInt()));
  if (Is(name, "Masked")) {
    Masked = value.AsBool();
    return;
  }
  if (Is(name, "BkColor")) {
    BkColor = ColorValue(value);
    return;
  }
  // The designer's position and the stored artwork.
  if (rtl::InList(name, {"Left", "Top", "Bitmap", "BlendColor", "DrawingStyle", "ImageType",
                            "AllocBy", "ShareImages", "ColorDepth"}))
    return;
  rtl::TComponent::SetProperty(name, value);
}

}  // namespace ui
