/*
 * Turns live controls into text lines that a script's output can show. DescribeControl builds key
 * and value pairs, taking list, page and tree selections from ListState and hiding password text
 * through Masked. TreeOutline and DisplayedRows give the longer content of trees and grids as
 * separate lines. The kind of control is found by dynamic_cast, so a derived class is described
 * like its base, and nothing is kept between calls.
 */
#include "host/ControlState.h"

#include <algorithm>

#include "host/ScriptError.h"
#include "host/Transcript.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/Graphics.h"
#include "ui/ListBox.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"
#include "ui/TreeView.h"

namespace host {
namespace {

using TPairs = std::vector<std::pair<std::string, std::string>>;

std::string Bool(bool v) { return v ? "true" : "false"; }

// Characters, not bytes: a mask stands for each character typed.
std::string Masked(const std::string& text, char32_t mask) {
  std::size_t chars = 0;
  // In UTF-8 the continuation bytes have the form 10xxxxxx and are not counted. The text ñ1 is the
  // bytes C3 B1 31, which gives two characters and so two mask signs.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  std::string m;
  // Only an ASCII mask fits in one char; a wider one would be cut by the cast, so an asterisk
  // stands in for it.
  if (mask < 0x80) m = std::string(1, static_cast<char>(mask));
  else m = "*";
  std::string out;
  for (std::size_t k = 0; k < chars; ++k) out += m;
  return out;
}

// A null item still adds the pair, with an empty quoted text, so the output has the same keys with
// or without a selection.
void Items(TPairs& pairs, int index, const std::string* item) {
  pairs.emplace_back("itemindex", std::to_string(index));
  pairs.emplace_back("item", Quoted(item ? *item : std::string()));
}

void ListState(TPairs& pairs, const ui::TControl* control) {
  auto fromStrings = [&](const ui::TControlStrings& items, int index) {
    // An index outside the list, such as -1 for no selection, gives a null item instead of reading
    // past the entries. The index itself is still printed as it was.
    const std::string* item = index >= 0 && index < items.Count() ? &items[index] : nullptr;
    Items(pairs, index, item);
  };
  if (auto* combo = dynamic_cast<const ui::TCustomComboBox*>(control)) return fromStrings(combo->Items(), combo->ItemIndex());
  if (auto* list = dynamic_cast<const ui::TListBox*>(control)) return fromStrings(list->Items(), list->ItemIndex());
  if (auto* group = dynamic_cast<const ui::TCustomRadioGroup*>(control)) return fromStrings(group->Items(), group->ItemIndex());
  if (auto* pages = dynamic_cast<const ui::TPageControl*>(control)) {
    ui::TTabSheet* active = pages->ActivePage();
    return Items(pairs, pages->ActivePageIndex(), active ? &active->Caption() : nullptr);
  }
  if (auto* tree = dynamic_cast<const ui::TTreeView*>(control)) {
    ui::TTreeNode* node = tree->Selected();
    return Items(pairs, node ? node->AbsoluteIndex() : -1, node ? &node->Text() : nullptr);
  }
}

void Outline(const ui::TTreeNode& node, int depth, std::vector<std::string>& lines) {
  // The parent's line goes in before its children's. Depth 0 is indented two blanks and depth 2
  // six.
  lines.push_back(std::string(std::size_t(2 * depth + 2), ' ') + (node.Selected() ? "* " : "- ") + Quoted(node.Text()) +
                  " image=" + std::to_string(node.ImageIndex()) + " selectedimage=" + std::to_string(node.SelectedIndex()));
  for (int k = 0; k < node.Count(); ++k) Outline(*node.Item(k), depth + 1, lines);
}

}  // namespace

std::vector<std::string> TreeOutline(const ui::TTreeView& tree) {
  std::vector<std::string> lines;
  for (int k = 0; k < tree.Items().RootCount(); ++k) Outline(*tree.Items().Root(k), 0, lines);
  return lines;
}

std::vector<std::pair<std::string, std::string>> DescribeControl(rtl::TComponent* component, int line) {
  TPairs pairs;
  // Menu items are handled first and return early, because the TControl cast below would reject
  // them.
  if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) {
    pairs.emplace_back("caption", Quoted(item->Caption()));
    pairs.emplace_back("checked", Bool(item->Checked()));
    pairs.emplace_back("enabled", Bool(item->Enabled()));
    pairs.emplace_back("visible", Bool(item->Visible()));
    return pairs;
  }
  auto* control = dynamic_cast<ui::TControl*>(component);
  if (!control) throw EScriptError(line, component->Name() + " no es un control");

