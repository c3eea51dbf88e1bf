#pragma once
#include <functional>
#include <vector>

#include "ui/WinControl.h"

namespace ui {

class TPageControl;

// One page of a page control. Its tab can be hidden; a hidden tab stays hidden until code shows
// it again. The page and what is on it show only while it is the active page.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(rtl::TComponent* owner);
  ~TTabSheet() override;
  UI_CLASS(TTabSheet, TWinControl)
  bool FocusOnClick() const override { return false; }

  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pageControl);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  // Position among the page control's pages.
  int PageIndex() const;
  void SetPageIndex(int index);
  // Position among the shown tabs, -1 when the tab is hidden.
  int TabIndex() const;
  int ImageIndex = -1;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetParentComponent(rtl::TComponent* parent) override;

 protected:
  bool ShownInParent() const override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(rtl::TObject* sender, bool& allowChange)>;

// Pages behind tabs, one active at a time. Code that sets the active page runs no event; a
// user's tab click runs OnChanging (which may refuse) and OnChange.
class TPageControl : public TWinControl {
 public:
  explicit TPageControl(rtl::TComponent* owner);
  ~TPageControl() override;
  UI_CLASS(TPageControl, TWinControl)

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(i); }
  TTabSheet* ActivePage() const { return activePage_; }
  // Makes the page active. When the focus was on the page being left, it goes to the page
  // control first; an exit handler that refuses keeps the old page.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The shown tabs, in page order.
  std::vector<TTabSheet*> VisibleTabs() const;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // The user clicks the tab of the page.
  virtual void ClickTab(TTabSheet* page);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  friend class TTabSheet;
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void TabHidden(TTabSheet* page);
  void PagesChanged();
};

}  // namespace ui
