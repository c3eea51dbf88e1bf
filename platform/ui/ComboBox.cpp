/*
 * Keeps a combo box's text and its selected item in step. The Store methods and SetItemIndex
 * change the state and tell the change listeners but run no user event. ChooseItem and KeyPress
 * stand for the user: they store first and then run the events, so handlers read the new text and
 * index. Loading goes through SetProperty, and Loaded applies the item index once more at the end.
 */
#include "ui/ComboBox.h"

#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "ui/detail/Utf8.h"

namespace ui {

using rtl::Is;

TCustomComboBox::TCustomComboBox(rtl::TComponent* owner)
    : TWinControl(owner), items_([this] { ItemsChanged(); }) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
}

void TCustomComboBox::ItemsChanged() {
  // With item 4 selected and only 3 items left, the index becomes -1; the text is not touched
  // here.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed("Items");
}

void TCustomComboBox::StoreItemIndex(int index) {
  // Any index outside the list counts as no selection.
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed("ItemIndex");
}

void TCustomComboBox::StoreText(const std::string& text) {
  TWinControl::SetText(text);
  StoreItemIndex(items_.IndexOf(text));
}

void TCustomComboBox::SetItemIndex(int index) {
  StoreItemIndex(index);
  TWinControl::SetText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
}

void TCustomComboBox::SetText(const std::string& text) {
  // A drop-down list shows only its items.
  if (style_ == csDropDownList) {
    // An unknown text leaves both text and selection unchanged; a match goes through SetItemIndex,
    // so the item's own spelling is shown.
    int k = items_.IndexOf(text);
    if (k >= 0) SetItemIndex(k);
    return;
  }
  StoreText(text);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  Changed("Style");
}

void TCustomComboBox::SetDropDownCount(int n) {
  dropDownCount_ = n;
  Changed("DropDownCount");
}

void TCustomComboBox::SetDroppedDown(bool v) {
  if (v == droppedDown_) return;
  // Stored before the events, so a handler reads the new value and setting it again from there
  // does nothing.
  droppedDown_ = v;
  Changed("DroppedDown");
  if (v && OnDropDown) OnDropDown(this);
  if (!v && OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TCustomComboBox::ChooseItem(int index) {
  if (index < 0 || index >= items_.Count()) return;
  // Picking the item that is already selected still runs Click and Select.
  StoreItemIndex(index);
  TWinControl::SetText(items_[index]);
  Click();
  Select();
}

void TCustomComboBox::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key == 0 || key == U'\r' || key == U'\x1b' || key == U'\t') return;
  if (style_ == csDropDownList) {
    // The next item after the current one that begins with the letter.
    std::string letter = detail::Utf8Encode(key);
    int n = items_.Count();
    for (int step = 1; step <= n; ++step) {
      // Starts after the current item and wraps round: with 3 items and item 1 selected it tries
      // 2, 0, 1. With no selection (-1) it starts at 0.
      int k = (itemIndex_ + step + n) % n;
      // The length is in UTF-8 bytes, so a two-byte letter is compared with the item's first two
      // bytes.
      if (rtl::SameText(rtl::Copy(items_[k], 1, int(letter.size())), letter)) {
        if (k != itemIndex_) ChooseItem(k);
        return;
      }
    }
    return;
  }
  std::u32string t = detail::Utf8Decode(Text());
  // The replace request is used up by the first key that gets here, even if the text ends up
  // unchanged.
  bool replace = replaceOnType_;
  replaceOnType_ = false;
  if (replace) t.clear();
  if (key == U'\b') {
    // After SelectAll the text is already empty, so backspace has nothing more to remove.
    if (!replace) {
      if (t.empty()) return;
      t.pop_back();
    }
  } else {
    // Counts whole characters after decoding, not bytes; 0 means no limit.
    if (maxLength_ > 0 && int(t.size()) >= maxLength_) return;
    t.push_back(key);
  }
  std::string typed = detail::Utf8Encode(t);
  if (typed == Text()) return;
  StoreText(typed);
  Change();
}

void TCustomComboBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Items.Strings")) return items_.Assign(value.AsStrings());
  if (Is(name, "ItemIndex")) {
    // Remembered because the items may be set after the index, in which case SetItemIndex falls
    // back to -1 for now.
    storedItemIndex_ = int(value.AsInt());
    return SetItemIndex(storedItemIndex_);
  }
  if (Is(name, "Style"))
    return SetStyle(TComboBoxStyle(rtl::EnumValue(
        value, {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"})));
  if (Is(name, "DropDownCount")) return SetDropDownCount(int(value.AsInt()));
  if (Is(name, "MaxLength")) {
    maxLength_ = int(value.AsInt());
    return;
  }
  if (Is(name, "Sorted")) return SetSorted(value.AsBool());
  // Bypasses SetText, which in a csDropDownList would drop a text whose item is not in the list
  // yet.
  if (Is(name, "Text")) return StoreText(value.AsText());
  if (rtl::InList(name, {"ItemHeight", "AutoComplete", "AutoDropDown", "AutoCloseUp",
                            "CharCase", "BevelInner", "BevelOuter", "BevelKind", "BevelEdges",
                            "TextHint"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TCustomComboBox::Loaded() {
  TWinControl::Loaded();
  // A stored index of -1 is not applied, as that would empty a text that was loaded.
  if (storedItemIndex_ >= 0) SetItemIndex(storedItemIndex_);
}

void TCustomComboBox::SetEvent(const std::string& eventName, const std::any& handler) {
  struct Notify { const char* name; TNotifyEvent TCustomComboBox::*member; };
  static const Notify notifies[] = {{"OnChange", &TCustomComboBox::OnChange},
                                    {"OnSelect", &TCustomComboBox::OnSelect},
                                    {"OnDropDown", &TCustomComboBox::OnDropDown},
                                    {"OnCloseUp", &TCustomComboBox::OnCloseUp}};
  for (const auto& n : notifies)
    if (Is(eventName, n.name)) {
      this->*n.member = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
      return;
    }
  TWinControl::SetEvent(eventName, handler);
}

}  // namespace ui
