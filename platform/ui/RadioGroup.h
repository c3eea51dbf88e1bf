#pragma once
#include "ui/ControlStrings.h"
#include "ui/WinControl.h"

namespace ui {

// A framed group of option buttons, one item chosen at a time (-1: none).
class TCustomRadioGroup : public TWinControl {
 public:
  explicit TCustomRadioGroup(rtl::TComponent* owner);
  UI_CLASS(TCustomRadioGroup, TWinControl)

  TControlStrings& Items() { return items_; }
  const TControlStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Code may choose an item; the plain group runs its click event when the choice changes.
  virtual void SetItemIndex(int index);
  // Columns the items are laid out in.
  int Columns() const { return columns_; }
  void SetColumns(int n);

  // The user clicks item index (through the driver or a renderer).
  virtual void ClickItem(int index);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void Loaded() override;

 protected:
  // Stores the choice and tells the listeners, without events.
  void StoreItemIndex(int index);
  virtual void ItemsChanged();

 private:
  TControlStrings items_;
  int itemIndex_ = -1;
  int storedItemIndex_ = -1;  // as read, applied once the items are there
  int columns_ = 1;
};

class TRadioGroup : public TCustomRadioGroup {
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
  UI_CLASS(TRadioGroup, TCustomRadioGroup)
};

}  // namespace ui