  auto* edit = dynamic_cast<ui::TCustomEdit*>(control);
  auto* grid = dynamic_cast<ui::TDBGrid*>(control);
  const bool hasText = edit || dynamic_cast<ui::TCustomComboBox*>(control) ||
                       dynamic_cast<ui::TDBLookupComboBox*>(control);
  // These kinds get neither a text nor a caption pair; what they show comes from ListState,
  // TreeOutline or DisplayedRows. A control in neither group, such as a radio group, gets its
  // caption.
  const bool hasNoText = grid || dynamic_cast<ui::TListBox*>(control) || dynamic_cast<ui::TTreeView*>(control) ||
                         dynamic_cast<ui::TPageControl*>(control);
  if (hasText) {
    // A zero PasswordChar means the edit shows its text as it is.
    const std::string text = edit && edit->PasswordChar() ? Masked(control->Text(), edit->PasswordChar())
                                                          : control->Text();
    pairs.emplace_back("text", Quoted(text));
  } else if (!hasNoText) {
    pairs.emplace_back("caption", Quoted(control->Caption()));
  }
  // The order of the calls from here on is the order of the printed keys, so a new key has to be
  // added in its place.
  ListState(pairs, control);
  if (auto* box = dynamic_cast<ui::TCustomCheckBox*>(control)) pairs.emplace_back("checked", Bool(box->Checked()));
  pairs.emplace_back("enabled", Bool(control->Enabled()));
  pairs.emplace_back("visible", Bool(control->Visible()));
  if (edit) pairs.emplace_back("readonly", Bool(edit->ReadOnly()));
  if (auto* tree = dynamic_cast<ui::TTreeView*>(control)) pairs.emplace_back("readonly", Bool(tree->ReadOnly));
  if (grid) pairs.emplace_back("readonly", Bool(grid->ReadOnly()));
  pairs.emplace_back("color", ui::ColorToString(control->Color()));
  return pairs;
}

std::vector<std::string> DisplayedRows(rtl::TComponent* component) {
  auto* grid = dynamic_cast<ui::TDBGrid*>(component);
  if (!grid) return {};
  // Holds column indexes, not counts: with column 1 of three hidden it is 0, 2, and titles and
  // cells both go through it, which keeps them aligned.
  std::vector<int> shown;
  for (int k = 0; k < grid->Columns().Count(); ++k)
    if (grid->Columns().Items(k)->Visible()) shown.push_back(k);
  auto line = [&](const char* mark, auto text) {
    std::string out = mark;
    for (std::size_t k = 0; k < shown.size(); ++k) out += (k ? " | " : "") + text(shown[k]);
    return out;
  };
  std::vector<std::string> lines;
  if (grid->Options().Contains(ui::dgTitles))
    lines.push_back(line("  ", [&](int k) { return grid->Columns().Items(k)->Title().Caption(); }));
  const int top = grid->TopRow();
  // Capped by the row count: top 10 with 5 visible rows out of 12 gives min(12, 15) - 1 = 11, so
  // rows 10 and 11 are listed. With no rows and top 0, last is -1 and the loop adds nothing.
  const int last = std::min(grid->RowCount(), top + grid->VisibleRowCount()) - 1;
  // Covers the same range the loop below reads and comes before the first CellText; change both
  // ranges together.
  grid->CalculateRows(top, last);
  for (int r = top; r <= last; ++r)
    lines.push_back(line(r == grid->Row() ? "> " : "  ", [&](int k) { return grid->CellText(r, k); }));
  return lines;
}

}  // namespace host
