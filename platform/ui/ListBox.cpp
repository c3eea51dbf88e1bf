#include "ui/ListBox.h"

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TListBox::TListBox(rtl::TComponent* owner)
    : TWinControl(owner), items_([this] {
        // With index 4 chosen, shrinking to 3 items resets it to -1; index 1 would stay, whatever
        // text now stands there.
        if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
        Changed("Items");
      }) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed("ItemIndex");
}

void TListBox::ClickItem(int index) {
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  // Runs even if the item was already chosen, when SetItemIndex announces nothing.
  Click();
}

void TListBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Items.Strings")) return items_.Assign(value.AsStrings());
  if (Is(name, "Sorted")) return SetSorted(value.AsBool());
  if (Is(name, "ItemIndex")) {
    storedItemIndex_ = int(value.AsInt());
    return SetItemIndex(storedItemIndex_);
  }
  if (rtl::InList(name, {"ItemHeight", "IntegralHeight", "Columns", "BorderStyle", "Style",
                            "MultiSelect", "ExtendedSelect", "BevelInner", "BevelOuter",
                            "BevelKind", "TabWidth", "AutoComplete"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TListBox::Loaded() {
  TWinControl::Loaded();
  if (storedItemIndex_ >= 0) SetItemIndex(storedItemIndex_);
}

}  // namespace ui
