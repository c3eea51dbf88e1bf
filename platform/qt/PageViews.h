#pragma once
#include "qt/ControlView.h"

class QTabWidget;

namespace ui {
class TPageControl;
class TTabSheet;
}  // namespace ui

// Views of pages behind tabs.
namespace uiqt {

// Pages behind tabs: hidden tabs are not shown, the model's active page is the current one.
// A tab clicked goes to the model, which decides whether the page changes.
class TPageControlView : public TControlView {
 public:
  TPageControlView(ui::TPageControl& pages, TRenderer& renderer);
  bool PlacesChildren() const override { return true; }
  void ChildAdded(TControlView& child) override;
  void ChildRemoved(TControlView& child) override;
  QWidget* FocusWidget() const override;
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;
  // Tabs, captions, hidden tabs and the current page from the model.
  void ShowPages();

 private:
  ui::TPageControl& pages_;
  QTabWidget* tabs_ = nullptr;
  void ChoosePageOfTab(int tab);
};

// One page; its tab is drawn by the page control.
class TTabSheetView : public TControlView {
 public:
  TTabSheetView(ui::TTabSheet& sheet, TRenderer& renderer);
  void Sync(std::string_view property) override;

 private:
  ui::TTabSheet& sheet_;
};

}  // namespace uiqt
