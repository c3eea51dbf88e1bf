#pragma once
#include <string>
#include <utility>
#include <vector>

#include "rtl/Classes.h"

namespace ui {
class TTreeView;
}

namespace host {

// What show prints of a control or menu item, as key and formatted value, in this order, each
// where the kind has it: caption or text, itemindex, item, checked, enabled, visible, readonly,
// color. Texts are quoted, colours named (clSilver) where they have a name; a password edit shows
// its mask characters, never its text. Raises EScriptError (line) for a component that is
// neither a control nor a menu item.
std::vector<std::pair<std::string, std::string>> DescribeControl(rtl::TComponent* component, int line);

// What show prints of a tree view's nodes under its line: every node depth first, one a line,
// indented two blanks a level below the first, as `- "TEXT" image=N selectedimage=N`, with `*` in
// place of `-` for the selected node.
std::vector<std::string> TreeOutline(const ui::TTreeView& tree);

// What a data-aware grid displays, after its state: the visible columns' titles, then each row in
// sight with its cells' display texts, separated by " | "; the current row starts with "> ",
// the others and the titles with two blanks. Nothing for another control.
std::vector<std::string> DisplayedRows(rtl::TComponent* component);

}  // namespace host
