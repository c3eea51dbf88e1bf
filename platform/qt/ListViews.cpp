/*
 * Shows the model's combo boxes, list boxes and radio groups as Qt widgets and passes the person's
 * choices back to them. State flows two ways: Sync copies the named model property into the widget
 * (an empty name means everything), and Qt's signals and keys go through Act to the model. The
 * signal handlers return early while Updating() holds, so that a widget filled by Sync does not
 * report that as a choice. Items are synced before the chosen index, because filling a widget
 * again loses its current row.
 */
#include "qt/ListViews.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/ComboBox.h"
#include "ui/ListBox.h"
#include "ui/RadioGroup.h"
#include "ui/User.h"

namespace uiqt {
namespace {

// Opening and closing the list are the model's drop-down and close-up.
class TComboWidget : public QComboBox {
 public:
  // Runs with true before Qt opens the list, so that items filled by the model's drop-down handler
  // can be in the box when it shows, and with false after the list has closed.
  std::function<void(bool open)> dropped;
  void showPopup() override {
    if (dropped) dropped(true);
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (dropped) dropped(false);
  }
};

}  // namespace

QStringList ToQt(const ui::TControlStrings& items) {
  QStringList list;
  for (int k = 0; k < items.Count(); ++k) list << ToQt(items[k]);
  return list;
}

// --- combo box --------------------------------------------------------------------------------

TComboBoxView::TComboBoxView(ui::TCustomComboBox& combo, TRenderer& renderer)
    : TControlView(combo, renderer), combo_(combo) {
  auto* w = new TComboWidget;
  box_ = w;
  box_->setFocusPolicy(Qt::StrongFocus);
  box_->setInsertPolicy(QComboBox::NoInsert);
  // The comparison with DroppedDown() ends the round trip: when the model closes the list itself,
  // Sync calls hidePopup, which reports false here, and the model is already closed, so nothing is
  // sent a second time.
  w->dropped = [this](bool open) {
    if (Updating() || open == combo_.DroppedDown()) return;
    // The action captures the control and not this view, so running it touches nothing of the
    // view.
    ui::TCustomComboBox* c = &combo_;
    Act([c, open](ui::TUser&) { c->SetDroppedDown(open); });
  };
  // Qt emits activated for a choice made by the person, even of the item already current, and not
  // for setCurrentIndex.
  QObject::connect(box_, &QComboBox::activated, Context(), [this](int index) {
    if (Updating()) return;
    ui::TCustomComboBox* c = &combo_;
    Act([c, index](ui::TUser& user) { user.Choose(c, index); });
  });
  input_.control = &combo;
  input_.act = [this](const std::function<void(ui::TUser&)>& a) { Act(a); };
  // Only a selection of the whole text is carried to the model; with part of it selected the
  // model's selection is left as it is.
  input_.pushSelection = [this] {
    if (QLineEdit* e = box_->lineEdit(); e && e->hasSelectedText() && e->selectedText() == e->text())
      combo_.SelectAll();
  };
  SetWidget(box_);
  ApplyStyle();
}

// Makes the box editable or a pure list. setEditable creates or deletes the line edit, so each
// real change must give input_ the new pointer (null for a pure list) and hook up the new field.
// The early return keeps the text and cursor of an existing field and stops the signal from being
// connected twice.
void TComboBoxView::ApplyStyle() {
  const bool editable = combo_.Style() == ui::csDropDown || combo_.Style() == ui::csSimple;
  if (box_->isEditable() == editable) return;
  box_->setEditable(editable);
  input_.line = box_->lineEdit();
  if (QLineEdit* e = box_->lineEdit()) {
    // Text moved by dragging would not come as the key and input-method events that HandleEvent
    // gives to input_.
    e->setDragEnabled(false);
    e->setAcceptDrops(false);
    Watch(e);
    // textEdited comes from the person's editing, not from setEditText. When the model already
    // holds the same text, as after a key it handled itself, there is nothing to report.
    QObject::connect(e, &QLineEdit::textEdited, Context(), [this, e] {
      if (!Updating() && FromQt(e->text()) != combo_.Text()) input_.Edited();
    });
  }
}

void TComboBoxView::ApplyColor() {
  QPalette p = box_->palette();
  p.setColor(QPalette::Base, ToQColor(combo_.Color()));
  box_->setPalette(p);
}

// Compares the texts first and leaves the box alone when they are equal, since clear() also drops
// the current index and the edited text. Sync calls ShowChoice afterwards to put those back.
void TComboBoxView::ShowItems() {
  const QStringList items = ToQt(combo_.Items());
  QStringList shown;
  for (int k = 0; k < box_->count(); ++k) shown << box_->itemText(k);
  if (shown == items) return;
  box_->clear();
  box_->addItems(items);
}

// The index goes first because setCurrentIndex overwrites the edit text. With ItemIndex -1 and
// Text "abc", the first line empties the field and the second writes "abc". Text that already
// matches is not set again, which would move the cursor.
void TComboBoxView::ShowChoice() {
  box_->setCurrentIndex(combo_.ItemIndex());
  if (box_->isEditable() && box_->currentText() != ToQt(combo_.Text())) box_->setEditText(ToQt(combo_.Text()));
}

// The order matters: ApplyStyle decides whether there is a line edit, ShowItems fills the list,
// and only then can ShowChoice set the index and text in them.
void TComboBoxView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Style") ApplyStyle();
  if (all || property == "Items") ShowItems();
  if (all || property == "Items" || property == "ItemIndex" || property == "Text" || property == "Style")
    ShowChoice();
  // A count of 0 or less still shows one row.
  if (all || property == "DropDownCount") box_->setMaxVisibleItems(std::max(1, combo_.DropDownCount()));
  // Only closing is carried from the model to Qt; a model that turns DroppedDown on does not open
  // the list here.
  if (property == "DroppedDown" && !combo_.DroppedDown() && box_->view()->isVisible()) box_->hidePopup();
}

