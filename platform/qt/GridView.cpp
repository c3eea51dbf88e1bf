/*
 * Shows a model grid in a QTableView and turns what the person does into calls on the model. State
 * flows one way: the model reports a changed property, and Sync reads the matching parts of the
 * grid into the table. Input flows the other way: HandleEvent takes mouse and key events before Qt
 * does, passes them on through Act, and the table follows when the model reports the result. The
 * selected cell's button is only painted, so its clicks are found by comparing positions.
 */
#include "qt/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include "db/Field.h"
#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/DBGrid.h"
#include "ui/User.h"

namespace uiqt {
namespace {

enum class TCellButton { None, Ellipsis, PickList };

// The style decides before the list does: cbsEllipsis gives an ellipsis even if the column has
// picks, and cbsAuto gives a list button only if it has some. A column out of range gives None, so
// callers can pass SelectedIndex unchecked.
TCellButton ButtonOf(const ui::TDBGrid& grid, int column) {
  if (column < 0 || column >= grid.Columns().Count()) return TCellButton::None;
  const ui::TColumn* c = grid.Columns().Items(column);
  if (c->ButtonStyle() == ui::cbsEllipsis) return TCellButton::Ellipsis;
  if (c->ButtonStyle() == ui::cbsAuto && c->PickList().Count() > 0) return TCellButton::PickList;
  return TCellButton::None;
}

// A strip at the cell's right edge, as wide as the cell is high but at most half its width.
// QRect::right() is left + width - 1, hence the + 1: a cell at x 0, 100 wide and 20 high, gives w
// = 20 and a button over x 80 to 99. At 30 wide, w is 15.
QRect ButtonIn(const QRect& cell) {
  const int w = std::min(cell.height(), cell.width() / 2);
  return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

// Draws the selected cell's button over the cell.
class TCellButtonDelegate : public QStyledItemDelegate {
 public:
  TCellButtonDelegate(ui::TDBGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    // Compared with the model's row and column, not with Qt's selection. The button's place comes
    // from ButtonIn, as in CellButtonRect, so the drawn button and the clickable area agree.
    if (index.row() != grid_.Row() || index.column() != grid_.SelectedIndex()) return;
    const TCellButton button = ButtonOf(grid_, index.column());
    if (button == TCellButton::None) return;
    QStyleOptionButton b;
    b.rect = ButtonIn(option.rect);
    b.text = button == TCellButton::Ellipsis ? QStringLiteral("…") : QStringLiteral("▾");
    b.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &b, painter);
  }

 private:
  ui::TDBGrid& grid_;
};

// Carriage returns go first so that a CR LF pair gives one space, not two: "a\r\nb" becomes "a b".
// A lone carriage return simply disappears.
std::string OneLine(QString text) {
  text.remove('\r');
  text.replace('\n', ' ');
  return FromQt(text);
}

}  // namespace

TDBGridView::TDBGridView(ui::TDBGrid& grid, TRenderer& renderer) : TControlView(grid, renderer), grid_(grid) {
  table_ = new QTableView;
  table_->setFocusPolicy(Qt::StrongFocus);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  // Lets the model's row height apply even where it is below the style's own minimum; the same is
  // done for column widths below.
  table_->verticalHeader()->setMinimumSectionSize(1);
  // Titles drawn as the stored widths expect: 2 px before the text, clipped at the section's end,
  // and the current column's title not made bold (wider).
  table_->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0px 0px 0px 2px; }"));
  table_->horizontalHeader()->setHighlightSections(false);
  table_->horizontalHeader()->setMinimumSectionSize(1);
  table_->verticalHeader()->setDefaultSectionSize(grid.DefaultRowHeight());
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The table is the parent of both the table model and the delegate, so Qt deletes them with it.
  model_ = new TGridTableModel(grid, table_);
  table_->setModel(model_);
  table_->setItemDelegate(new TCellButtonDelegate(grid, table_));
  // Reports a column dragged wider or narrower. ShowColumns also causes this signal while it
  // copies widths from the model; Updating() keeps those from being sent back as the person's.
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, Context(), [this](int column, int, int width) {
    if (Updating() || column >= grid_.Columns().Count()) return;
    ui::TColumn* c = grid_.Columns().Items(column);
    Act([c, width](ui::TUser&) { c->SetWidth(width); });
  });
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, Context(), [this](int column) {
    if (Updating() || column >= grid_.Columns().Count() || !grid_.Options().Contains(ui::dgTitleClick)) return;
    ui::TDBGrid* g = &grid_;
    Act([g, column](ui::TUser&) {
      if (g->OnTitleClick) g->OnTitleClick(g, g->Columns().Items(column));
    });
  });
  SetWidget(table_);
  // Mouse and paint events of a scroll area arrive at its viewport, while keys arrive at the
  // table, so both have to be watched.
  Watch(table_->viewport());
}

