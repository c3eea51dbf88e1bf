/*
 * Performs the script's user actions on the Qt widgets with simulated mouse and key events. An
 * action checks that the control is usable, finds its widget through the renderer of the form it
 * sits on, and runs its events inside Send, which activates the window first and afterwards
 * reports failures the renderer recorded. Where no suitable widget exists or the request is out of
 * range, the base class TUser takes over. Renderers of open dialogs are kept in dialogs_, so
 * DialogOpened must come before actions on a dialog's controls and DialogClosed after them.
 */
#include "host/WindowUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "qt/ControlView.h"
#include "qt/DataViews.h"
#include "qt/GridView.h"
#include "qt/Renderer.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"
#include "ui/TreeView.h"

namespace host {
namespace {

// The key a person presses for the model's key code.
Qt::Key QtKeyOf(std::uint16_t key, ui::TShiftState shift) {
  switch (key) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    case ui::VK_TAB: return (shift & ui::ssShift) ? Qt::Key_Backtab : Qt::Key_Tab;
    case ui::VK_RETURN: return Qt::Key_Return;
    case ui::VK_ESCAPE: return Qt::Key_Escape;
    case ui::VK_BACK: return Qt::Key_Backspace;
    case ui::VK_SPACE: return Qt::Key_Space;
    case ui::VK_PRIOR: return Qt::Key_PageUp;
    case ui::VK_NEXT: return Qt::Key_PageDown;
    case ui::VK_END: return Qt::Key_End;
    case ui::VK_HOME: return Qt::Key_Home;
    case ui::VK_LEFT: return Qt::Key_Left;
    case ui::VK_UP: return Qt::Key_Up;
    case ui::VK_RIGHT: return Qt::Key_Right;
    case ui::VK_DOWN: return Qt::Key_Down;
    case ui::VK_INSERT: return Qt::Key_Insert;
    case ui::VK_DELETE: return Qt::Key_Delete;
    default: break;
  }
  // The function keys are consecutive in both numberings, so the offset carries over: VK_F1 + 4
  // becomes Key_F5.
  if (key >= ui::VK_F1 && key < ui::VK_F1 + 24) return Qt::Key(Qt::Key_F1 + (key - ui::VK_F1));
  // Qt's codes for digits and capital letters are their ASCII values, so those need no table.
  return Qt::Key(key);  // digits and letters
}

Qt::KeyboardModifiers QtModifiersOf(ui::TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ui::ssShift) m |= Qt::ShiftModifier;
  if (shift & ui::ssCtrl) m |= Qt::ControlModifier;
  if (shift & ui::ssAlt) m |= Qt::AltModifier;
  return m;
}

QPoint CentreOf(const QRect& r) { return r.center(); }

}  // namespace

// A dialog has a renderer of its own, apart from the main window's, and so its own list of
// failures.
struct TWindowUser::TDialog {
  uiqt::TRenderer renderer;
  QWidget* window = nullptr;
};

// Both references are kept, so the renderer and the window must outlive this driver.
TWindowUser::TWindowUser(uiqt::TRenderer& mainRenderer, QWidget& window) : main_(mainRenderer), window_(window) {}

// Defined here because the map's unique pointers need the complete TDialog to destroy it.
TWindowUser::~TWindowUser() = default;

void TWindowUser::DialogOpened(ui::TForm& dialog) {
  auto shown = std::make_unique<TDialog>();
  shown->window = shown->renderer.Render(dialog);
  shown->window->show();
  // Held by pointer, so references handed out by RendererOf stay valid when a nested dialog adds
  // its own entry.
  dialogs_[&dialog] = std::move(shown);
}

void TWindowUser::DialogClosed(ui::TForm& dialog) {
  dialogs_.erase(&dialog);
  // Lets Qt handle events left over from the closing before the next command acts.
  QCoreApplication::processEvents();
}

// Gives null for a form that is not an open dialog, the main form included.
QWidget* TWindowUser::DialogWindow(ui::TForm& dialog) const {
  auto it = dialogs_.find(&dialog);
  return it == dialogs_.end() ? nullptr : it->second->window;
}

