/*
 * Shows a lookup combo and a record navigator as Qt widgets. In both views Sync carries model
 * state to the widget, with an empty property name meaning everything. User input goes the other
 * way: a Qt signal is turned into a TUser action and run through Act. The handlers do nothing
 * while Updating() holds, so a refresh is not taken for input. Two small widget subclasses add the
 * hooks the views need, one before a popup opens and one after a resize.
 */
#include "qt/DataViews.h"

#include <QComboBox>
#include <QResizeEvent>
#include <QToolButton>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/User.h"

namespace uiqt {
namespace {

// Reads the list afresh just before it opens (the list dataset tells the combo nothing).
class TLookupWidget : public QComboBox {
 public:
  std::function<void()> opening;
  void showPopup() override {
    if (opening) opening();
    QComboBox::showPopup();
  }
};

// The order must follow ui::TNavigateBtn, because a position here is cast to that type to find the
// button's kind.
constexpr const char* kGlyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "✎", "✔", "✖", "⟳"};
constexpr int kButtonCount = int(std::size(kGlyphs));

// Resizing the navigator lays its buttons out again.
class TNavigatorWidget : public QWidget {
 public:
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (resized) resized();
  }
};

}  // namespace

// --- lookup combo -----------------------------------------------------------------------------

TDBLookupComboBoxView::TDBLookupComboBoxView(ui::TDBLookupComboBox& combo, TRenderer& renderer)
    : TControlView(combo, renderer), combo_(combo) {
  auto* w = new TLookupWidget;
  box_ = w;
  box_->setFocusPolicy(Qt::StrongFocus);
  // The rows are rebuilt before the base class opens the popup, and since clearing the box loses
  // its current row, the choice is set again afterwards.
  w->opening = [this] {
    TRenderer::TUpdate update(Renderer());
    ShowItems();
    ShowChoice();
  };
  // Qt emits activated for a user's choice, even of the row already shown, and not when ShowChoice
  // sets the index.
  QObject::connect(box_, &QComboBox::activated, Context(), [this](int index) {
    if (Updating()) return;
    ui::TDBLookupComboBox* c = &combo_;
    Act([c, index](ui::TUser& user) { user.Choose(c, index); });
  });
  SetWidget(box_);
}

void TDBLookupComboBoxView::ApplyColor() {
  QPalette p = box_->palette();
  p.setColor(QPalette::Base, ToQColor(combo_.Color()));
  p.setColor(QPalette::Button, ToQColor(combo_.Color()));
  box_->setPalette(p);
}

void TDBLookupComboBoxView::ShowItems() {
  box_->clear();
  for (const auto& item : combo_.ListItems()) box_->addItem(ToQt(item.text));
}

// The first row whose key equals the combo's key wins, and an empty or null key matches none, even
// if a row has such a key. The list is read separately from ShowItems, so the index found is
// checked against the rows the box really holds.
void TDBLookupComboBoxView::ShowChoice() {
  const std::vector<ui::TDBLookupComboBox::TListItem> items = combo_.ListItems();
  int at = -1;
  for (int k = 0; k < int(items.size()) && at < 0; ++k)
    if (!combo_.KeyValue().IsEmptyOrNull() && items[k].key == combo_.KeyValue()) at = k;
  // No row of the list matches the key: the box shows nothing, as the model's text is empty.
  box_->setCurrentIndex(at < box_->count() ? at : -1);
}

void TDBLookupComboBoxView::Sync(std::string_view property) {
  SyncCommon(property);
  if (property.empty() || property == "KeyValue" || property == "Text") {
    ShowItems();
    ShowChoice();
  }
}

// --- navigator --------------------------------------------------------------------------------

TDBNavigatorView::TDBNavigatorView(ui::TDBNavigator& navigator, TRenderer& renderer)
    : TControlView(navigator, renderer), navigator_(navigator) {
  auto* w = new TNavigatorWidget;
  w->setFocusPolicy(Qt::NoFocus);
  w->resized = [this] { Arrange(); };
  for (int k = 0; k < kButtonCount; ++k) {
    auto* b = new QToolButton(w);
    b->setText(QString::fromUtf8(kGlyphs[k]));
    b->setFocusPolicy(Qt::NoFocus);
    // Each handler captures its own kind by value, so one lambda serves every button.
    const auto kind = ui::TNavigateBtn(k);
    QObject::connect(b, &QToolButton::clicked, Context(), [this, kind] {
      if (Updating()) return;
      ui::TDBNavigator* n = &navigator_;
      Act([n, kind](ui::TUser& user) { user.NavButton(n, kind); });
    });
    buttons_.emplace_back(b);
  }
  SetWidget(w);
}

// Gives nullptr for a number outside the list and for a button whose widget has been destroyed.
QToolButton* TDBNavigatorView::Button(int navigateBtn) const {
  return navigateBtn >= 0 && navigateBtn < int(buttons_.size()) ? buttons_[navigateBtn].data() : nullptr;
}

// Splits the width evenly among the visible buttons, and the last one takes the rounding
// remainder: 3 buttons in 100 pixels get 33, 33 and 34. With none visible it returns before the
// division.
void TDBNavigatorView::Arrange() {
  std::vector<QToolButton*> shown;
  for (int k = 0; k < kButtonCount; ++k)
    if (buttons_[k] && navigator_.VisibleButtons().Contains(ui::TNavigateBtn(k))) shown.push_back(buttons_[k]);
  if (shown.empty()) return;
  const QRect r = Widget()->rect();
  const int w = r.width() / int(shown.size());
  for (int k = 0; k < int(shown.size()); ++k)
    shown[k]->setGeometry(k * w, 0, k + 1 == int(shown.size()) ? r.width() - k * w : w, r.height());
}

void TDBNavigatorView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Buttons" || property == "Hints" || property == "Enabled" || property == "Flat") {
    for (int k = 0; k < kButtonCount; ++k) {
      QToolButton* b = buttons_[k];
      if (!b) continue;
      const auto kind = ui::TNavigateBtn(k);
      b->setVisible(navigator_.VisibleButtons().Contains(kind));
      b->setEnabled(navigator_.ButtonEnabled(kind));
      b->setToolTip(ToQt(navigator_.ButtonHint(kind)));
      b->setAutoRaise(navigator_.Flat);
    }
    // The set of visible buttons may have changed, so the remaining ones are spread over the full
    // width again.
    Arrange();
  }
}

}  // namespace uiqt