// Offers a key to RouteKey first, and what it does not take goes to the text input or, in a pure
// list, to the model's search by letter. Other keys, such as the arrows, go on to the base class.
bool TComboBoxView::HandleEvent(QObject* target, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && target == box_->lineEdit()) {
    ShowPopupMenu(event);
    return true;
  }
  if (event->type() == QEvent::KeyPress && RouteKey(event)) return true;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
    if (box_->isEditable() && target == box_->lineEdit()) return input_.Handle(event);
    if (!box_->isEditable() && event->type() == QEvent::KeyPress) {
      // In a pure list a letter picks the next item that begins with it, in the model.
      auto* key = static_cast<QKeyEvent*>(event);
      // Enter, Escape and Backspace can carry text too, but it is not printable, so they pass by.
      // Letters held with Control or Meta are commands and not typing.
      if (!key->text().isEmpty() && key->text()[0].isPrint() &&
          !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        ui::TCustomComboBox* c = &combo_;
        const std::string typed = FromQt(key->text());
        Act([c, typed](ui::TUser& user) { user.TypeKeys(c, typed); });
        return true;
      }
    }
  }
  return TControlView::HandleEvent(target, event);
}

// --- list box ---------------------------------------------------------------------------------

TListBoxView::TListBoxView(ui::TListBox& list, TRenderer& renderer) : TControlView(list, renderer), list_(list) {
  widget_ = new QListWidget;
  widget_->setFocusPolicy(Qt::StrongFocus);
  widget_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The row is read before Act, because the model's answer may make the items again and delete
  // this one.
  QObject::connect(widget_, &QListWidget::itemClicked, Context(), [this](QListWidgetItem* item) {
    if (Updating()) return;
    const int row = widget_->row(item);
    ui::TListBox* l = &list_;
    Act([l, row](ui::TUser& user) { user.Choose(l, row); });
  });
  // The first click of the pair has already chosen the row through itemClicked, so only the
  // double-click is sent.
  QObject::connect(widget_, &QListWidget::itemDoubleClicked, Context(), [this](QListWidgetItem*) {
    if (Updating()) return;
    ui::TListBox* l = &list_;
    Act([l](ui::TUser& user) { user.DblClick(l); });
  });
  SetWidget(widget_);
  // The mouse events of a Qt item view arrive at its viewport and not at the widget itself, so
  // both are watched.
  Watch(widget_->viewport());
}

void TListBoxView::ApplyColor() {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Base, ToQColor(list_.Color()));
  widget_->setPalette(p);
}

void TListBoxView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Items") {
    // Items are made again only when they changed: a click's item may still be in use.
    const QStringList items = ToQt(list_.Items());
    QStringList shown;
    for (int k = 0; k < widget_->count(); ++k) shown << widget_->item(k)->text();
    if (shown != items) {
      widget_->clear();
      widget_->addItems(items);
    }
  }
  // Follows the items because clear() drops the current row. For index -1 the selection is cleared
  // and setCurrentRow(-1) leaves no current item either.
  if (all || property == "Items" || property == "ItemIndex") {
    const int index = list_.ItemIndex();
    if (index < 0)
      widget_->clearSelection();
    widget_->setCurrentRow(index);
  }
}

