#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/Classes.h"
#include "ui/Events.h"
#include "ui/Font.h"
#include "ui/Graphics.h"

// Class name and "is a" test by name for a registered class.
#define UI_CLASS(Self, Base)                                                        \
  std::string ClassName() const override { return #Self; }                         \
  bool InheritsFrom(const std::string& className) const override {                 \
    return rtl::SameName(className, #Self) || Base::InheritsFrom(className);       \
  }

namespace ui {

class TWinControl;
class TForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A control: something placed on a form, with its position, text, colour, state and events.
// Every change a person could see is announced to the change listeners (a renderer).
class TControl : public rtl::TComponent {
 public:
  explicit TControl(rtl::TComponent* owner);
  ~TControl() override;
  UI_CLASS(TControl, rtl::TComponent)

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  // The form the control is placed on (through its parents), nullptr when none.
  TForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Caption and Text are one text: labels, buttons and boxes call it Caption, edits Text.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetText(caption); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // The parent's font while ParentFont holds (the default); a font property set on the control
  // gives it its own.
  const TFont& Font() const;
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  void SetFont(const TFont& font);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and through every parent up to its form (a page shows only while active).
  bool Showing() const;
  // Enabled itself and through every parent, its form included.
  bool EnabledInTree() const;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

  // The control's click action, as a user click or code runs it.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // A renderer's hook: called with the control and the property's name after each change
  // ("Text" for caption and text alike, "Enabled", "Controls", "ItemIndex", ...), and once with
  // "Destroying" when the control goes away (nothing after that). Returns an id for removal.
  using TChangeListener = std::function<void(TControl& control, std::string_view property)>;
  int AddChangeListener(TChangeListener listener);
  void RemoveChangeListener(int id);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void SetParentComponent(rtl::TComponent* parent) override;
  rtl::TComponent* GetParentComponent() const override;
  void FreeNotification(rtl::TComponent* freed) override;

 protected:
  // Tells the listeners; cheap when nobody listens.
  void Changed(std::string_view property);
  // Tells the listeners "Destroying" and drops them; every destructor calls it first.
  void NotifyDestroying();
  // After the text changed (edits run their change event here).
  virtual void TextChanged() {}
  // Replaces `bytes` bytes of the text at byte `pos` in place, without telling anyone; false when
  // the text stays as it was. NotifyTextChanged then tells what SetText would.
  bool SpliceText(std::size_t pos, std::size_t bytes, std::string_view with);
  void NotifyTextChanged();
  // Counts every change of the text, so that what is worked out from it knows when to start over.
  std::uint64_t TextVersion() const { return textVersion_; }
  // Whether this control counts as shown inside its parent (pages override).
  virtual bool ShownInParent() const { return visible_; }
  // Initial state set by a constructor, without notifications.
  void InitVisible(bool visible) { visible_ = visible; }
  void InitColor(TColor color) { color_ = color; }

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  std::string text_;
  std::uint64_t textVersion_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  std::string hint_;
  bool showHint_ = false;
  TPopupMenu* popupMenu_ = nullptr;
  std::vector<std::pair<int, TChangeListener>> listeners_;
  int nextListenerId_ = 1;
};

// Controls drawn on their parent that never take the focus (labels, bevels, images, speed buttons).
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  UI_CLASS(TGraphicControl, TControl)
};

}  // namespace ui
