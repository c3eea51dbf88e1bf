/*
 * Menu entries form a tree: an item holds plain pointers to its sub-items and one back to its
 * parent, and Add and Remove change both sides together. A menu owns just the top item, under
 * which its visible entries hang. The setters store a new value first and then report its name to
 * the item's listeners, so a listener reads the new state. SetProperty, SetEvent and
 * SetParentComponent take names and parents from outside and lead to the same setters and fields;
 * names not handled here go on to the base class.
 */
#include "ui/Menus.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

// --- TMenuItem ------------------------------------------------------------------------------

TMenuItem::TMenuItem(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Remove takes this item out of the parent's list, so that no dangling pointer stays there, and
  // tells the parent's listeners.
  if (parent_) parent_->Remove(this);
  // The sub-items belong to their owner; they only lose this parent.
  for (TMenuItem* i : items_) i->parent_ = nullptr;
}

bool TMenuItem::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TMenuItem") || rtl::TComponent::InheritsFrom(className);
}

void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  listeners_.Notify("Caption");
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  listeners_.Notify("Enabled");
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  listeners_.Notify("Visible");
}

void TMenuItem::SetChecked(bool v) {
  // An unchanged value ends here, so listeners hear of real changes alone.
  if (v == checked_) return;
  checked_ = v;
  // Checking a radio item unchecks its siblings with the same GroupIndex. The nested calls pass
  // false and so never enter this loop again. With items A and B in group 1 and A checked,
  // checking B reports A's change first, then B's.
  if (v && RadioItem && parent_)
    for (TMenuItem* other : parent_->items_)
      if (other != this && other->RadioItem && other->GroupIndex == GroupIndex) other->SetChecked(false);
  listeners_.Notify("Checked");
}

void TMenuItem::Add(TMenuItem* item) {
  // Adding an item to the parent it already has keeps its position and reports nothing.
  if (!item || item->parent_ == this) return;
  // An item has one parent at a time: it leaves the old list before it joins this one, and both
  // parents' listeners hear "Items".
  if (item->parent_) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
  listeners_.Notify("Items");
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  listeners_.Notify("Items");
}

int TMenuItem::MenuIndex() const {
  // A top item or a detached item has no position and gives -1.
  if (!parent_) return -1;
  const auto& s = parent_->items_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void TMenuItem::Click() {
  // The flip comes before the handler, so OnClick already sees the new Checked.
  if (AutoCheck) SetChecked(!checked_);
  if (OnClick) OnClick(this);
}

void TMenuItem::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Caption")) return SetCaption(value.AsText());
  if (Is(name, "Enabled")) return SetEnabled(value.AsBool());
  if (Is(name, "Visible")) return SetVisible(value.AsBool());
  if (Is(name, "Checked")) return SetChecked(value.AsBool());
  if (Is(name, "Hint")) {
    hint_ = value.AsText();
    return listeners_.Notify("Hint");
  }
  // From here on the values go straight into public fields, and no listener is told.
  if (Is(name, "ShortCut")) {
    ShortCut = int(value.AsInt());
    return;
  }
  if (Is(name, "ImageIndex")) {
    ImageIndex = int(value.AsInt());
    return;
  }
  if (Is(name, "GroupIndex")) {
    GroupIndex = int(value.AsInt());
    return;
  }
  if (Is(name, "RadioItem")) {
    RadioItem = value.AsBool();
    return;
  }
  if (Is(name, "AutoCheck")) {
    AutoCheck = value.AsBool();
    return;
  }
  // These names are accepted and dropped, so they do not reach the base class.
  if (rtl::InList(name, {"Bitmap.", "Default", "Break", "HelpContext", "SubMenuImages"})) return;
  rtl::TComponent::SetProperty(name, value);
}

void TMenuItem::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnClick")) {
    OnClick = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  rtl::TComponent::SetEvent(eventName, handler);
}

void TMenuItem::SetParentComponent(rtl::TComponent* parent) {
  // An item placed in a menu goes under the menu's top item; a parent of any other kind leaves the
  // item where it is.
  if (auto* menu = dynamic_cast<TMenu*>(parent)) return menu->Items()->Add(this);
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) return item->Add(this);
}

rtl::TComponent* TMenuItem::GetParentComponent() const {
  // The reverse of SetParentComponent: an item directly under the top item names the menu as its
  // parent, while a deeper one names the item above it.
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

// --- TMenu ----------------------------------------------------------------------------------

TMenu::TMenu(rtl::TComponent* owner) : rtl::TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  // Set on the top item alone; GetParentComponent recognises the first level by it.
  items_->menu_ = this;
}

// The top item goes with the menu, and its destructor clears parent_ in the items below, so an
// item that outlives the menu does not call back into it.
TMenu::~TMenu() = default;

bool TMenu::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TMenu") || rtl::TComponent::InheritsFrom(className);
}

void TMenu::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::InList(name, {"Left", "Top", "AutoHotkeys", "AutoLineReduction", "OwnerDraw",
                            "BiDiMode", "ParentBiDiMode", "AutoMerge"}))
    return;
  rtl::TComponent::SetProperty(name, value);
}

void TMenu::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "Images")) return;
  rtl::TComponent::SetReference(name, target);
}

bool TMainMenu::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TMainMenu") || TMenu::InheritsFrom(className);
}

bool TPopupMenu::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TPopupMenu") || TMenu::InheritsFrom(className);
}

void TPopupMenu::Popup(int /*x*/, int /*y*/) {
  if (OnPopup) OnPopup(this);
}

void TPopupMenu::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "AutoPopup")) {
    AutoPopup = value.AsBool();
    return;
  }
  if (rtl::InList(name, {"Alignment", "TrackButton", "MenuAnimation"})) return;
  TMenu::SetProperty(name, value);
}

void TPopupMenu::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnPopup")) {
    OnPopup = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  TMenu::SetEvent(eventName, handler);
}

}  // namespace ui
