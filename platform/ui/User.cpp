/*
 * Plays a person's actions on forms and controls. An action first checks its target and throws
 * EUserActionError straight to the caller; the rest runs inside Act, which shows rtl exceptions in
 * the application's error box and then processes messages. Most actions on windowed controls move
 * the focus first through FocusInside and quietly stop if the control did not get it. Typed
 * characters pass through SendChar, so the form's key preview sees them before the control.
 * RequireUsable remembers the form last acted on, which ActiveForm falls back to.
 */
#include "ui/User.h"

#include "ui/CheckBox.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"
#include "ui/Screen.h"
#include "ui/TreeView.h"
#include "ui/detail/Utf8.h"

namespace ui {

namespace {
std::string Describe(const TControl* c) {
  return c->Name().empty() ? c->ClassName() : c->Name();
}
}  // namespace

TForm* TUser::ActiveForm() const {
  if (TForm* f = Screen->ActiveForm()) return f;
  // The remembered form may have been freed since, so it is compared by address with the forms
  // Screen lists and not dereferenced.
  for (int k = 0; k < Screen->FormCount(); ++k)
    if (Screen->Forms(k) == lastForm_) return lastForm_;
  return nullptr;
}

// Called outside Act, so a refusal ends the action before any event has run.
void TUser::RequireUsable(const TControl* control, const char* action) {
  if (!control) throw EUserActionError(std::string("Cannot ") + action + ": no control");
  if (!control->Showing())
    throw EUserActionError(std::string("Cannot ") + action + " " + Describe(control) + ": it is not showing");
  if (!control->EnabledInTree())
    throw EUserActionError(std::string("Cannot ") + action + " " + Describe(control) + ": it is disabled");
  // Reached only by a control that passed the checks, so a refused action leaves the remembered
  // form alone.
  if (TForm* form = control->ParentForm()) lastForm_ = form;
}

bool TUser::FocusInside(TWinControl* control) {
  TForm* form = control->ParentForm();
  if (!form) return false;
  // A control that already has the focus is left alone, so no exit or enter events run again. The
  // answer comes from the control itself, as a move can be refused.
  if (!control->Focused()) form->Focus().MoveTo(control);
  return control->Focused();
}

void TUser::SendChar(TWinControl* control, char32_t ch) {
  TForm* form = control->ParentForm();
  if (form && form->KeyPreview && form->OnKeyPress) form->OnKeyPress(form, ch);
  // A character that is 0 after the preview counts as swallowed and does not reach the control.
  if (ch) control->KeyPress(ch);
}

void TUser::Focus(TWinControl* control) {
  RequireUsable(control, "focus");
  Act([&] { FocusInside(control); });
}

void TUser::TypeText(TWinControl* control, const std::string& text) {
  RequireUsable(control, "type into");
  Act([&] {
    if (!FocusInside(control)) return;
    // With all text selected, the first character typed replaces the old content.
    if (auto* edit = dynamic_cast<TCustomEdit*>(control)) edit->SelectAll();
    if (auto* combo = dynamic_cast<TCustomComboBox*>(control)) combo->SelectAll();
    std::u32string chars = detail::Utf8Decode(text);
    // With no characters to send, one backspace deletes the selection: "ab" sends two characters,
    // "" sends one.
    if (chars.empty()) chars.push_back(U'\b');
    for (char32_t c : chars) SendChar(control, c);
  });
}

// Unlike TypeText this selects nothing, so existing text stays, and an empty text sends nothing.
void TUser::TypeKeys(TWinControl* control, const std::string& text) {
  if (control) RequireUsable(control, "type into");
  Act([&] {
    TWinControl* target = control;
    if (target) {
      if (!FocusInside(target)) return;
    } else {
      TForm* form = ActiveForm();
      target = form ? form->ActiveControl() : nullptr;
      // Act catches only rtl::Exception, so this error still leaves the action, and the message
      // processing is skipped.
      if (!target) throw EUserActionError("Cannot type: no control has the focus");
    }
    for (char32_t c : detail::Utf8Decode(text)) SendChar(target, c);
  });
}

void TUser::PressKey(std::uint16_t key, TShiftState shift) {
  TForm* form = ActiveForm();
  if (!form) throw EUserActionError("Cannot press a key: no form is active");
  Act([&] {
    TWinControl* focused = form->ActiveControl();
    // Tab is settled before the key preview: unless the focused control wants it, OnKeyDown does
    // not see it. Shift reverses the direction.
    if (key == VK_TAB && !(focused && focused->WantsKey(VK_TAB))) {
      form->SelectNext((shift & ssShift) == 0);
      return;
    }
    // The key passes in turn to the form's preview, the focused control, the dialog keys and last
    // the character; a k of 0 after the first two ends the chain.
    std::uint16_t k = key;
    if (form->KeyPreview && form->OnKeyDown) form->OnKeyDown(form, k, shift);
    if (k && focused) focused->KeyDown(k, shift);
    if (!k) return;
    // A Return or Escape that the form takes as a dialog key sends no character.
    if ((k == VK_RETURN || k == VK_ESCAPE) && form->DialogKey(k)) return;
    // Keys other than these four give 0 and so send no character.
    char32_t ch = k == VK_RETURN ? U'\r' : k == VK_ESCAPE ? U'\x1b' : k == VK_BACK ? U'\b'
                  : k == VK_SPACE ? U' ' : 0;
    if (ch && focused) SendChar(focused, ch);
  });
}

void TUser::Click(TControl* control) {
  RequireUsable(control, "click");
  Act([&] {
    // A refused focus move cancels the click. Controls that do not take the focus on a click leave
    // it where it is.
    if (auto* w = dynamic_cast<TWinControl*>(control); w && w->FocusOnClick())
      if (!FocusInside(w)) return;
    // A check box is switched by Toggle, which stands in for the plain Click below.
    if (auto* box = dynamic_cast<TCustomCheckBox*>(control)) {
      box->Toggle();
      return;
    }
    control->Click();
  });
}

void TUser::Click(TMenuItem* item) {
  // Checked before Act, so the error goes to the caller and not to the error box.
  if (!item || !item->Enabled() || !item->Visible())
    throw EUserActionError("Cannot click the menu item: it is disabled or hidden");
  Act([&] { item->Click(); });
}

void TUser::DblClick(TControl* control) {
  RequireUsable(control, "double-click");
  Act([&] {
    if (auto* w = dynamic_cast<TWinControl*>(control); w && w->FocusOnClick())
      if (!FocusInside(w)) return;
    control->DblClick();
  });
}

void TUser::Choose(TControl* control, int index) {
  RequireUsable(control, "choose in");
  // Runs before Act, so a bad index is the caller's error: of 3 items, 0 to 2 pass and 3 throws.
  // The focus has not moved by then.
  auto outOfRange = [&](int count) {
    if (index < 0 || index >= count)
      throw EUserActionError("Cannot choose item " + std::to_string(index) + " of " + Describe(control));
  };
  if (auto* combo = dynamic_cast<TCustomComboBox*>(control)) {
    outOfRange(combo->Items().Count());
    return Act([&] {
      if (FocusInside(combo)) combo->ChooseItem(index);
    });
  }
  if (auto* list = dynamic_cast<TListBox*>(control)) {
    outOfRange(list->Items().Count());
    return Act([&] {
      if (FocusInside(list)) list->ClickItem(index);
    });
  }
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(control)) {
    outOfRange(group->Items().Count());
    return Act([&] {
      if (FocusInside(group)) group->ClickItem(index);
    });
  }
  if (auto* pages = dynamic_cast<TPageControl*>(control)) {
    // The range check comes first because the next line already looks up the page.
    outOfRange(pages->PageCount());
    if (!pages->Pages(index)->TabVisible())
      throw EUserActionError("Cannot choose page " + std::to_string(index) + ": its tab is hidden");
    // Unlike the other kinds, pages get no focus move here before the click.
    return Act([&] { pages->ClickTab(pages->Pages(index)); });
  }
  if (auto* tree = dynamic_cast<TTreeView*>(control)) {
    outOfRange(tree->Items().Count());
    // The index counts nodes depth first, those in collapsed branches included. SelectNode makes
    // its own Act.
    return SelectNode(tree, tree->Items().Item(index));
  }
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control)) {
    outOfRange(int(lookup->ListItems().size()));
    return Act([&] {
      if (FocusInside(lookup)) lookup->ChooseItem(index);
    });
  }
  throw EUserActionError("Cannot choose in " + Describe(control) + ": it has no items");
}

