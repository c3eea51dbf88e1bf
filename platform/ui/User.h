#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Events.h"

namespace ui {

class TControl;
class TWinControl;
class TForm;
class TMenuItem;
class TCustomCheckBox;
class TTreeView;
class TTreeNode;
class TDBGrid;
class TDBNavigator;
enum TNavigateBtn : int;

// What a person cannot do: act on a disabled or hidden control, choose an item that is not
// there. A mistake of the script, so it is not shown in an error box.
class EUserActionError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A person at the keyboard and mouse, for tests and the host's script mode. Each action is what
// the person does and what the message loop does with it: errors raised by handlers go to the
// application's error box and never out of the action; released forms are freed afterwards.
// A presentation may override the actions to send them as its own input events.
class TUser {
 public:
  explicit TUser(TApplication& application = *Application) : app_(application) {}
  virtual ~TUser() = default;

  // Clicks into the control, selects its text and types text one character at a time (an empty
  // text deletes the selection).
  virtual void TypeText(TWinControl* control, const std::string& text);
  // Types at the caret of the focused control (or of control, focused first).
  virtual void TypeKeys(TWinControl* control, const std::string& text);
  // A key for the focused control of the active form: Tab moves on (with shift, back) unless the
  // control uses it (a grid's columns), Enter and Escape reach the default and cancel buttons
  // unless the control uses them.
  virtual void PressKey(std::uint16_t key, TShiftState shift = 0);
  // Tab out of the focused control.
  void Leave() { PressKey(VK_TAB); }
  // Clicks into the control (its form's exit and enter events run).
  virtual void Focus(TWinControl* control);
  // A mouse click: the focus moves to a focusable control first (a refused move ends the
  // action), then the control's click action (a check box toggles).
  virtual void Click(TControl* control);
  virtual void Click(TMenuItem* item);
  // A double click on the control (after the focus moved to it).
  virtual void DblClick(TControl* control);
  // Picks an item of a combo box, list box, radio group, page control (page index), tree view
  // (node index) or, for data-aware kinds, their list.
  virtual void Choose(TControl* control, int index);
  void Choose(TControl* control, const std::string& item);
  virtual void SelectNode(TTreeView* tree, TTreeNode* node);
  // Clicks the box until it shows ticked (or not).
  virtual void Tick(TCustomCheckBox* box, bool ticked);
  // The form's close box.
  virtual void CloseForm(TForm* form);

  // Clicks the cell of the grid's row (0-based) and the column showing fieldName, and types text
  // into it; the text is written into the field when the user leaves the cell.
  virtual void GridCell(TDBGrid* grid, int row, const std::string& fieldName, const std::string& text);
  // Moves the grid's cursor to the column showing fieldName (the cell being left is written and
  // OnColExit runs), or to another row.
  virtual void GridColumn(TDBGrid* grid, const std::string& fieldName);
  virtual void GridRow(TDBGrid* grid, int row);
  // The ellipsis button of the cell at row and the column showing fieldName.
  virtual void EditButton(TDBGrid* grid, int row, const std::string& fieldName);
  // A navigator button; a disabled or hidden one cannot be pressed.
  virtual void NavButton(TDBNavigator* navigator, TNavigateBtn button);

  // The form keys go to: the active one, else that of the last control acted on.
  TForm* ActiveForm() const;

 protected:
  // Runs one action as the message loop does.
  template <class F>
  void Act(F&& action) {
    try {
      action();
    } catch (const rtl::Exception& e) {
      app_.ShowException(e);
    }
    app_.ProcessMessages();
  }
  // Raises EUserActionError when the person could not reach the control.
  void RequireUsable(const TControl* control, const char* action);
  // Moves the focus (events run, errors go on); whether the control has it afterwards.
  bool FocusInside(TWinControl* control);
  // The grid's column index for fieldName; raises EUserActionError when none shows it.
  int GridColumnIndex(TDBGrid* grid, const std::string& fieldName);
  // One character for the control through its form's key preview.
  void SendChar(TWinControl* control, char32_t ch);

  TApplication& app_;
  TForm* lastForm_ = nullptr;
};

}  // namespace ui
