/*
 * Holds a list of option texts and the index of the chosen one, where -1 means none. Both
 * SetItemIndex and loading go through StoreItemIndex, but only the former runs the click event.
 */
#include "ui/RadioGroup.h"

#include <algorithm>

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TCustomRadioGroup::TCustomRadioGroup(rtl::TComponent* owner)
    : TWinControl(owner), items_([this] { ItemsChanged(); }) {
  SetTabStop(true);
  SetBounds(0, 0, 185, 105);
}

void TCustomRadioGroup::ItemsChanged() {
  // A list that shrinks below the chosen index clears the choice without a click.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed("Items");
}

void TCustomRadioGroup::StoreItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed("ItemIndex");
}

void TCustomRadioGroup::SetItemIndex(int index) {
  int before = itemIndex_;
  StoreItemIndex(index);
  // Compares the stored result: with three items, index 7 becomes -1, and clicks only if something
  // was chosen.
  if (itemIndex_ != before) Click();
}

void TCustomRadioGroup::SetColumns(int n) {
  columns_ = std::max(1, n);
  Changed("Columns");
}

void TCustomRadioGroup::Loaded() {
  TWinControl::Loaded();
  if (storedItemIndex_ >= 0) StoreItemIndex(storedItemIndex_);
}

void TCustomRadioGroup::ClickItem(int index) { SetItemIndex(index); }

void TCustomRadioGroup::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Items.Strings")) return items_.Assign(value.AsStrings());
  if (Is(name, "ItemIndex")) {
    storedItemIndex_ = int(value.AsInt());
    // If the items are not read yet, this stores -1; Loaded then applies the kept index.
    StoreItemIndex(storedItemIndex_);
    return;
  }
  if (Is(name, "Columns")) return SetColumns(int(value.AsInt()));
  if (rtl::InList(name, {"ParentBackground", "WordWrap"})) return;
  TWinControl::SetProperty(name, value);
}

}  // namespace ui
