#pragma once
#include "ui/ControlStrings.h"
#include "ui/WinControl.h"

namespace ui {

// A list of texts, one chosen at a time (-1: none); a sorted one keeps the user's locale order,
// letter case ignored.
class TListBox : public TWinControl {
 public:
  explicit TListBox(rtl::TComponent* owner);
  UI_CLASS(TListBox, TWinControl)

  TControlStrings& Items() { return items_; }
  const TControlStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // From code; no event runs.
  void SetItemIndex(int index);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }

  // The user clicks item index: it is chosen and OnClick runs.
  virtual void ClickItem(int index);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void Loaded() override;

 private:
  TControlStrings items_;
  int itemIndex_ = -1;
  int storedItemIndex_ = -1;
};

}  // namespace ui
