/*
 * Shows push buttons, speed buttons and check boxes as Qt widgets. Each constructor builds its
 * widget, connects the click and hands the widget to the base, which owns it from then on. A click
 * travels through Act to the model, and Sync carries the model's state back, so what Qt itself did
 * to the widget on a click does not last.
 */
#include "qt/ButtonViews.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "qt/Convert.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/SpeedButton.h"
#include "ui/User.h"

namespace uiqt {

// --- push button ------------------------------------------------------------------------------

TButtonView::TButtonView(ui::TButton& button, TRenderer& renderer)
    : TControlView(button, renderer), button_(button) {
  auto* w = new QPushButton;
  w->setFocusPolicy(Qt::TabFocus);
  // Enter and Escape reach the model's default and cancel buttons, not Qt's.
  w->setAutoDefault(false);
  QObject::connect(w, &QPushButton::clicked, Context(), [this] {
    if (Updating()) return;
    // The action captures the model's button and not the view, because the click may free this
    // view while the action is still running.
    ui::TButton* b = &button_;
    Act([b](ui::TUser& user) { user.Click(b); });
  });
  SetWidget(w);
}

void TButtonView::Sync(std::string_view property) {
  SyncCommon(property);
  if (property.empty() || property == "Text") static_cast<QPushButton*>(Widget())->setText(ToQt(button_.Caption()));
}

// --- speed button -----------------------------------------------------------------------------

TSpeedButtonView::TSpeedButtonView(ui::TSpeedButton& button, TRenderer& renderer)
    : TControlView(button, renderer), button_(button) {
  auto* w = new QToolButton;
  w->setFocusPolicy(Qt::NoFocus);
  w->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QObject::connect(w, &QToolButton::clicked, Context(), [this] {
    if (Updating()) return;
    ui::TSpeedButton* b = &button_;
    Act([b](ui::TUser& user) { user.Click(b); });
  });
  SetWidget(w);
}

void TSpeedButtonView::Sync(std::string_view property) {
  SyncCommon(property);
  auto* w = static_cast<QToolButton*>(Widget());
  const bool all = property.empty();
  if (all || property == "Text") w->setText(ToQt(button_.Caption()));
  if (all || property == "Flat") w->setAutoRaise(button_.Flat());
  if (all || property == "Down") {
    // Checkable comes first because Qt ignores setChecked(true) on a button that is not checkable.
    // A button with GroupIndex 0 is checkable only while Down is true; otherwise Qt would toggle
    // it on each click.
    w->setCheckable(button_.GroupIndex() > 0 || button_.Down());
    w->setChecked(button_.Down());
  }
}

// --- check box --------------------------------------------------------------------------------

TCheckBoxView::TCheckBoxView(ui::TCustomCheckBox& box, TRenderer& renderer)
    : TControlView(box, renderer), box_(box) {
  auto* w = new QCheckBox;
  // With three states Qt's own click steps through the partial one too; the refresh after the
  // click puts back the state the model chose.
  w->setTristate(true);
  w->setFocusPolicy(Qt::TabFocus);
  // Qt emits clicked for a click but not for setCheckState, so the state set in Sync does not come
  // back as input.
  QObject::connect(w, &QCheckBox::clicked, Context(), [this] {
    if (Updating()) return;
    ui::TCustomCheckBox* b = &box_;
    Act([b](ui::TUser& user) { user.Click(b); });
  });
  SetWidget(w);
}

void TCheckBoxView::Sync(std::string_view property) {
  SyncCommon(property);
  auto* w = static_cast<QCheckBox*>(Widget());
  const bool all = property.empty();
  if (all || property == "Text") w->setText(ToQt(box_.Caption()));
  if (all || property == "State") {
    switch (box_.State()) {
      case ui::cbChecked: w->setCheckState(Qt::Checked); break;
      case ui::cbGrayed: w->setCheckState(Qt::PartiallyChecked); break;
      default: w->setCheckState(Qt::Unchecked); break;
    }
  }
  // Right-to-left layout puts the box to the right of its caption, which is how left-justified
  // text is shown here.
  if (all || property == "Alignment")
    w->setLayoutDirection(box_.Alignment() == ui::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace uiqt
