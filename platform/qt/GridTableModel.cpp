/*
 * Feeds a Qt table from the model's grid. Texts, colours and captions are read from the grid at
 * each query; only the row and column counts are cached. Those counts change in Refresh alone,
 * inside a model reset, so Qt keeps seeing the shape it was last told of until Refresh runs.
 */
#include "qt/GridTableModel.h"

#include <QBrush>

#include "db/DataSet.h"
#include "qt/Convert.h"

namespace uiqt {

TGridTableModel::TGridTableModel(ui::TDBGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  rows_ = grid_.RowCount();
  columns_ = grid_.Columns().Count();
}

void TGridTableModel::Refresh() {
  const int rows = grid_.RowCount();
  const int columns = grid_.Columns().Count();
  // With the shape unchanged, a repaint is enough and the view keeps its selection, which a reset
  // would discard. The guards matter for an empty grid, where rows - 1 would be -1.
  if (rows == rows_ && columns == columns_) {
    if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    if (rows > 0) emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    return;
  }
  beginResetModel();
  rows_ = rows;
  columns_ = columns;
  endResetModel();
}

// Cells of a table have no children, so a valid parent answers 0.
int TGridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TGridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TGridTableModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), column = index.column();
  // Checked against the live grid, not the cached counts: if 10 rows were announced and 8 remain,
  // a query for row 8 answers an empty value instead of reading past the end.
  if (!index.isValid() || row >= grid_.RowCount() || column >= grid_.Columns().Count()) return {};
  const ui::TColumn* c = grid_.Columns().Items(column);
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(grid_.CellText(row, column));
    case Qt::BackgroundRole:
      // cellColor_, when set, decides for every cell, and the column's colour is then not
      // consulted.
      return QBrush(ToQColor(cellColor_ ? cellColor_(row, column) : c->Color()));
    case Qt::TextAlignmentRole:
      return int(ToQtAlignment(c->Alignment()) | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section >= grid_.Columns().Count()) return {};
    const ui::TColumn* c = grid_.Columns().Items(section);
    if (role == Qt::DisplayRole) return ToQt(c->Title().Caption());
    if (role == Qt::TextAlignmentRole) return int(ToQtAlignment(c->Title().Alignment) | Qt::AlignVCenter);
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  // The indicator: the current row's mark tells browsing, editing or inserting.
  if (section != grid_.Row()) return QString();
  // Just the current row gets this far. No dataset, or a state other than insert or edit, falls
  // through to the arrow.
  const db::TDataSet* ds = grid_.DataSet();
  if (ds && ds->State() == db::dsInsert) return QStringLiteral("*");
  if (ds && ds->State() == db::dsEdit) return QStringLiteral("I");
  return QStringLiteral("▶");
}

}  // namespace uiqt
