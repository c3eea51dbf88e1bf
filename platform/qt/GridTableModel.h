#pragma once
#include <functional>

#include <QAbstractTableModel>

#include "ui/DBGrid.h"

namespace uiqt {

// The cells of a model grid as Qt's table model: texts, titles and colours are read from the
// grid when Qt paints them, so a dataset of many rows costs only what is on the screen.
class TGridTableModel : public QAbstractTableModel {
 public:
  using TCellColor = std::function<ui::TColor(int row, int column)>;

  explicit TGridTableModel(ui::TDBGrid& grid, QObject* parent = nullptr);

  // The background of a cell; by default the column's colour.
  void SetCellColor(TCellColor cellColor) { cellColor_ = std::move(cellColor); }

  // The grid's rows or columns changed: the table is read again.
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ui::TDBGrid& grid_;
  TCellColor cellColor_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace uiqt
