/*
 * Keeps a QTabWidget in step with a model page control and lets the model decide which page is
 * current. ShowPages copies pages, captions and the active page to the tabs; ChoosePageOfTab
 * carries the person's choice the other way through Act. Tabs and pages are matched by widget,
 * since their indexes can differ. A sheet's view does not draw its own tab, so it asks the page
 * control's view to refresh it.
 */
#include "qt/PageViews.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/PageControl.h"
#include "ui/User.h"

namespace uiqt {

TPageControlView::TPageControlView(ui::TPageControl& pages, TRenderer& renderer)
    : TControlView(pages, renderer), pages_(pages) {
  tabs_ = new QTabWidget;
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->tabBar()->setFocusPolicy(Qt::TabFocus);
  QObject::connect(tabs_, &QTabWidget::currentChanged, Context(), [this](int tab) {
    // The keyboard on the tab bar changes the page in Qt first; the model decides.
    if (!Updating()) ChoosePageOfTab(tab);
  });
  SetWidget(tabs_);
  Watch(tabs_->tabBar());
}

QWidget* TPageControlView::FocusWidget() const { return tabs_->tabBar(); }

// ShowPages finds a sheet through the renderer, so the child's view must already be registered
// there when this is called, as TRenderer::Bind does.
void TPageControlView::ChildAdded(TControlView& child) {
  if (dynamic_cast<ui::TTabSheet*>(&child.Control()))
    ShowPages();
  else if (child.Widget())
    child.Widget()->setParent(tabs_);  // not a page: it lies over the tabs
}

void TPageControlView::ChildRemoved(TControlView& child) {
  if (QWidget* w = child.Widget()) {
    const int tab = tabs_->indexOf(w);
    // Removing the current tab makes Qt pick another one; the update mark keeps that from being
    // taken as the person's choice.
    TRenderer::TUpdate update(Renderer());
    if (tab >= 0) tabs_->removeTab(tab);
  }
}

void TPageControlView::ShowPages() {
  TRenderer::TUpdate update(Renderer());
  // Pages without a widget are left out, so a tab's index is its place in this list. If the second
  // of three pages has no widget, tab 1 is page 2.
  std::vector<std::pair<ui::TTabSheet*, QWidget*>> shown;
  for (int k = 0; k < pages_.PageCount(); ++k)
    if (QWidget* w = Renderer().WidgetOf(pages_.Pages(k))) shown.emplace_back(pages_.Pages(k), w);
  // Tabs are rebuilt only if the pages or their order differ; a new caption or state leaves them
  // in place.
  bool same = int(shown.size()) == tabs_->count();
  for (int k = 0; same && k < int(shown.size()); ++k) same = tabs_->widget(k) == shown[k].second;
  if (!same) {
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (auto& [sheet, w] : shown) tabs_->addTab(w, QString());
  }
  for (int k = 0; k < int(shown.size()); ++k) {
    tabs_->setTabText(k, ToQt(shown[k].first->Caption()));
    // A hidden tab stays in the widget, so the indexes after it do not shift.
    tabs_->setTabVisible(k, shown[k].first->TabVisible());
    tabs_->setTabEnabled(k, shown[k].first->Enabled());
  }
  if (QWidget* active = Renderer().WidgetOf(pages_.ActivePage()))
    tabs_->setCurrentWidget(active);
}

// Qt reports tab -1 when no tab is left; widget(-1) is null, and the loop then does not run.
void TPageControlView::ChoosePageOfTab(int tab) {
  QWidget* w = tabs_->widget(tab);
  for (int k = 0; w && k < pages_.PageCount(); ++k)
    if (Renderer().WidgetOf(pages_.Pages(k)) == w) {
      // Choosing the page that is already active is no change, so the model is not called.
      if (pages_.Pages(k) == pages_.ActivePage()) return;
      ui::TPageControl* pc = &pages_;
      Act([pc, k](ui::TUser& user) { user.Choose(pc, k); });
      return;
    }
}

void TPageControlView::Sync(std::string_view property) {
  SyncCommon(property);
  if (property.empty() || property == "Pages" || property == "ActivePage") ShowPages();
}

bool TPageControlView::HandleEvent(QObject* target, QEvent* event) {
  if (target == tabs_->tabBar() && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() != Qt::LeftButton) return false;
    const int tab = tabs_->tabBar()->tabAt(m->position().toPoint());
    // The click is the model's: Qt does not switch the page by itself.
    if (tab >= 0) ChoosePageOfTab(tab);
    return true;
  }
  // The first press has already chosen the page.
  if (target == tabs_->tabBar() && event->type() == QEvent::MouseButtonDblClick) return true;
  return TControlView::HandleEvent(target, event);
}

// --- tab sheet --------------------------------------------------------------------------------

TTabSheetView::TTabSheetView(ui::TTabSheet& sheet, TRenderer& renderer) : TControlView(sheet, renderer), sheet_(sheet) {
  auto* w = new QWidget;
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

// SyncCommon is not called here, so this view applies just the state handled below.
void TTabSheetView::Sync(std::string_view property) {
  const bool all = property.empty();
  // The tab widget shows and sizes the page; the model's visibility is the active page's.
  if (all || property == "Enabled") Widget()->setEnabled(sheet_.Enabled());
  if (all || property == "Color") ApplyColor();
  if (all || property == "Font") ApplyFont();
  // A full sync is left out: when a sheet is bound, ChildAdded has already run ShowPages for it.
  if (property == "Text" || property == "TabVisible" || property == "Enabled")
    if (auto* pc = dynamic_cast<TPageControlView*>(Renderer().ViewOf(sheet_.PageControl()))) pc->ShowPages();
}

}  // namespace uiqt
