/*
 * Keeps two lists per container: every child in placement order, and the windowed children in tab
 * order. Inserting or removing a child updates both lists together with the child's parent
 * pointer, so the three must change as one. Tab positions are read from the parent's list, while
 * the stored number decides where a child sorts when it is added or loaded. Focus requests pass
 * through the enclosing form's focus manager, and the window handle is allocated on demand and
 * released in the destructor.
 */
#include "ui/WinControl.h"

#include <algorithm>
#include <climits>

#include "rtl/Properties.h"
#include "ui/FocusManager.h"
#include "ui/Form.h"

namespace ui {

using rtl::Is;

TWinControl::TWinControl(rtl::TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  NotifyDestroying();
  // Leave the parent while this is still a TWinControl, so that its tab list forgets it too.
  if (Parent()) Parent()->RemoveControl(this);
  // Children stay with their owner; they only lose this parent.
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
  if (handle_) handles::Release(handle_);
}

bool TWinControl::IsFormControl(const TControl* c) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  return w && w->IsForm();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    tabList_.push_back(w);
    // A child whose stored order is still -1 sorts behind the numbered ones, so by default it
    // lands last.
    SortTabList();
  }
  Changed("Controls");
}

void TWinControl::RemoveControl(TControl* control) {
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    // The form is found through this container, and the focus manager drops the control before it
    // is unlinked.
    if (TForm* form = ParentForm()) form->Focus().Forget(w);
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), w), tabList_.end());
  }
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  control->parent_ = nullptr;
  Changed("Controls");
}

void TWinControl::SortTabList() {
  auto key = [](const TWinControl* w) {
    // Negative means no order was stored: 2, -1, 0 sorts to 0, 2, -1. Equal keys keep their
    // insertion order because the sort is stable.
    return w->requestedTabOrder_ < 0 ? INT_MAX : w->requestedTabOrder_;
  };
  std::stable_sort(tabList_.begin(), tabList_.end(),
                   [&](const TWinControl* a, const TWinControl* b) { return key(a) < key(b); });
}

int TWinControl::TabOrder() const {
  // Without a parent there is no list to search, so the stored number answers, with unset shown as
  // 0.
  if (!Parent()) return requestedTabOrder_ < 0 ? 0 : requestedTabOrder_;
  const auto& list = Parent()->tabList_;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) {
    requestedTabOrder_ = order;
    return;
  }
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the erase, so the limit is the count of the other controls. With A, B, C, moving
  // A to 5 leaves B, C, clamps to 2 and gives B, C, A, renumbered 0, 1, 2.
  int at = std::clamp(order, 0, int(list.size()));
  list.insert(list.begin() + at, this);
  // From here on the list's order is the truth; the stored numbers follow it.
  for (int k = 0; k < int(list.size()); ++k) list[k]->requestedTabOrder_ = k;
  Changed("TabOrder");
}

void TWinControl::SetTabStop(bool v) {
  if (v == tabStop_) return;
  tabStop_ = v;
  Changed("TabStop");
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> out;
  for (TWinControl* w : tabList_) {
    // A control that is not a tab stop is left out itself, but its children are still visited.
    if (w->tabStop_) out.push_back(w);
    auto inner = w->TabOrderList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

bool TWinControl::CanFocus() const {
  if (!ParentForm() && !IsForm()) return false;
  return Showing() && EnabledInTree();
}

void TWinControl::SetFocus() {
  TForm* form = IsForm() ? static_cast<TForm*>(this) : ParentForm();
  // The form itself is never passed to its own focus manager.
  if (!form || form == this || !CanFocus()) return;
  form->Focus().MoveTo(this);
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form && form->Focus().Focused() == this;
}

HWND TWinControl::Handle() {
  if (!handle_) AllocateHandle();
  return handle_;
}

void TWinControl::AllocateHandle() {
  if (!handle_) handle_ = handles::Allocate(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::KeyPress(char32_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "TabOrder")) {
    // Stored as given, without SetTabOrder's clamping: while siblings are still loading, an order
    // of 2 on the first child would be cut to 0 and lost.
    requestedTabOrder_ = int(value.AsInt());
    if (Parent()) Parent()->SortTabList();
    return;
  }
  if (Is(name, "TabStop")) return SetTabStop(value.AsBool());
  // These names are accepted and dropped, so they never reach TControl.
  if (rtl::InList(name, {"DoubleBuffered", "ParentDoubleBuffered", "UseDockManager",
                            "DockSite", "ImeMode", "ImeName", "Padding."}))
    return;
  TControl::SetProperty(name, value);
}

void TWinControl::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnEnter")) {
    OnEnter = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnExit")) {
    OnExit = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnKeyPress")) {
    OnKeyPress = rtl::HandlerAs<TKeyPressEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnKeyDown")) {
    OnKeyDown = rtl::HandlerAs<TKeyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnKeyUp")) {
    OnKeyUp = rtl::HandlerAs<TKeyEvent>(handler, eventName);
    return;
  }
  TControl::SetEvent(eventName, handler);
}

}  // namespace ui
