#pragma once
#include "ui/WinControl.h"

namespace ui {

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// A plain container with an optional caption.
class TPanel : public TWinControl {
 public:
  explicit TPanel(rtl::TComponent* owner);
  UI_CLASS(TPanel, TWinControl)
  bool FocusOnClick() const override { return false; }

  TPanelBevel BevelInner() const { return bevelInner_; }
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  TAlignment Alignment() const { return alignment_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  TPanelBevel bevelInner_ = bvNone;
  TPanelBevel bevelOuter_ = bvRaised;
  TAlignment alignment_ = taCenter;
};

// A framed container with a caption; its OnEnter runs when the focus comes in from outside.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(rtl::TComponent* owner);
  UI_CLASS(TGroupBox, TWinControl)
  bool FocusOnClick() const override { return false; }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
};

// A container whose contents scroll.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(rtl::TComponent* owner);
  UI_CLASS(TScrollBox, TWinControl)
  bool FocusOnClick() const override { return false; }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A drawn frame or line.
class TBevel : public TGraphicControl {
 public:
  explicit TBevel(rtl::TComponent* owner);
  UI_CLASS(TBevel, TGraphicControl)

  TBevelShape Shape() const { return shape_; }
  TBevelStyle Style() const { return style_; }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

}  // namespace ui
