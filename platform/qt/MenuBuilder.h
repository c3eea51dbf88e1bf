#pragma once
#include <functional>

class QMenu;
class QMenuBar;

namespace ui {
class TMenuItem;
}

namespace uiqt {

// Called with the menu item the person chose.
using TMenuChoice = std::function<void(ui::TMenuItem* item)>;

// Fills the bar with the item's submenus and commands (separators, hidden and disabled items as
// the model has them).
void FillMenuBar(QMenuBar& bar, ui::TMenuItem& root, const TMenuChoice& chosen);
void FillMenu(QMenu& menu, ui::TMenuItem& root, const TMenuChoice& chosen);

// The item is still among root's items, at any depth (a chosen action may outlive its item).
bool MenuContains(const ui::TMenuItem& root, const ui::TMenuItem* item);

}  // namespace uiqt
