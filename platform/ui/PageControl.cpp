/*
 * A page control keeps its sheets in an ordered list of plain pointers and remembers which one is
 * active; a sheet points back to its control. InsertPage and RemovePage keep the two sides in
 * step, and SetPageControl is the way in for code and for parents set by the component system. A
 * sheet counts as shown when it is visible and active, so changing the active page is what
 * switches the display. Hiding or removing the active sheet picks a neighbour through TabHidden,
 * whereas SetActivePage also moves the focus and runs OnHide and OnShow.
 */
#include "rtl/Exceptions.h"
#include "ui/PageControl.h"

#include <algorithm>

#include "rtl/Properties.h"
#include "ui/Form.h"

namespace ui {

using rtl::Is;

// --- TTabSheet ------------------------------------------------------------------------------

TTabSheet::TTabSheet(rtl::TComponent* owner) : TWinControl(owner) {}

TTabSheet::~TTabSheet() {
  // Leaves the control's list while that control still exists; a control destroyed earlier has
  // already cleared this pointer.
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  // The sheet leaves its old control before it gets the new parent, so it is never listed in two
  // controls. Passing null stops after that and leaves the sheet without a parent.
  if (pageControl_) pageControl_->RemovePage(this);
  SetParent(pageControl);
  if (pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  Changed("TabVisible");
  if (pageControl_) {
    // Hiding the active sheet's tab makes a neighbour active. Showing the tab again does not bring
    // the sheet back to the front.
    if (!visible) pageControl_->TabHidden(this);
    pageControl_->PagesChanged();
  }
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& p = pageControl_->pages_;
  return int(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(int index) {
  if (!pageControl_) return;
  auto& p = pageControl_->pages_;
  p.erase(std::find(p.begin(), p.end(), this));
  // The limit is taken after the sheet was erased, so it is the last position the sheet can have.
  // With three pages, index 5 becomes 2 and the sheet goes last; -4 becomes 0.
  index = std::clamp(index, 0, int(p.size()));
  p.insert(p.begin() + index, this);
  pageControl_->PagesChanged();
}

int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  // Hidden tabs are not counted: with pages A, B and C and B's tab hidden, C has PageIndex 2 but
  // TabIndex 1.
  auto tabs = pageControl_->VisibleTabs();
  return int(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

bool TTabSheet::ShownInParent() const {
  return Visible() && (!pageControl_ || pageControl_->ActivePage() == this);
}

void TTabSheet::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "TabVisible")) return SetTabVisible(value.AsBool());
  if (Is(name, "PageIndex")) return SetPageIndex(int(value.AsInt()));
  if (Is(name, "ImageIndex")) {
    ImageIndex = int(value.AsInt());
    return Changed("ImageIndex");
  }
  if (rtl::InList(name, {"Highlighted", "ParentBackground", "BorderWidth"})) return;
  TWinControl::SetProperty(name, value);
}

void TTabSheet::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnShow")) {
    OnShow = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnHide")) {
    OnHide = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TTabSheet::SetParentComponent(rtl::TComponent* parent) {
  // A page control as parent needs more than SetParent: the sheet must also enter its page list.
  if (auto* pc = dynamic_cast<TPageControl*>(parent)) return SetPageControl(pc);
  TWinControl::SetParentComponent(parent);
}

// --- TPageControl ---------------------------------------------------------------------------

TPageControl::TPageControl(rtl::TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  // Sheets may outlive the control; without this their destructors would call RemovePage on a
  // destroyed object.
  for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
  pages_.clear();
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->pageControl_ = this;
  // The first sheet with a shown tab becomes active by itself, without OnShow.
  if (!activePage_ && page->tabVisible_) activePage_ = page;
  PagesChanged();
}

void TPageControl::RemovePage(TTabSheet* page) {
  // This must precede the erase, because TabHidden looks for the neighbour from the sheet's
  // position in the list.
  if (page == activePage_) TabHidden(page);
  if (page == activePage_) activePage_ = nullptr;
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  PagesChanged();
}

void TPageControl::TabHidden(TTabSheet* page) {
  if (page != activePage_) return;
  // The tab that now stands where the hidden one stood becomes active (or the last one).
  int pos = int(std::find(pages_.begin(), pages_.end(), page) - pages_.begin());
  TTabSheet* next = nullptr;
  // Later pages are tried first, then earlier ones, nearest first, skipping hidden tabs. With A, B
  // and C all shown, losing B activates C and losing C activates B; with no other shown tab, no
  // page is active.
  for (int k = pos + 1; k < int(pages_.size()) && !next; ++k)
    if (pages_[k]->tabVisible_) next = pages_[k];
  for (int k = pos - 1; k >= 0 && !next; --k)
    if (pages_[k]->tabVisible_) next = pages_[k];
  activePage_ = next;
  Changed("ActivePage");
}

void TPageControl::PagesChanged() { Changed("Pages"); }

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> out;
  for (TTabSheet* p : pages_)
    if (p->tabVisible_) out.push_back(p);
  return out;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another control is ignored; null is allowed and leaves no page active.
  if (page && page->pageControl_ != this) return;
  if (page == activePage_) return;
  if (TForm* form = ParentForm(); form && activePage_ && form->ActiveControl() &&
                                  activePage_->ContainsControl(form->ActiveControl())) {
    // The focus may not stay on a page that goes out of sight.
    form->Focus().MoveTo(CanFocus() ? this : nullptr);
  }
  // The old page is kept because both handlers run after the switch, and so see the new page as
  // ActivePage.
  TTabSheet* old = activePage_;
  activePage_ = page;
  Changed("ActivePage");
  if (old && old->OnHide) old->OnHide(old);
  if (page && page->OnShow) page->OnShow(page);
}

int TPageControl::ActivePageIndex() const {
  if (!activePage_) return -1;
  return int(std::find(pages_.begin(), pages_.end(), activePage_) - pages_.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  // An index outside the list, such as -1, leaves no page active.
  SetActivePage(index >= 0 && index < PageCount() ? pages_[index] : nullptr);
}

void TPageControl::ClickTab(TTabSheet* page) {
  if (!page || page->pageControl_ != this || !page->tabVisible_) return;
  // The focus moves before OnChanging runs, and also when the clicked tab is already the active
  // one.
  if (CanFocus() && !Focused()) ParentForm()->Focus().MoveTo(this);
  if (page == activePage_) return;
  // Starts as true, so a handler that does not touch it lets the change through.
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  SetActivePage(page);
  if (OnChange) OnChange(this);
}

void TPageControl::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "ActivePageIndex") || Is(name, "TabIndex")) return SetActivePageIndex(int(value.AsInt()));
  if (rtl::InList(name, {"MultiLine", "TabPosition", "Style", "HotTrack", "TabHeight",
                            "TabWidth", "OwnerDraw", "RaggedRight", "ScrollOpposite"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TPageControl::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnChange")) {
    OnChange = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnChanging")) {
    OnChanging = rtl::HandlerAs<TTabChangingEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TPageControl::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "ActivePage")) {
    auto* page = rtl::ReferenceAs<TTabSheet>(target, "is not a tab sheet");
    return SetActivePage(page);
  }
  // The tabs' pictures: looks only.
  if (Is(name, "Images")) return;
  TWinControl::SetReference(name, target);
}

void TPageControl::FreeNotification(rtl::TComponent* freed) {
  // Compares the pointer without using the object, and chooses no neighbour.
  if (freed == activePage_) activePage_ = nullptr;
  TWinControl::FreeNotification(freed);
}

}  // namespace ui