TDBGridView::~TDBGridView() = default;

void TDBGridView::SetCellColor(TGridTableModel::TCellColor cellColor) {
  model_->SetCellColor(std::move(cellColor));
  // Cells already on the screen take the new colours only when the table is read again.
  model_->Refresh();
}

QWidget* TDBGridView::FocusWidget() const { return table_; }

void TDBGridView::ShowOptions() {
  const ui::TDBGridOptions o = grid_.Options();
  table_->horizontalHeader()->setVisible(o.Contains(ui::dgTitles));
  table_->verticalHeader()->setVisible(o.Contains(ui::dgIndicator));
  // QTableView has one switch for its grid lines, so either option alone shows both the column and
  // the row lines.
  table_->setShowGrid(o.Contains(ui::dgColLines) || o.Contains(ui::dgRowLines));
  table_->setSelectionBehavior(o.Contains(ui::dgRowSelect) ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectItems);
  table_->horizontalHeader()->setSectionResizeMode(o.Contains(ui::dgColumnResize) ? QHeaderView::Interactive
                                                                                  : QHeaderView::Fixed);
}

void TDBGridView::ShowColumns() {
  for (int k = 0; k < grid_.Columns().Count(); ++k) {
    const ui::TColumn* c = grid_.Columns().Items(k);
    table_->setColumnHidden(k, !c->Visible());
    // Setting only widths that differ avoids needless resize signals. A hidden column is skipped
    // and gets its width when it becomes visible again.
    if (c->Visible() && table_->columnWidth(k) != c->Width()) table_->setColumnWidth(k, c->Width());
  }
}

void TDBGridView::ShowCurrent() {
  const QModelIndex at = model_->index(grid_.Row(), grid_.SelectedIndex());
  // With no rows or no selected column the index is invalid, and nothing may stay marked.
  if (!at.isValid()) {
    table_->selectionModel()->clearSelection();
    return;
  }
  const auto flags = QItemSelectionModel::ClearAndSelect |
                     (grid_.Options().Contains(ui::dgRowSelect) ? QItemSelectionModel::Rows
                                                                : QItemSelectionModel::NoUpdate);
  table_->selectionModel()->setCurrentIndex(at, flags);
  table_->scrollTo(at);
  // The delegate paints the button where the model's selection is, so the cell that had it before
  // must be painted again too.
  table_->viewport()->update();
}

void TDBGridView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Options") ShowOptions();
  if (all || property == "Rows" || property == "State" || property == "Columns" || property == "Color" ||
      property == "EditText")
    model_->Refresh();
  if (all || property == "Rows")
    table_->verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
  // This has to follow model_->Refresh(): the header can hide or size only the columns the table
  // model already reports.
  if (all || property == "Columns") ShowColumns();
  if (all || property == "Rows" || property == "State" || property == "Columns" || property == "SelectedIndex")
    ShowCurrent();
}

QRect TDBGridView::CellButtonRect() const {
  if (ButtonOf(grid_, grid_.SelectedIndex()) == TCellButton::None) return {};
  const QModelIndex at = model_->index(grid_.Row(), grid_.SelectedIndex());
  if (!at.isValid()) return {};
  return ButtonIn(table_->visualRect(at));
}

// Offers the column's picks as a menu below the cell. Each action carries its index, so equal
// texts stay distinct and the text stored is the model's own, not one converted back from Qt.
void TDBGridView::PickFromList() {
  const int column = grid_.SelectedIndex();
  const rtl::TStringList& picks = grid_.Columns().Items(column)->PickList();
  QMenu menu(table_);
  for (int k = 0; k < picks.Count(); ++k) menu.addAction(ToQt(picks[k]))->setData(k);
  const QRect r = CellButtonRect();
  QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(r.bottomLeft()));
  // Closing the menu without a choice changes nothing.
  if (!chosen) return;
  const std::string text = picks[chosen->data().toInt()];
  ui::TDBGrid* g = &grid_;
  Act([g, column, text](ui::TUser&) {
    // The menu runs its own event loop, so the selection may have moved meanwhile; the text must
    // not end up in another column.
    if (g->SelectedIndex() == column) g->SetEditText(text);
  });
}