void TUser::Choose(TControl* control, const std::string& item) {
  // Returns the first item whose text is equal, so later duplicates can be chosen only by index.
  // The index overload then does the usability check.
  auto find = [&](const TControlStrings& items) {
    for (int k = 0; k < items.Count(); ++k)
      if (items[k] == item) return k;
    throw EUserActionError("Cannot choose \"" + item + "\" in " + Describe(control) + ": no such item");
  };
  if (auto* combo = dynamic_cast<TCustomComboBox*>(control)) return Choose(control, find(combo->Items()));
  if (auto* list = dynamic_cast<TListBox*>(control)) return Choose(control, find(list->Items()));
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(control)) return Choose(control, find(group->Items()));
  if (auto* pages = dynamic_cast<TPageControl*>(control)) {
    for (int k = 0; k < pages->PageCount(); ++k)
      if (pages->Pages(k)->Caption() == item) return Choose(control, k);
    throw EUserActionError("Cannot choose page \"" + item + "\": no such page");
  }
  if (auto* tree = dynamic_cast<TTreeView*>(control)) {
    // Searches depth first and takes the first match, whether or not its branch is open.
    for (TTreeNode* n = tree->Items().GetFirstNode(); n; n = n->GetNext())
      if (n->Text() == item) return SelectNode(tree, n);
    throw EUserActionError("Cannot choose node \"" + item + "\": no such node");
  }
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control)) {
    auto items = lookup->ListItems();
    for (std::size_t k = 0; k < items.size(); ++k)
      if (items[k].text == item) return Choose(control, int(k));
    throw EUserActionError("Cannot choose \"" + item + "\" in " + Describe(control) + ": no such row");
  }
  throw EUserActionError("Cannot choose in " + Describe(control) + ": it has no items");
}