// Works out the target row from the model's index, not from Qt's current row, and leaves the
// choosing to the model. With 5 items and row 2 chosen, Page Down gives min(4, 12) = 4; with none
// chosen (-1), Down gives 0.
bool TListBoxView::HandleEvent(QObject* target, QEvent* event) {
  if (event->type() == QEvent::KeyPress && target == widget_) {
    if (RouteKey(event)) return true;
    // Moving through the list with the keys chooses, as clicking does.
    const int count = list_.Items().Count();
    const int at = list_.ItemIndex();
    // -2 means "not a moving key". It cannot be -1, which End and Down give in an empty list.
    int to = -2;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up: to = std::max(0, at - 1); break;
      case Qt::Key_Down: to = std::min(count - 1, at + 1); break;
      case Qt::Key_Home: to = 0; break;
      case Qt::Key_End: to = count - 1; break;
      case Qt::Key_PageUp: to = std::max(0, at - 10); break;
      case Qt::Key_PageDown: to = std::min(count - 1, at + 10); break;
      default: break;
    }
    if (to == -2) return false;
    // Keeps an empty list's -1 or 0 from being sent as a choice, and sends nothing when the row
    // stays the same.
    if (to >= 0 && to < count && to != at) {
      ui::TListBox* l = &list_;
      Act([l, to](ui::TUser& user) { user.Choose(l, to); });
    }
    // The key is taken even when nothing was chosen, so that Qt does not move its own current row
    // away from the model's.
    return true;
  }
  return TControlView::HandleEvent(target, event);
}

// --- radio group ------------------------------------------------------------------------------

TRadioGroupView::TRadioGroupView(ui::TCustomRadioGroup& group, TRenderer& renderer)
    : TControlView(group, renderer), group_(group) {
  auto* box = new QGroupBox;
  box->setFocusPolicy(Qt::NoFocus);
  buttons_ = new QButtonGroup(box);
  // idClicked is emitted for clicks and not for setChecked, and its id is the item index given in
  // BuildItems.
  QObject::connect(buttons_, &QButtonGroup::idClicked, Context(), [this](int index) {
    if (Updating()) return;
    ui::TCustomRadioGroup* g = &group_;
    Act([g, index](ui::TUser& user) { user.Choose(g, index); });
  });
  SetWidget(box);
}

// Gives the chosen button, else the first one, else the frame when there are no buttons.
QWidget* TRadioGroupView::FocusWidget() const {
  const int index = group_.ItemIndex();
  if (index >= 0 && index < int(radios_.size()) && radios_[index]) return radios_[index];
  return radios_.empty() ? Widget() : radios_.front().data();
}

void TRadioGroupView::BuildItems() {
  // The buttons are made again only when the items changed: the one clicked may be in use.
  const QStringList texts = ToQt(group_.Items());
  QStringList shown;
  // A button deleted elsewhere leaves a null pointer here and adds no text. The size is compared
  // as well, so that 3 entries with one null do not pass for 2 matching items.
  for (const auto& r : radios_)
    if (r) shown << r->text();
  if (shown == texts && int(radios_.size()) == texts.size()) return;
  for (auto& r : radios_) delete r.data();
  radios_.clear();
  const ui::TControlStrings& items = group_.Items();
  for (int k = 0; k < items.Count(); ++k) {
    auto* r = new QRadioButton(ToQt(items[k]), Widget());
    // The mouse does not move Qt's focus: the click reaches the model, which moves it.
    r->setFocusPolicy(Qt::TabFocus);
    // The item index is the button's id, which idClicked hands back as the choice.
    buttons_->addButton(r, k);
    Watch(r);
    // A child added to a parent that is already visible stays hidden until it is shown.
    r->show();
    radios_.emplace_back(r);
  }
  Arrange();
}

// Fills the columns from top to bottom, with the row count rounded up. For 5 items in 2 columns,
// rows = (5 + 1) / 2 = 3, so item 3 goes to column 1, row 0. In a frame 212 wide the margins leave
// 200, or 100 for each column. The row height is at least 1, and a button is at most 24 high.
void TRadioGroupView::Arrange() {
  const int n = int(radios_.size());
  if (n == 0) return;
  const int columns = std::max(1, group_.Columns());
  const int rows = (n + columns - 1) / columns;
  const QRect client = Widget()->rect().adjusted(8, 16, -4, -4);
  const int w = client.width() / columns;
  const int h = std::max(1, client.height() / rows);
  for (int k = 0; k < n; ++k)
    if (radios_[k]) {
      const int col = k / rows, row = k % rows;
      radios_[k]->setGeometry(client.left() + col * w, client.top() + row * h, w, std::min(h, 24));
    }
}

void TRadioGroupView::ShowChoice() {
  const int index = group_.ItemIndex();
  // An exclusive group cannot show "none"; it is made so for the moment.
  buttons_->setExclusive(false);
  for (int k = 0; k < int(radios_.size()); ++k)
    if (radios_[k]) radios_[k]->setChecked(k == index);
  buttons_->setExclusive(true);
}

bool TRadioGroupView::HandleEvent(QObject* target, QEvent* event) {
  // The buttons are in no layout, so a new frame size must place them again.
  if (target == Widget() && event->type() == QEvent::Resize) Arrange();
  return TControlView::HandleEvent(target, event);
}

void TRadioGroupView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Text") static_cast<QGroupBox*>(Widget())->setTitle(ToQt(group_.Caption()));
  // The buttons must exist before ShowChoice can check one of them, also when both come from the
  // same "Items" change.
  if (all || property == "Items") BuildItems();
  if (property == "Columns") Arrange();
  if (all || property == "Items" || property == "ItemIndex") ShowChoice();
}

}  // namespace uiqt
