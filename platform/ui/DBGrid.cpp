/*
 * Shows a dataset as rows and columns and edits one cell at a time. Dataset notifications arrive
 * through the link's hooks, reload the cell text and tell the renderer by Changed. Typing first
 * puts the dataset into edit, then collects in editText_ with pending_ set; CommitEditor writes it
 * to the selected column's field. Moving to another cell by key or click, pressing Enter and
 * leaving the grid commit first, so a refused value raises before the move. Rows count from 0 here
 * and from 1 in the dataset.
 */
#include "ui/DBGrid.h"

#include <algorithm>

#include "db/DataSet.h"
#include "db/Field.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Dialogs.h"
#include "ui/detail/Utf8.h"

namespace ui {

using rtl::Is;

TDBGrid::TDBGrid(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
  link_.hooks.active = [this] { DataChange(); };
  link_.hooks.dataChange = [this] { DataChange(); };
  link_.hooks.record = [this](db::TField* f) {
    // Text being typed survives writes to the field, including the one CommitEditor makes while
    // pending_ is still set; CommitEditor reloads the cell itself afterwards.
    if (f == SelectedField() && !pending_) ResetEditor();
    Changed("Rows");
  };
  link_.hooks.editing = [this] { Changed("State"); };
  link_.hooks.updateData = [this] { CommitEditor(); };
}

TDBGrid::~TDBGrid() { link_.Detach(); }

void TDBGrid::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  DataChange();
}

void TDBGrid::ColumnsChanged() {
  // With index 4 and three columns left, the selection moves to 2. With no columns it is 0, which
  // is out of range too, so users of the index still test it against Count.
  if (selectedIndex_ >= columns_.Count()) selectedIndex_ = std::max(0, columns_.Count() - 1);
  Changed("Columns");
}

// The columns are rebuilt first because ResetEditor finds the field through them.
void TDBGrid::DataChange() {
  columns_.RebuildDefault();
  ResetEditor();
  Changed("Rows");
}

// Drops typed text and reloads the field's. replaceOnType_ makes the next typed character replace
// the whole text instead of extending it.
void TDBGrid::ResetEditor() {
  pending_ = false;
  replaceOnType_ = true;
  db::TField* f = SelectedField();
  editText_ = f ? f->Text() : std::string();
  Changed("EditText");
}

void TDBGrid::SetOptions(TDBGridOptions options) {
  options_ = options;
  Changed("Options");
}

void TDBGrid::SetReadOnly(bool v) {
  readOnly_ = v;
  Changed("ReadOnly");
}

// Selects without writing pending text and without the column events; SelectColumn does both.
void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= columns_.Count() || index == selectedIndex_) return;
  selectedIndex_ = index;
  ResetEditor();
  Changed("SelectedIndex");
}

db::TField* TDBGrid::SelectedField() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= columns_.Count()) return nullptr;
  return columns_.Items(selectedIndex_)->Field();
}

// The null test matters because a column without a field would otherwise match a null argument.
void TDBGrid::SetSelectedField(db::TField* field) {
  for (int k = 0; k < columns_.Count(); ++k)
    if (field && columns_.Items(k)->Field() == field) return SetSelectedIndex(k);
}

// A row being inserted is counted on top of the records: 10 records give 11 rows during an insert.
int TDBGrid::RowCount() const {
  db::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return 0;
  return ds->RecordCount() + (ds->State() == db::dsInsert ? 1 : 0);
}

// Record 3 is row 2; -1 means there is no current row.
int TDBGrid::Row() const {
  db::TDataSet* ds = DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return -1;
  return ds->RecNo() > 0 ? ds->RecNo() - 1 : 0;
}

std::string TDBGrid::CellText(int row, int column) const {
  if (column < 0 || column >= columns_.Count()) return {};
  db::TField* f = columns_.Items(column)->Field();
  db::TDataSet* ds = DataSet();
  if (!f || !ds) return {};
  // The current row is read through the field itself, and its selected cell shows text not yet
  // written. Other rows are asked for by record number.
  if (row == Row()) {
    if (column == selectedIndex_ && pending_) return editText_;
    return f->DisplayText();
  }
  return ds->RowDisplayText(row + 1, f);
}

void TDBGrid::SetDefaultRowHeight(int height) {
  // At least 1, because VisibleRowCount divides by it.
  rowHeight_ = std::max(1, height);
  Changed("Rows");
}

// Height 120 with rows of 20 and titles gives (120 - 4 - 20) / 20 = 4 whole rows. The minimum of 1
// keeps paging moving in a tiny grid.
int TDBGrid::VisibleRowCount() const {
  const int titles = options_.Contains(dgTitles) ? rowHeight_ : 0;
  const int border = 4;
  return std::max(1, (Height() - border - titles) / rowHeight_);
}

// Scrolls just far enough to show the current row, and remembers the result although it is const.
// With 4 visible of 10 rows, top 0 and current 6, the top becomes 3, showing rows 3 to 6. The
// clamp pulls the top back when rows have gone; its inner max keeps the upper bound from falling
// below 0.
int TDBGrid::TopRow() const {
  const int rows = RowCount(), visible = VisibleRowCount(), current = Row();
  if (current >= 0 && current < topRow_) topRow_ = current;
  if (current >= topRow_ + visible) topRow_ = current - visible + 1;
  topRow_ = std::clamp(topRow_, 0, std::max(0, rows - visible));
  return topRow_;
}

