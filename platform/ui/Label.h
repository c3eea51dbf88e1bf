/*
 * Declares a caption control that keeps its layout settings as simple fields, plus a link to
 * another control that it does not own.
 */
#pragma once
#include "ui/Control.h"

namespace ui {

// A forward declaration is enough for the pointers here; the dynamic_cast in Label.cpp needs the
// full type.
class TWinControl;

// SetProperty casts to this type from a list of names, so a reordering here must be repeated
// there.
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A caption placed on a form.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(rtl::TComponent* owner);
  UI_CLASS(TLabel, TGraphicControl)

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  bool WordWrap() const { return wordWrap_; }
  bool AutoSize() const { return autoSize_; }
  bool Transparent() const { return transparent_; }
  // The control an accelerator key of the caption focuses.
  TWinControl* FocusControl() const { return focusControl_; }
  // Null clears the link.
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  bool transparent_ = false;
  TWinControl* focusControl_ = nullptr;
};

}  // namespace ui