// A form is looked up as itself, another control through its parent form. The null test matters: a
// control without a form must not match a main renderer that has no form either. Such a control
// ends in the exception.
uiqt::TRenderer& TWindowUser::RendererOf(const ui::TControl* control) const {
  const ui::TForm* form = dynamic_cast<const ui::TForm*>(control);
  if (!form) form = control->ParentForm();
  if (form && form == main_.Form()) return main_;
  if (auto it = dialogs_.find(form); it != dialogs_.end()) return it->second->renderer;
  throw ui::EUserActionError("No window shows " + control->Name());
}

QWidget& TWindowUser::WidgetOf(const ui::TControl* control) const {
  QWidget* w = RendererOf(control).WidgetOf(control);
  if (!w) throw ui::EUserActionError("No widget shows " + control->Name());
  return *w;
}

// Keys go to the application's focus widget, which depends on an active window, so the action
// fails here if activation does not succeed in time. The focus is synchronised even when the
// window was already active.
void TWindowUser::Activate(const ui::TControl* control) {
  QWidget* top = WidgetOf(control).window();
  if (!top->isActiveWindow()) {
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top)) throw ui::EUserActionError("The window of " + control->Name() + " cannot be activated");
  }
  RendererOf(control).SyncFocus();
  QCoreApplication::processEvents();
}

// Pending events run first, so failures they cause are counted as well. With 2 failures before the
// action and 4 after it, Failures()[2], the first new one, is thrown.
void TWindowUser::Settle(uiqt::TRenderer& renderer, std::size_t failuresBefore) {
  QCoreApplication::processEvents();
  // A renderer keeps what it could not hand to the model; the script stops there as it would
  // headless.
  if (renderer.Failures().size() > failuresBefore)
    throw ui::EUserActionError(renderer.Failures()[failuresBefore]);
}

template <class F>
void TWindowUser::Send(const ui::TControl* control, F&& events) {
  // Recorded before any event goes out, so it holds even when the action fails.
  if (ui::TForm* form = control->ParentForm()) lastForm_ = form;
  uiqt::TRenderer& renderer = RendererOf(control);
  // Counted before Activate, so a failure caused by the change of window or focus belongs to this
  // action too.
  const std::size_t before = renderer.Failures().size();
  Activate(control);
  // If the events open a modal dialog, this call lasts until the dialog ends, and the commands run
  // in it make their own nested calls of Send.
  events();
  Settle(renderer, before);
}

// Moving the focus can fail, for instance when the control being left does not let go. Nothing is
// thrown here, so callers that need the focus test Focused() afterwards.
void TWindowUser::FocusWidgetOf(ui::TWinControl* control) {
  if (control->Focused()) return;
  uiqt::TControlView* view = RendererOf(control).ViewOf(control);
  QWidget* w = view ? view->FocusWidget() : nullptr;
  // A click's focus move, without the click itself (a check box would toggle).
  if (w) w->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
}

// The key clicks of QTest handle ASCII characters only. Others are sent as an explicit press and
// release that carry the character as text, with its capital as the key code: ñ (0xF1) goes out
// with key 0xD1.
void TypeKeysOn(QWidget& widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(&widget, QString(c));
    } else {
      const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Press, &widget, key, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, &widget, key, QString(c), Qt::NoModifier);
    }
  }
}

void TWindowUser::TypeOnFocus(const std::string& text) {
  // Character by character: a key may move the focus (a full edit passes it on).
  for (QChar c : QString::fromStdString(text)) {
    // Asked again for every character, so after a focus move the rest of the text lands in the
    // next widget.
    QWidget* w = QApplication::focusWidget();
    if (!w) throw ui::EUserActionError("Cannot type: no widget has the focus");
    TypeKeysOn(*w, QString(c));
  }
}

void TWindowUser::Focus(ui::TWinControl* control) {
  RequireUsable(control, "focus");
  Send(control, [&] { FocusWidgetOf(control); });
}

