#pragma once
#include <memory>

#include "qt/ControlView.h"
#include "qt/GridTableModel.h"
#include "qt/WidgetRegistry.h"

class QTableView;

namespace ui {
class TDBGrid;
}

namespace uiqt {

// A data grid: titles, the rows of its dataset with the current row marked, the columns' colours,
// and on the selected cell its ellipsis button or pick-list button. Clicks, keys and typing go
// to the model's grid (typing fills its cell editor, which the cell shows).
class TDBGridView : public TControlView {
 public:
  TDBGridView(ui::TDBGrid& grid, TRenderer& renderer);
  ~TDBGridView() override;

  // A package grid that paints its own rows gives its colours here.
  void SetCellColor(TGridTableModel::TCellColor cellColor);

  QWidget* FocusWidget() const override;
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

  QTableView* Table() const { return table_; }
  // The selected cell's button (ellipsis or pick list) in viewport coordinates; empty when none.
  QRect CellButtonRect() const;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TDBGrid& grid_;
  QTableView* table_ = nullptr;
  TGridTableModel* model_ = nullptr;

  void ShowOptions();
  void ShowColumns();
  void ShowCurrent();
  bool HandleKey(QEvent* event);
  bool HandleMouse(QEvent* event);
  void PickFromList();
  void CalculateShownRows();
};

// Registers the grid view for a package grid class whose CellColor(row, column) gives the
// background of each cell (alternating rows, a focus colour).
template <class TGrid>
void RegisterColouredGrid(TWidgetRegistry& registry) {
  registry.Register<TGrid>([](ui::TControl& c, TRenderer& renderer) -> std::unique_ptr<TControlView> {
    auto& grid = static_cast<TGrid&>(c);
    auto view = std::make_unique<TDBGridView>(grid, renderer);
    view->SetCellColor([&grid](int row, int column) { return grid.CellColor(row, column); });
    return view;
  });
}

}  // namespace uiqt
