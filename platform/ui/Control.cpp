/*
 * Holds what every control shares: place in the parent tree, bounds, text, font, flags and mouse
 * events. Apart from SetFont, the setters ignore an unchanged value; otherwise they store it and
 * call Changed, which passes the property's name to the listeners. Font, Showing and EnabledInTree
 * are worked out from the parent chain on each call, so nothing has to be pushed down to children.
 * SetProperty, SetEvent and SetReference turn names into calls to these setters or into bound
 * handlers, and pass unknown names to rtl::TComponent.
 */
#include "ui/Control.h"

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Form.h"
#include "ui/Menus.h"
#include "ui/WinControl.h"

namespace ui {

using rtl::Is;

TControl::TControl(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TControl::~TControl() {
  // Comes before leaving the parent, so listeners can still reach it. Parts of derived classes are
  // already gone when this destructor runs.
  NotifyDestroying();
  if (parent_) parent_->RemoveControl(this);
}

// Both checks come before any change, so a refused move leaves the control where it was. nullptr
// only takes it out of its parent. parent_ is not written here; that is left to RemoveControl and
// InsertControl.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw rtl::Exception("A control cannot be its own parent");
  // If panel A holds B and B holds C, moving A into C would close the tree into a ring, and the
  // walks up parent_ would never end.
  if (auto* self = dynamic_cast<TWinControl*>(this); self && parent && self->ContainsControl(parent))
    throw rtl::Exception("A control cannot be placed inside itself");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  Changed("Parent");
}

const TFont& TControl::Font() const {
  // The control's own font is used when ParentFont is off or there is no parent; otherwise the
  // parent answers, which may ask its own parent in turn.
  return parentFont_ && parent_ ? parent_->Font() : font_;
}

void TControl::SetParentFont(bool v) {
  if (v == parentFont_) return;
  // Copies the inherited font while the flag is still on, so the look stays the same when the
  // control stops following its parent.
  if (!v) font_ = Font();
  parentFont_ = v;
  Changed("Font");
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  // A font of its own ends following the parent, even if the two are equal.
  parentFont_ = false;
  Changed("Font");
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  // Null when the topmost control is not a form, for example a panel without a parent.
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed("Bounds");
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  Changed("Align");
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // Goes up with each real change of the text, here and in SpliceText, so a differing number means
  // the text was changed in between.
  ++textVersion_;
  NotifyTextChanged();
}

// Replaces a range of bytes in place: in "abcd", position 1, 2 bytes and "X" give "aXd". It tells
// nobody, so the caller has to follow a true result with NotifyTextChanged. A position past the
// end throws std::out_of_range, while a count that is too long stops at the end of the text.
bool TControl::SpliceText(std::size_t pos, std::size_t bytes, std::string_view with) {
  if (std::string_view(text_).substr(pos, bytes) == with) return false;
  text_.replace(pos, bytes, with);
  ++textVersion_;
  return true;
}

void TControl::NotifyTextChanged() {
  // Listeners hear of the change before the TextChanged hook runs.
  Changed("Text");
  TextChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed("Enabled");
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed("Visible");
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->parent_) {
      // The top of the tree: a form counts as shown (headless forms are driven unshown).
      return TWinControl::IsFormControl(c) || c->visible_;
    }
    // One hidden ancestor is enough to hide everything below it.
    if (!c->ShownInParent()) return false;
  }
  return true;
}

// A control on a disabled panel counts as disabled although its own flag stays true.
bool TControl::EnabledInTree() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed("Color");
}

void TControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed("Hint");
}

void TControl::SetShowHint(bool show) {
  if (show == showHint_) return;
  showHint_ = show;
  Changed("ShowHint");
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  popupMenu_ = menu;
  Changed("PopupMenu");
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

int TControl::AddChangeListener(TChangeListener listener) {
  // Ids are counted upward and not reused, so an old id cannot remove a later listener.
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void TControl::RemoveChangeListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->first == id) {
      listeners_.erase(it);
      return;
    }
}

void TControl::NotifyDestroying() {
  if (listeners_.empty()) return;
  // The list is emptied before the calls, so a second call or a later Changed finds nobody to
  // tell, and each listener hears "Destroying" once.
  auto snapshot = std::move(listeners_);
  listeners_.clear();
  for (auto& [id, listener] : snapshot) listener(*this, "Destroying");
}

