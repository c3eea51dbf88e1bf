#pragma once
#include "ui/ControlStrings.h"
#include "ui/WinControl.h"

namespace ui {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A drop-down list with (for csDropDown) an editable text. Code that sets ItemIndex or Text
// runs no event; a user's choice runs OnClick then OnSelect (or OnChange when OnSelect is not
// bound); typing runs OnChange for every change of the text.
class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(rtl::TComponent* owner);
  UI_CLASS(TCustomComboBox, TWinControl)

  TControlStrings& Items() { return items_; }
  const TControlStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // From code: the text follows the item (empty for -1); no event runs.
  virtual void SetItemIndex(int index);
  // From code: the item whose text matches (letter case ignored) is selected, else none;
  // no event runs.
  void SetText(const std::string& text) override;
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);
  int MaxLength() const { return maxLength_; }
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  bool DroppedDown() const { return droppedDown_; }
  void SetDroppedDown(bool v);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  // The next typed character replaces the whole text.
  void SelectAll() { replaceOnType_ = true; }

  // The user picks item index from the list.
  virtual void ChooseItem(int index);
  // Typing into the text (csDropDown); in a csDropDownList a letter picks the next item that
  // begins with it.
  void KeyPress(char32_t& key) override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void Loaded() override;

 protected:
  virtual void Change();
  virtual void Select();
  // Sets the text and the matching item without events.
  void StoreText(const std::string& text);
  virtual void ItemsChanged();

 private:
  TControlStrings items_;
  int itemIndex_ = -1;
  int storedItemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool droppedDown_ = false;
  bool replaceOnType_ = false;
  void StoreItemIndex(int index);
};

class TComboBox : public TCustomComboBox {
 public:
  using TCustomComboBox::TCustomComboBox;
  UI_CLASS(TComboBox, TCustomComboBox)
};

}  // namespace ui
