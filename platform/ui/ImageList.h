#pragma once
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "ui/ChangeListeners.h"
#include "ui/Graphics.h"

namespace ui {

// Pictures of one size, addressed by index (tree and button images).
class TImageList : public rtl::TComponent {
 public:
  explicit TImageList(rtl::TComponent* owner);
  std::string ClassName() const override { return "TImageList"; }
  bool InheritsFrom(const std::string& className) const override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Empties the list.
  void SetSize(int width, int height);
  int Count() const { return static_cast<int>(images_.size()); }
  // Raises EListError past the end.
  const TBitmap& Image(int index) const;
  bool Masked = true;
  TColor BkColor = clNone;

  // The picture cut into images of the list's width, left to right; pixels of the mask colour
  // are transparent. Answers the index of the first image added.
  int AddMasked(const TBitmap& bitmap, TColor maskColor);
  // One image (cut or padded to the list's size) with an optional mask; answers its index.
  int Add(const TBitmap& image, const TBitmap* mask = nullptr);
  // A copy of image index.
  void GetBitmap(int index, TBitmap& bitmap) const;
  void Delete(int index);
  void Clear();
  // Replaces the list with the named bitmap of a loaded module, cut at width with the mask
  // colour. A bitmap that no module has leaves the list empty and nothing is reported;
  // answers whether it was found.
  bool GetInstRes(const std::string& resourceName, int width, TColor maskColor);
  bool ResourceLoad(const std::string& resourceName, TColor maskColor) {
    return GetInstRes(resourceName, width_, maskColor);
  }

  TChangeListeners& Listeners() { return listeners_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<TBitmap> images_;
  TChangeListeners listeners_;
};

}  // namespace ui
