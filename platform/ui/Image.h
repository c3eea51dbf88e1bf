/*
 * Holds a bitmap and three display flags for others to read; the flags change only through
 * SetProperty, the bitmap only through SetPicture.
 */
#pragma once
#include "ui/Control.h"
#include "ui/Graphics.h"

namespace ui {

// A picture placed on a form.
class TImage : public TGraphicControl {
 public:
  explicit TImage(rtl::TComponent* owner);
  UI_CLASS(TImage, TGraphicControl)

  const TBitmap& Picture() const { return picture_; }
  void SetPicture(TBitmap picture);
  bool Stretch() const { return stretch_; }
  bool Center() const { return center_; }
  bool Transparent() const { return transparent_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  // Empty, with zero width and height, until SetPicture is called.
  TBitmap picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace ui
