#pragma once
#include "ui/Control.h"

namespace ui {

// A flat tool button: clicking it leaves the focus where it is.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(rtl::TComponent* owner);
  UI_CLASS(TSpeedButton, TGraphicControl)

  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  // Buttons of one group index > 0 stay down one at a time.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool AllowAllUp = false;

  void Click() override;
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
};

}  // namespace ui