// Replaces the control's content, whereas TypeKeys adds to it.
void TWindowUser::TypeText(ui::TWinControl* control, const std::string& text) {
  RequireUsable(control, "type into");
  Send(control, [&] {
    FocusWidgetOf(control);
    // The focus was refused, so nothing is typed into the wrong control; Settle then throws if the
    // renderer recorded why.
    if (!control->Focused()) return;
    // With everything selected, the first character typed replaces the old text. An empty text
    // types nothing, so Backspace has to delete the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    else
      TypeOnFocus(text);
  });
}

// A null control means the active control of the active form. It is resolved before Send, which
// needs a control to find the window.
void TWindowUser::TypeKeys(ui::TWinControl* control, const std::string& text) {
  if (control) RequireUsable(control, "type into");
  ui::TWinControl* target = control;
  if (!target) {
    ui::TForm* form = ActiveForm();
    target = form ? form->ActiveControl() : nullptr;
    if (!target) throw ui::EUserActionError("Cannot type: no control has the focus");
  }
  Send(target, [&] {
    FocusWidgetOf(target);
    if (target->Focused()) TypeOnFocus(text);
  });
}

void TWindowUser::PressKey(std::uint16_t key, ui::TShiftState shift) {
  ui::TForm* form = ActiveForm();
  if (!form) throw ui::EUserActionError("Cannot press a key: no form is active");
  ui::TWinControl* focused = form->ActiveControl();
  if (!focused) return TUser::PressKey(key, shift);  // no widget to take it
  Send(focused, [&] {
    // The key goes to the widget that really has the focus, which may be an inner editor and not
    // the widget registered for the control.
    QWidget* w = QApplication::focusWidget();
    if (!w) throw ui::EUserActionError("Cannot press a key: no widget has the focus");
    QTest::keyClick(w, QtKeyOf(key, shift), QtModifiersOf(shift));
  });
}

void TWindowUser::Click(ui::TControl* control) {
  RequireUsable(control, "click");
  // Only button widgets get a real mouse click; for the others the base class acts on the model
  // directly.
  auto* button = qobject_cast<QAbstractButton*>(&WidgetOf(control));
  if (!button) return TUser::Click(control);  // a label or panel: no widget of its own takes clicks
  Send(control, [&] { QTest::mouseClick(button, Qt::LeftButton); });
}

void TWindowUser::DblClick(ui::TControl* control) {
  RequireUsable(control, "double-click");
  QWidget& w = WidgetOf(control);
  Send(control, [&] {
    // An item view receives its mouse events on the viewport, and item rectangles are in viewport
    // coordinates. The current item is hit, or the middle of the viewport when there is no current
    // item.
    if (auto* items = qobject_cast<QAbstractItemView*>(&w)) {
      const QRect at = items->visualRect(items->currentIndex());
      QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, at.isValid() ? CentreOf(at) : items->viewport()->rect().center());
    } else {
      QTest::mouseDClick(&w, Qt::LeftButton);
    }
  });
}

