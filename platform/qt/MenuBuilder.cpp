/*
 * Builds Qt menus from a tree of model items. Filling empties the target and adds its items in
 * order, going down into submenus, and a command triggered later calls the given function with its
 * item.
 */
#include "qt/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt/Convert.h"
#include "ui/Menus.h"

namespace uiqt {
namespace {

// One body serves both QMenuBar and QMenu, which share these method names; submenus recurse
// through FillMenu.
template <class Target>
void AddItems(Target& target, ui::TMenuItem& root, const TMenuChoice& chosen) {
  for (int k = 0; k < root.Count(); ++k) {
    ui::TMenuItem* item = root.Items(k);
    if (item->IsLine()) {
      target.addSeparator()->setVisible(item->Visible());
      continue;
    }
    QAction* action = nullptr;
    if (item->Count() > 0) {
      QMenu* sub = target.addMenu(ToQt(item->Caption()));
      FillMenu(*sub, *item, chosen);
      action = sub->menuAction();
    } else {
      action = target.addAction(ToQt(item->Caption()));
      // Must come before setChecked, which has no effect on an action that is not checkable.
      action->setCheckable(item->Checked() || item->AutoCheck || item->RadioItem);
      action->setChecked(item->Checked());
      // Each action keeps its own copy of the callback and a plain pointer to the item, which it
      // does not own.
      QObject::connect(action, &QAction::triggered, action, [item, chosen] { chosen(item); });
    }
    action->setEnabled(item->Enabled());
    action->setVisible(item->Visible());
    action->setStatusTip(ToQt(item->Hint()));
  }
}

}  // namespace

void FillMenuBar(QMenuBar& bar, ui::TMenuItem& root, const TMenuChoice& chosen) {
  bar.clear();
  AddItems(bar, root, chosen);
}

void FillMenu(QMenu& menu, ui::TMenuItem& root, const TMenuChoice& chosen) {
  menu.clear();
  AddItems(menu, root, chosen);
}

// Compares addresses only and never reads through item, so it can be asked about one already
// deleted. The root itself does not count.
bool MenuContains(const ui::TMenuItem& root, const ui::TMenuItem* item) {
  for (int k = 0; k < root.Count(); ++k)
    if (root.Items(k) == item || MenuContains(*root.Items(k), item)) return true;
  return false;
}

}  // namespace uiqt
