/*
 * Chooses the background of a grid cell from three settable colours and the columns' own, and lets
 * stored resources set the three by name; a change is passed on through ColumnsChanged.
 */
#include "ctl/VelmarDBgrid.h"

#include "ctl/detail/Support.h"
#include "rtl/Properties.h"

namespace ctl {

using rtl::Is;

TVelmarDBgrid::TVelmarDBgrid(rtl::TComponent* owner) : ui::TDBGrid(owner) {}

void TVelmarDBgrid::SetColorFilaA(ui::TColor color) {
  colorFilaA_ = color;
  ColumnsChanged();
}

void TVelmarDBgrid::SetColorFilaB(ui::TColor color) {
  colorFilaB_ = color;
  ColumnsChanged();
}

void TVelmarDBgrid::SetColorFoco(ui::TColor color) {
  colorFoco_ = color;
  ColumnsChanged();
}

ui::TColor TVelmarDBgrid::CellColor(int row, int column) const {
  if (row == Row() && column == SelectedIndex()) return colorFoco_;
  // An index outside the columns is not looked up and gets the row colour, as does a column
  // without a stored colour: row 2 gives ColorFilaA (2 % 2 is 0), row 3 ColorFilaB.
  if (column >= 0 && column < Columns().Count()) {
    const ui::TColumn* c = Columns().Items(column);
    if (c->ColorStored()) return c->Color();
  }
  return RowColor(row);
}

void TVelmarDBgrid::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "ColorFilaA")) return SetColorFilaA(ui::ColorValue(value));
  if (Is(name, "ColorFilaB")) return SetColorFilaB(ui::ColorValue(value));
  if (Is(name, "ColorFoco")) return SetColorFoco(ui::ColorValue(value));
  ui::TDBGrid::SetProperty(name, value);
}

}  // namespace ctl