// The kind of widget or control decides how an item is reached: combo box, page control, list,
// then radio group. An index out of range goes to the base class before any event is sent.
void TWindowUser::Choose(ui::TControl* control, int index) {
  RequireUsable(control, "choose in");
  QWidget& w = WidgetOf(control);
  if (auto* box = qobject_cast<QComboBox*>(&w)) {
    // The casts assume that a control shown as a QComboBox is one of these two classes. A third
    // kind would need its own way to count items.
    auto* win = static_cast<ui::TWinControl*>(control);
    const int count = dynamic_cast<ui::TCustomComboBox*>(control)
                          ? static_cast<ui::TCustomComboBox*>(control)->Items().Count()
                          : int(static_cast<ui::TDBLookupComboBox*>(control)->ListItems().size());
    if (index < 0 || index >= count) return TUser::Choose(control, index);  // raises as headless
    return Send(control, [&] {
      FocusWidgetOf(win);
      if (!win->Focused()) return;
      // The list opened from the keyboard, the item reached with the arrows, Enter to take it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
      QAbstractItemView* list = box->view();
      // Without an open list the arrow keys would not reach the wanted item in it, so the action
      // stops here.
      if (!list->isVisible()) throw ui::EUserActionError("The list of " + control->Name() + " did not open");
      // Moves one row per key: from row 4 to index 1 takes three presses of Up. The guard allows
      // at most count + 1 presses, so a list that does not follow the keys cannot loop for ever.
      for (int guard = 0; guard <= count && list->currentIndex().row() != index; ++guard)
        QTest::keyClick(list, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
      QTest::keyClick(list, Qt::Key_Return);
    });
  }
  if (auto* pages = dynamic_cast<ui::TPageControl*>(control)) {
    if (index < 0 || index >= pages->PageCount() || !pages->Pages(index)->TabVisible())
      return TUser::Choose(control, index);
    auto* tabs = qobject_cast<QTabWidget*>(&w);
    // A page's index and its tab's position need not agree, so the tab is found through the page's
    // widget.
    const int tab = tabs ? tabs->indexOf(RendererOf(control).WidgetOf(pages->Pages(index))) : -1;
    if (tab < 0) return TUser::Choose(control, index);
    return Send(control, [&] {
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, CentreOf(tabs->tabBar()->tabRect(tab)));
    });
  }
  if (auto* list = qobject_cast<QListWidget*>(&w)) {
    if (index < 0 || index >= list->count()) return TUser::Choose(control, index);
    return Send(control, [&] {
      // Scrolled into view first, because the click needs a rectangle inside the viewport.
      list->scrollToItem(list->item(index));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(list->visualItemRect(list->item(index))));
    });
  }
  if (dynamic_cast<ui::TCustomRadioGroup*>(control)) {
    // Relies on the radio buttons being children of the group's widget in the order of its items,
    // as the index is applied to them directly.
    const QList<QRadioButton*> radios = w.findChildren<QRadioButton*>();
    if (index < 0 || index >= radios.size()) return TUser::Choose(control, index);
    return Send(control, [&] { QTest::mouseClick(radios[index], Qt::LeftButton); });
  }
  TUser::Choose(control, index);  // a tree: its node, through SelectNode
}

void TWindowUser::SelectNode(ui::TTreeView* tree, ui::TTreeNode* node) {
  RequireUsable(tree, "choose in");
  auto* widget = qobject_cast<QTreeWidget*>(&WidgetOf(tree));
  // A null node, or one from another tree, is left to the base class.
  if (!widget || !node || node->TreeView() != tree) return TUser::SelectNode(tree, node);
  Send(tree, [&] {
    // The widget lists the nodes in the model's order, depth first.
    QTreeWidgetItem* item = nullptr;
    // Model and widget are walked in step, and the item reached together with the wanted node is
    // its counterpart. This holds only while both list the same nodes in the same order.
    QTreeWidgetItemIterator it(widget);
    for (ui::TTreeNode* n = tree->Items().GetFirstNode(); n && *it; n = n->GetNext(), ++it)
      if (n == node) item = *it;
    if (!item) throw ui::EUserActionError("The tree " + tree->Name() + " does not show the node " + node->Text());
    // Scrolling also expands collapsed parents, without which the item would have no rectangle to
    // click.
    widget->scrollToItem(item);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, CentreOf(widget->visualItemRect(item)));
  });
}

void TWindowUser::Tick(ui::TCustomCheckBox* box, bool ticked) {
  RequireUsable(box, "tick");
  auto* widget = qobject_cast<QAbstractButton*>(&WidgetOf(box));
  if (!widget) return TUser::Tick(box, ticked);
  Send(box, [&] {
    FocusWidgetOf(box);
    // If the previous control kept the focus, the box must stay as it is.
    if (!box->Focused()) return;
    // Greyed needs two clicks to become ticked; a click that changes nothing stops.
    for (int k = 0; k < 3 && box->Checked() != ticked; ++k) {
      // The full state is compared, not Checked(): going from greyed to unticked is progress
      // although Checked() stays false.
      const ui::TCheckBoxState before = box->State();
      QTest::mouseClick(widget, Qt::LeftButton);
      if (box->State() == before) return;
    }
  });
}