void TDBGrid::CalculateRows(int first, int last) const {
  if (db::TDataSet* ds = DataSet(); ds && ds->Active()) ds->CalculateRows(first + 1, last + 1);
}

// Grid, column and field must each allow writing, and the field must be a data field.
bool TDBGrid::CanEditCell() const {
  if (!options_.Contains(dgEditing) || readOnly_ || !link_.Active()) return false;
  if (selectedIndex_ < 0 || selectedIndex_ >= columns_.Count()) return false;
  TColumn* c = columns_.Items(selectedIndex_);
  db::TField* f = c->Field();
  return f && !c->ReadOnly() && !f->ReadOnly() && f->FieldKind() == db::fkData;
}

bool TDBGrid::StartEditing() {
  if (!CanEditCell()) return false;
  return link_.Edit();
}

void TDBGrid::SetEditText(const std::string& text) {
  // The edit starts before the text is stored, since a notification that ends in ResetEditor would
  // overwrite it.
  if (!StartEditing()) return;
  editText_ = text;
  pending_ = true;
  replaceOnType_ = false;
  Changed("EditText");
}

void TDBGrid::CommitEditor() {
  if (!pending_) return;
  db::TField* f = SelectedField();
  if (!f) {
    pending_ = false;
    return;
  }
  f->SetText(editText_);  // a refusal raises here: the text stays in the cell
  pending_ = false;
  replaceOnType_ = true;
  ResetEditor();
}

// The commit comes first because it finds its field through selectedIndex_. OnColExit still sees
// the old column and OnColEnter the new one. An index of -1 from VisibleColumn is ignored, so an
// arrow key at the edge does nothing.
void TDBGrid::SelectColumn(int index) {
  if (index < 0 || index >= columns_.Count() || index == selectedIndex_) return;
  CommitEditor();
  if (OnColExit) OnColExit(this);
  selectedIndex_ = index;
  ResetEditor();
  Changed("SelectedIndex");
  if (OnColEnter) OnColEnter(this);
}

// Pending text is written while its own record is still current. Rows outside the records are
// ignored, so Up on the first row stays put.
void TDBGrid::SelectRow(int row) {
  db::TDataSet* ds = DataSet();
  if (!ds || !ds->Active() || row == Row()) return;
  if (row < 0 || row >= ds->RecordCount()) return;
  CommitEditor();
  ds->SetRecNo(row + 1);
}

void TDBGrid::ClickCell(int row, int column) {
  SelectRow(row);
  SelectColumn(column);
  // Runs even when the cell was already selected, but not for a click outside the columns.
  if (OnCellClick && column >= 0 && column < columns_.Count()) OnCellClick(this, columns_.Items(column));
}

void TDBGrid::EditButtonClick() {
  if (selectedIndex_ < 0 || selectedIndex_ >= columns_.Count()) return;
  if (columns_.Items(selectedIndex_)->ButtonStyle() != cbsEllipsis) return;
  if (OnEditButtonClick) OnEditButtonClick(this);
}

void TDBGrid::DoExit() {
  CommitEditor();  // a refusal keeps the focus in the grid
  TWinControl::DoExit();
}

void TDBGrid::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key == 0 || key == U'\t') return;
  if (key == U'\r') {
    CommitEditor();
    return;
  }
  if (key == U'\x1b') return;  // the key itself did its work
  if (!StartEditing()) return;
  // Decoded to whole characters so that backspace removes a character and not one byte of it. On a
  // freshly selected cell holding "abc", typing x gives "x", then y gives "xy"; backspace as the
  // first key empties it.
  std::u32string t = detail::Utf8Decode(replaceOnType_ ? std::string() : editText_);
  if (key == U'\b') {
    if (!t.empty()) t.pop_back();
  } else {
    t.push_back(key);
  }
  editText_ = detail::Utf8Encode(t);
  pending_ = true;
  replaceOnType_ = false;
  Changed("EditText");
}

void TDBGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  const bool ctrl = (shift & ssCtrl) != 0;
  const int pageRows = VisibleRowCount();
  switch (key) {
    case VK_LEFT: SelectColumn(VisibleColumn(selectedIndex_, -1)); break;
    case VK_RIGHT: SelectColumn(VisibleColumn(selectedIndex_, 1)); break;
    case VK_UP: SelectRow(Row() - 1); break;
    case VK_DOWN: SelectRow(Row() + 1); break;
    case VK_PRIOR: MoveToRow(ctrl ? 0 : Row() - pageRows); break;
    // MoveToRow clamps the target: from row 7 of 9 records, a page of 4 aims at 11 and lands on
    // row 8.
    case VK_NEXT: MoveToRow(ctrl ? RowCount() : Row() + pageRows); break;
    case VK_HOME:
      if (ctrl)
        MoveToRow(0);
      else
        SelectColumn(VisibleColumn(-1, 1));
      break;
    case VK_END:
      if (ctrl)
        MoveToRow(RowCount());
      else
        SelectColumn(VisibleColumn(columns_.Count(), -1));
      break;
    case VK_TAB:
      if (options_.Contains(dgTabs)) Tab((shift & ssShift) == 0);
      break;
    case VK_INSERT:
      if (CanModifyRows()) {
        // Written before the insert, so the text goes to the row it was typed in.
        CommitEditor();
        DataSet()->Insert();
      }
      break;
    case VK_DELETE:
      // The confirmation is tested last, so the question appears only when there is a record to
      // delete.
      if (ctrl && CanModifyRows() && !DataSet()->IsEmpty() &&
          (!options_.Contains(dgConfirmDelete) || ConfirmRecordDelete()))
        DataSet()->Delete();
      break;
    case VK_ESCAPE:
      // The cell's own text first, then the row's pending edit or insert, as the navigator's
      // cancel does; with nothing to give back the key goes on to the form.
      if (pending_) {
        ResetEditor();
        key = 0;
      } else if (link_.Editing()) {
        DataSet()->Cancel();
        key = 0;
      }
      break;
    default: break;
  }
}

// Looks for a visible column beginning one step past from, so -1 and Count serve as starting
// points for the first and last. With column 1 hidden, going right from 0 gives 2. The step must
// not be 0, or a hidden column would loop forever.
int TDBGrid::VisibleColumn(int from, int step) const {
  for (int k = from + step; k >= 0 && k < columns_.Count(); k += step)
    if (columns_.Items(k)->Visible()) return k;
  return -1;
}

void TDBGrid::MoveToRow(int row) {
  db::TDataSet* ds = DataSet();
  // Without records the clamp's upper bound would be -1, below its lower one.
  if (!ds || !ds->Active() || ds->RecordCount() == 0) return;
  SelectRow(std::clamp(row, 0, ds->RecordCount() - 1));
}

void TDBGrid::Tab(bool forward) {
  const int next = VisibleColumn(selectedIndex_, forward ? 1 : -1);
  if (next >= 0) return SelectColumn(next);
  // Past the last column: the next row's first (never a new row), and back again.
  MoveToRow(Row() + (forward ? 1 : -1));
  // On the last row MoveToRow stays where it is, so Tab returns to that row's first visible
  // column.
  SelectColumn(forward ? VisibleColumn(-1, 1) : VisibleColumn(columns_.Count(), -1));
}

// Also assures callers that DataSet() is not null before they use it.
bool TDBGrid::CanModifyRows() const {
  return options_.Contains(dgEditing) && !readOnly_ && link_.Active() && DataSet();
}

// Mirrors KeyDown and KeyPress: Escape and Enter are claimed only while they have something to
// cancel or write.
bool TDBGrid::WantsKey(std::uint16_t key) const {
  if (key == VK_TAB) return options_.Contains(dgTabs);
  if (key == VK_ESCAPE) return pending_ || link_.Editing();
  return key == VK_RETURN && pending_;
}

void TDBGrid::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Columns")) return columns_.Read(value);
  if (Is(name, "ReadOnly")) return SetReadOnly(value.AsBool());
  if (Is(name, "DefaultRowHeight")) return SetDefaultRowHeight(static_cast<int>(value.AsInt()));
  if (Is(name, "Options")) {
    // The position in this list is cast to TDBGridOption, so the order must follow that
    // enumeration.
    static const char* const names[] = {"dgEditing", "dgAlwaysShowEditor", "dgTitles", "dgIndicator",
                                        "dgColumnResize", "dgColLines", "dgRowLines", "dgTabs",
                                        "dgRowSelect", "dgAlwaysShowSelection", "dgConfirmDelete",
                                        "dgCancelOnExit", "dgMultiSelect", "dgTitleClick",
                                        "dgTitleHotTrack"};
    TDBGridOptions options;
    for (const auto& m : value.set) {
      bool known = false;
      for (int k = 0; k < int(std::size(names)); ++k)
        if (rtl::SameName(m, names[k])) {
          options.Include(TDBGridOption(k));
          known = true;
        }
      // Raised before SetOptions, so an unknown name leaves the current options unchanged.
      if (!known) throw rtl::Exception("Invalid grid option " + m);
    }
    return SetOptions(options);
  }
  // Accepted without effect and kept from the inherited handling.
  if (rtl::InList(name, {"TitleFont.", "FixedColor", "DefaultDrawing", "BorderStyle",
                            "DrawingStyle", "GradientEndColor", "GradientStartColor"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TDBGrid::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnColEnter")) {
    OnColEnter = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnColExit")) {
    OnColExit = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnEditButtonClick")) {
    OnEditButtonClick = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  using TColumnEvent = std::function<void(rtl::TObject*, TColumn*)>;
  if (Is(eventName, "OnCellClick")) {
    OnCellClick = rtl::HandlerAs<TColumnEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnTitleClick")) {
    OnTitleClick = rtl::HandlerAs<TColumnEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TDBGrid::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  TWinControl::SetReference(name, target);
}

}  // namespace ui