void TUser::SelectNode(TTreeView* tree, TTreeNode* node) {
  RequireUsable(tree, "choose in");
  if (!node || node->TreeView() != tree) throw EUserActionError("Cannot choose a node of another tree");
  Act([&] {
    if (FocusInside(tree)) tree->ClickNode(node);
  });
}

void TUser::Tick(TCustomCheckBox* box, bool ticked) {
  RequireUsable(box, "tick");
  Act([&] {
    if (!FocusInside(box)) return;
    // Greyed needs two clicks to become ticked; a click that changes nothing stops.
    for (int k = 0; k < 3 && box->Checked() != ticked; ++k) {
      TCheckBoxState before = box->State();
      box->Toggle();
      if (box->State() == before) return;
    }
  });
}

int TUser::GridColumnIndex(TDBGrid* grid, const std::string& fieldName) {
  for (int k = 0; k < grid->Columns().Count(); ++k)
    if (rtl::SameName(grid->Columns().Items(k)->FieldName(), fieldName) && grid->Columns().Items(k)->Visible())
      return k;
  throw EUserActionError("Grid " + Describe(grid) + " shows no column " + fieldName);
}

void TUser::GridCell(TDBGrid* grid, int row, const std::string& fieldName, const std::string& text) {
  RequireUsable(grid, "type into");
  int column = GridColumnIndex(grid, fieldName);
  if (row < 0 || row >= grid->RowCount())
    throw EUserActionError("Grid " + Describe(grid) + " has no row " + std::to_string(row));
  Act([&] {
    if (!FocusInside(grid)) return;
    grid->ClickCell(row, column);
    // The click may leave the cursor on another cell; typing then would change the wrong one.
    if (grid->Row() != row || grid->SelectedIndex() != column) return;
    std::u32string chars = detail::Utf8Decode(text);
    // As in TypeText, an empty text is sent as one backspace.
    if (chars.empty()) chars.push_back(U'\b');
    for (char32_t c : chars) SendChar(grid, c);
  });
}

void TUser::GridColumn(TDBGrid* grid, const std::string& fieldName) {
  RequireUsable(grid, "move in");
  // Looked up before Act, so an unknown or hidden column is reported to the caller before the
  // focus moves.
  int column = GridColumnIndex(grid, fieldName);
  Act([&] {
    if (FocusInside(grid)) grid->SelectColumn(column);
  });
}

void TUser::GridRow(TDBGrid* grid, int row) {
  RequireUsable(grid, "move in");
  // Rows count from 0, so RowCount itself is already out of range.
  if (row < 0 || row >= grid->RowCount())
    throw EUserActionError("Grid " + Describe(grid) + " has no row " + std::to_string(row));
  Act([&] {
    if (FocusInside(grid)) grid->SelectRow(row);
  });
}

void TUser::EditButton(TDBGrid* grid, int row, const std::string& fieldName) {
  RequireUsable(grid, "click in");
  int column = GridColumnIndex(grid, fieldName);
  if (grid->Columns().Items(column)->ButtonStyle() != cbsEllipsis)
    throw EUserActionError("Column " + fieldName + " has no button");
  Act([&] {
    if (!FocusInside(grid)) return;
    grid->ClickCell(row, column);
    // The button is pressed only if the click brought the cursor to its column.
    if (grid->SelectedIndex() == column) grid->EditButtonClick();
  });
}

void TUser::NavButton(TDBNavigator* navigator, TNavigateBtn button) {
  RequireUsable(navigator, "press");
  // A button must be both shown and enabled. The press then goes straight to the navigator,
  // without a focus move.
  if (!navigator->VisibleButtons().Contains(button) || !navigator->ButtonEnabled(button))
    throw EUserActionError("Navigator " + Describe(navigator) + ": button " + navigator->ButtonHint(button) +
                           " cannot be pressed now");
  Act([&] { navigator->BtnClick(button); });
}

void TUser::CloseForm(TForm* form) {
  if (!form) throw EUserActionError("Cannot close: no form");
  // Only null is refused: a disabled form can be closed too. lastForm_ stays as it is, since
  // ActiveForm checks it against Screen.
  Act([&] { form->Close(); });
}

}  // namespace ui
