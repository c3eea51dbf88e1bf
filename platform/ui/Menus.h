#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "ui/ChangeListeners.h"
#include "ui/Events.h"

namespace ui {

class TMenu;
class TControl;

// A menu command or submenu.
class TMenuItem : public rtl::TComponent {
 public:
  explicit TMenuItem(rtl::TComponent* owner);
  ~TMenuItem() override;
  std::string ClassName() const override { return "TMenuItem"; }
  bool InheritsFrom(const std::string& className) const override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  const std::string& Hint() const { return hint_; }
  int ShortCut = 0;
  int ImageIndex = -1;
  int GroupIndex = 0;
  bool RadioItem = false;
  bool AutoCheck = false;
  // A separator line ("-").
  bool IsLine() const { return caption_ == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(i); }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  // Position among its parent's items.
  int MenuIndex() const;

  TNotifyEvent OnClick;
  // The command: AutoCheck flips Checked, then OnClick runs.
  virtual void Click();

  TChangeListeners& Listeners() { return listeners_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetParentComponent(rtl::TComponent* parent) override;
  rtl::TComponent* GetParentComponent() const override;

 private:
  std::string caption_;
  std::string hint_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // for a menu's top item
  std::vector<TMenuItem*> items_;
  TChangeListeners listeners_;
  friend class TMenu;
};

// A menu: its items hang under one unnamed top item.
class TMenu : public rtl::TComponent {
 public:
  explicit TMenu(rtl::TComponent* owner);
  ~TMenu() override;
  std::string ClassName() const override { return "TMenu"; }
  bool InheritsFrom(const std::string& className) const override;

  TMenuItem* Items() const { return items_.get(); }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 private:
  std::unique_ptr<TMenuItem> items_;
};

// The menu bar of a form.
class TMainMenu : public TMenu {
 public:
  using TMenu::TMenu;
  std::string ClassName() const override { return "TMainMenu"; }
  bool InheritsFrom(const std::string& className) const override;
};

// A menu that opens over a control.
class TPopupMenu : public TMenu {
 public:
  using TMenu::TMenu;
  std::string ClassName() const override { return "TPopupMenu"; }
  bool InheritsFrom(const std::string& className) const override;

  // Opens the menu (OnPopup runs first); the control it opened over is PopupComponent.
  void Popup(int x, int y);
  TControl* PopupComponent = nullptr;
  bool AutoPopup = true;
  TNotifyEvent OnPopup;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
};

}  // namespace ui