void TWindowUser::GridCell(ui::TDBGrid* grid, int row, const std::string& fieldName, const std::string& text) {
  RequireUsable(grid, "type into");
  // The name is resolved first, because both the click and the check after it work with the
  // column's number.
  const int column = GridColumnIndex(grid, fieldName);
  if (row < 0 || row >= grid->RowCount()) return TUser::GridCell(grid, row, fieldName, text);  // raises
  auto* table = qobject_cast<QTableView*>(&WidgetOf(grid));
  if (!table) return TUser::GridCell(grid, row, fieldName, text);
  Send(grid, [&] {
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    // The click makes the cell current, as a person would before typing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CentreOf(table->visualRect(cell)));
    // The grid may refuse to leave its old cell. Typing now would change the wrong one, so the
    // action ends and Settle throws if a failure was recorded.
    if (grid->Row() != row || grid->SelectedIndex() != column) return;
    if (text.empty())
      QTest::keyClick(table, Qt::Key_Backspace);
    else
      TypeOnFocus(text);
  });
}

void TWindowUser::GridColumn(ui::TDBGrid* grid, const std::string& fieldName) {
  RequireUsable(grid, "move in");
  const int column = GridColumnIndex(grid, fieldName);
  auto* table = qobject_cast<QTableView*>(&WidgetOf(grid));
  // Without a current row there is no cell to click, so the base class moves the column.
  if (!table || grid->Row() < 0) return TUser::GridColumn(grid, fieldName);
  // A click on the current row's cell: the row stays, the column moves.
  Send(grid, [&] {
    const QModelIndex cell = table->model()->index(grid->Row(), column);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CentreOf(table->visualRect(cell)));
  });
}

void TWindowUser::GridRow(ui::TDBGrid* grid, int row) {
  RequireUsable(grid, "move in");
  auto* table = qobject_cast<QTableView*>(&WidgetOf(grid));
  if (!table || row < 0 || row >= grid->RowCount()) return TUser::GridRow(grid, row);
  Send(grid, [&] {
    // Clicks in the column already selected, so only the row changes.
    const QModelIndex cell = table->model()->index(row, grid->SelectedIndex());
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CentreOf(table->visualRect(cell)));
  });
}

void TWindowUser::EditButton(ui::TDBGrid* grid, int row, const std::string& fieldName) {
  RequireUsable(grid, "click in");
  const int column = GridColumnIndex(grid, fieldName);
  auto* view = dynamic_cast<uiqt::TDBGridView*>(RendererOf(grid).ViewOf(grid));
  // A real click needs an ellipsis column and a row within the grid; everything else goes to the
  // base class.
  if (!view || grid->Columns().Items(column)->ButtonStyle() != ui::cbsEllipsis || row < 0 || row >= grid->RowCount())
    return TUser::EditButton(grid, row, fieldName);
  Send(grid, [&] {
    QTableView* table = view->Table();
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    // Takes two clicks: this one makes the cell current, and only then is the button's rectangle
    // asked for, since CellButtonRect takes no cell and the answer must be for this one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CentreOf(table->visualRect(cell)));
    if (grid->SelectedIndex() == column)
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CentreOf(view->CellButtonRect()));
  });
}

void TWindowUser::NavButton(ui::TDBNavigator* navigator, ui::TNavigateBtn button) {
  RequireUsable(navigator, "press");
  auto* view = dynamic_cast<uiqt::TDBNavigatorView*>(RendererOf(navigator).ViewOf(navigator));
  QToolButton* widget = view ? view->Button(button) : nullptr;
  // Qt ignores a click on a disabled button without a word, so these cases are sorted out before
  // any event is sent.
  if (!widget || !navigator->VisibleButtons().Contains(button) || !navigator->ButtonEnabled(button))
    return TUser::NavButton(navigator, button);  // raises as headless when it cannot be pressed
  Send(navigator, [&] { QTest::mouseClick(widget, Qt::LeftButton); });
}

}  // namespace host