// Returns true on every path, so QTableView never selects or edits by itself. The marked cell
// moves only when the model's change comes back through ShowCurrent.
bool TDBGridView::HandleMouse(QEvent* event) {
  auto* m = static_cast<QMouseEvent*>(event);
  const QPoint at = m->position().toPoint();
  const QModelIndex cell = table_->indexAt(at);
  ui::TDBGrid* g = &grid_;
  // The cell is not passed along because the press that began the double click has already gone
  // through the cell handling below.
  if (event->type() == QEvent::MouseButtonDblClick) {
    Act([g](ui::TUser& user) { user.DblClick(g); });
    return true;
  }
  if (event->type() != QEvent::MouseButtonPress || m->button() != Qt::LeftButton) return true;
  if (!cell.isValid()) {
    Act([g](ui::TUser& user) { user.Focus(g); });
    return true;
  }
  const int row = cell.row(), column = cell.column();
  // The button works only on the cell that is already selected. The first press on another cell
  // just selects it, even at the spot where its button will then appear.
  if (CellButtonRect().contains(at) && row == grid_.Row() && column == grid_.SelectedIndex()) {
    if (ButtonOf(grid_, column) == TCellButton::Ellipsis) {
      const std::string field = grid_.Columns().Items(column)->FieldName();
      Act([g, row, field](ui::TUser& user) { user.EditButton(g, row, field); });
    } else {
      PickFromList();
    }
    return true;
  }
  Act([g, row, column](ui::TUser& user) {
    user.Focus(g);
    // The model may leave the focus where it was; in that case the grid's selection must not move
    // either.
    if (g->Focused()) g->ClickCell(row, column);
  });
  return true;
}

// Tries the most specific meaning first: keys RouteKey takes, paste, navigation and editing keys,
// then printable text. Returning false leaves the key to Qt.
bool TDBGridView::HandleKey(QEvent* event) {
  if (RouteKey(event)) return true;
  auto* key = static_cast<QKeyEvent*>(event);
  ui::TDBGrid* g = &grid_;
  const ui::TShiftState shift = ToShiftState(key->modifiers());
  if (key == QKeySequence::Paste) {
    // Pasted text goes in as if typed, so it is made one line first; otherwise its line breaks
    // would be typed too.
    const std::string typed = OneLine(QGuiApplication::clipboard()->text());
    if (!typed.empty()) Act([g, typed](ui::TUser& user) { user.TypeKeys(g, typed); });
    return true;
  }
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Insert: {
      // Taken from Qt even though QTableView knows these keys: it would move its own current cell
      // apart from the model's.
      const std::uint16_t vk = ToVirtualKey(key->key());
      Act([vk, shift](ui::TUser& user) { user.PressKey(vk, shift); });
      return true;
    }
    case Qt::Key_Backspace:
      // Sent here as a typed character because the isPrint test below would reject it.
      Act([g](ui::TUser& user) { user.TypeKeys(g, "\b"); });
      return true;
    default:
      break;
  }
  // With Ctrl or Meta held, the key is a shortcut and not text, even if Qt supplies a character
  // for it.
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.isEmpty() || !text[0].isPrint()) return false;
  const std::string typed = FromQt(text);
  Act([g, typed](ui::TUser& user) { user.TypeKeys(g, typed); });
  return true;
}

void TDBGridView::CalculateShownRows() {
  const int rows = grid_.RowCount();
  if (rows == 0) return;
  // rowAt gives -1 where no row lies. At the bottom this means the rows end above the viewport's
  // edge: with 10 rows of 20 px in a 300 px viewport, rowAt(299) is -1 and last becomes 9.
  const int first = std::max(0, table_->rowAt(0));
  int last = table_->rowAt(table_->viewport()->height() - 1);
  if (last < 0) last = rows - 1;
  grid_.CalculateRows(first, last);
}

bool TDBGridView::HandleEvent(QObject* target, QEvent* event) {
  switch (event->type()) {
    // The filter sees the event before the table paints, so the rows are calculated by the time
    // their cells are read. The event then goes on and the painting happens as usual.
    case QEvent::Paint:
      // Once per change, not per paint: the dataset keeps what it computed for each row.
      if (target == table_->viewport()) CalculateShownRows();
      break;
    case QEvent::KeyPress:
      if (target == table_) return HandleKey(event);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (target == table_->viewport()) return HandleMouse(event);
      break;
    default:
      break;
  }
  return TControlView::HandleEvent(target, event);
}

}  // namespace uiqt