void TControl::Changed(std::string_view property) {
  if (listeners_.empty()) return;
  // A listener may remove itself while being told.
  auto snapshot = listeners_;
  // A listener removed during this round is still called from the copy; one added during it is
  // first told at the next change.
  for (auto& [id, listener] : snapshot) listener(*this, property);
}

void TControl::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Left")) return SetLeft(int(value.AsInt()));
  if (Is(name, "Top")) return SetTop(int(value.AsInt()));
  if (Is(name, "Width")) return SetWidth(int(value.AsInt()));
  if (Is(name, "Height")) return SetHeight(int(value.AsInt()));
  if (Is(name, "Caption") || Is(name, "Text")) return SetText(value.AsText());
  if (Is(name, "Enabled")) return SetEnabled(value.AsBool());
  if (Is(name, "Visible")) return SetVisible(value.AsBool());
  if (Is(name, "Color")) return SetColor(ColorValue(value));
  if (Is(name, "Hint")) return SetHint(value.AsText());
  if (Is(name, "ShowHint")) return SetShowHint(value.AsBool());
  if (Is(name, "Tag")) {
    // A plain field: no listener is told.
    Tag = int(value.AsInt());
    return;
  }
  if (Is(name, "Align"))
    return SetAlign(TAlign(rtl::EnumValue(
        value, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"})));
  if (Is(name, "ParentFont")) return SetParentFont(value.AsBool());
  if (name.size() > 5 && rtl::SameName(name.substr(0, 5), "Font.")) {
    // Starts from the font in effect, so setting only the size of an inherited font keeps the
    // parent's name and colour.
    TFont f = Font();
    const std::string part = name.substr(5);
    if (Is(part, "Name")) f.Name = value.AsText();
    else if (Is(part, "Height")) f.Height = int(value.AsInt());
    else if (Is(part, "Size")) f.SetSize(int(value.AsInt()));
    else if (Is(part, "Color")) f.Color = ColorValue(value);
    else if (Is(part, "Style")) {
      // The set names every style that is on, so the old ones are cleared first; an empty set
      // gives a plain font.
      f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
      for (const std::string& s : value.set) {
        if (rtl::SameName(s, "fsBold")) f.Bold = true;
        else if (rtl::SameName(s, "fsItalic")) f.Italic = true;
        else if (rtl::SameName(s, "fsUnderline")) f.Underline = true;
        else if (rtl::SameName(s, "fsStrikeOut")) f.StrikeOut = true;
      }
    } else {
      return;  // the character set: every text here is Unicode
    }
    // Turns ParentFont off as well, so a single font property is enough to detach the control from
    // its parent's font.
    return SetFont(f);
  }
  // Looks only: anchoring, design-time extents, help and drag settings.
  if (rtl::InList(name, {"ParentColor", "ParentShowHint",
                            "ParentBiDiMode", "ParentCtl3D", "Ctl3D", "Anchors", "Constraints.",
                            "Cursor", "DragCursor", "DragKind", "DragMode", "BiDiMode",
                            "HelpContext", "HelpType", "HelpKeyword", "Margins.",
                            "AlignWithMargins", "Explicit*", "DesignSize", "StyleElements"}))
    return;
  rtl::TComponent::SetProperty(name, value);
}

void TControl::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnClick")) {
    OnClick = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnDblClick")) {
    OnDblClick = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnMouseDown")) {
    OnMouseDown = rtl::HandlerAs<TMouseEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnMouseUp")) {
    OnMouseUp = rtl::HandlerAs<TMouseEvent>(handler, eventName);
    return;
  }
  rtl::TComponent::SetEvent(eventName, handler);
}

void TControl::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "PopupMenu")) {
    // The message is for a target of another type.
    auto* menu = rtl::ReferenceAs<TPopupMenu>(target, "is not a popup menu");
    return SetPopupMenu(menu);
  }
  rtl::TComponent::SetReference(name, target);
}

void TControl::SetParentComponent(rtl::TComponent* parent) {
  // A component that is not a TWinControl, or nullptr, leaves the parent as it is.
  if (auto* p = dynamic_cast<TWinControl*>(parent)) SetParent(p);
}

rtl::TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::FreeNotification(rtl::TComponent* freed) {
  // The menu is not owned here, so the pointer must be dropped before it dangles; listeners are
  // not told.
  if (freed == popupMenu_) popupMenu_ = nullptr;
  rtl::TComponent::FreeNotification(freed);
}

}  // namespace ui
