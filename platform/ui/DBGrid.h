#pragma once
#include <functional>
#include <string>

#include "db/DataSource.h"
#include "db/DbTypes.h"
#include "ui/DBGridColumns.h"
#include "ui/WinControl.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

enum TDBGridOption { dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize,
                     dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection,
                     dgConfirmDelete, dgCancelOnExit, dgMultiSelect, dgTitleClick, dgTitleHotTrack };
using TDBGridOptions = db::TSmallSet<TDBGridOption>;


// A grid of a dataset's rows, one column per stored (or default) column. The user edits the
// selected cell of the current row: typing starts an edit of the dataset, and the cell's text is
// written into its field when the user leaves the cell (another column or row, the grid, Enter)
// or the row is posted. OnColExit runs after that write, while the column being left is still
// the selected one. The keyboard: arrows, PgUp/PgDn (by a page), Home/End (first and last
// column, with Ctrl the first and last row), Tab between columns (dgTabs), Insert a row, Ctrl+Del
// delete it (asking first with dgConfirmDelete), Enter writes the cell, Escape gives the cell its
// field's value back or else cancels the row's edit or insert.
class TDBGrid : public TWinControl {
 public:
  explicit TDBGrid(rtl::TComponent* owner);
  ~TDBGrid() override;
  UI_CLASS(TDBGrid, TWinControl)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  // nullptr detaches the grid; stored columns stay.
  void SetDataSource(db::TDataSource* source);
  db::TDataSet* DataSet() const { return link_.DataSet(); }
  TDBGridColumns& Columns() { return columns_; }
  const TDBGridColumns& Columns() const { return columns_; }
  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions options);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // The selected column (from code: no event runs).
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  // The selected column's field; nullptr when it has none.
  db::TField* SelectedField() const;
  void SetSelectedField(db::TField* field);

  // What a renderer draws: the dataset's rows, the current one, the cells' texts.
  int RowCount() const;
  // The current row (0-based), -1 when there is none.
  int Row() const;
  std::string CellText(int row, int column) const;
  // Height of a data row and of the titles, in pixels.
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height);
  // The rows the grid has room for, and the first of them: the window follows the current row,
  // moving no more than it must to keep it in sight.
  int VisibleRowCount() const;
  int TopRow() const;
  // Rows about to be drawn (0-based, inclusive): their calculated fields are computed once.
  void CalculateRows(int first, int last) const;

  // The cell editor: the text typed into the selected cell and not written yet.
  bool EditorPending() const { return pending_; }
  const std::string& EditText() const { return editText_; }
  // The selected cell takes typing (grid, column and field allow it).
  bool CanEditCell() const;

  // What the user does (through the driver or a renderer).
  // Moves to another column: the cell is written, OnColExit, the move, OnColEnter.
  virtual void SelectColumn(int index);
  // Moves to another row: the cell is written, then the dataset moves.
  virtual void SelectRow(int row);
  // A click on a data cell: row and column move, then OnCellClick.
  virtual void ClickCell(int row, int column);
  // Puts text into the selected cell's editor (a pick from its list), starting an edit.
  virtual void SetEditText(const std::string& text);
  // Writes the editor's text into the field; a refusal raises and the text stays.
  virtual void CommitEditor();
  // The cell's ellipsis button.
  virtual void EditButtonClick();

  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;
  TNotifyEvent OnEditButtonClick;
  // (sender, column)
  std::function<void(rtl::TObject* sender, TColumn* column)> OnCellClick;
  std::function<void(rtl::TObject* sender, TColumn* column)> OnTitleClick;

  void DoExit() override;
  void KeyPress(char32_t& key) override;
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  bool WantsKey(std::uint16_t key) const override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 protected:
  // The columns changed (a renderer lays them out again).
  void ColumnsChanged();
  virtual void DataChange();

 private:
  friend class TDBGridColumns;
  friend class TColumn;
  detail::TControlDataLink link_;
  TDBGridColumns columns_{*this};
  TDBGridOptions options_{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines,
                          dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit};
  bool readOnly_ = false;
  int selectedIndex_ = 0;
  int rowHeight_ = 18;
  mutable int topRow_ = 0;
  bool pending_ = false;
  std::string editText_;
  bool replaceOnType_ = true;
  void ResetEditor();
  bool StartEditing();
  // The next visible column from one (exclusive) in the step's direction; -1 when none.
  int VisibleColumn(int from, int step) const;
  // Moves to the row, kept within the dataset's rows.
  void MoveToRow(int row);
  void Tab(bool forward);
  // Insert and delete from the keyboard are allowed.
  bool CanModifyRows() const;
};

}  // namespace ui
