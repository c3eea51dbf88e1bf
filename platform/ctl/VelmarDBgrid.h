#pragma once
#include "ui/DBGrid.h"

namespace ctl {

// The package's data grid: the platform grid with alternating row colours and a colour for the
// current row. Its stored columns stay while the data source is detached and re-attached; a
// column's read-only setting governs editing in the grid only.
class TVelmarDBgrid : public ui::TDBGrid {
 public:
  explicit TVelmarDBgrid(rtl::TComponent* owner);
  UI_CLASS(TVelmarDBgrid, ui::TDBGrid)

  // Background of the first, third, ... rows.
  ui::TColor ColorFilaA() const { return colorFilaA_; }
  void SetColorFilaA(ui::TColor color);
  // Background of the second, fourth, ... rows.
  ui::TColor ColorFilaB() const { return colorFilaB_; }
  void SetColorFilaB(ui::TColor color);
  // Background of the current row's selected cell.
  ui::TColor ColorFoco() const { return colorFoco_; }
  void SetColorFoco(ui::TColor color);

  // What a renderer paints a row (0-based) with, before column colours.
  ui::TColor RowColor(int row) const { return row % 2 == 0 ? colorFilaA_ : colorFilaB_; }
  // The cell's background: the focus colour for the selected cell of the current row, else the
  // column's own colour when one is set, else the row's colour.
  ui::TColor CellColor(int row, int column) const;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  ui::TColor colorFilaA_ = ui::clWindow;
  ui::TColor colorFilaB_ = ui::clWindow;
  ui::TColor colorFoco_ = ui::clHighlight;
};

}  // namespace ctl
