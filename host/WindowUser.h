#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/User.h"

class QString;
class QWidget;

namespace uiqt {
class TRenderer;
}

namespace host {

// Each character of the text as a key press and release on the widget, with the character's
// text (Qt Test's key clicks take plain ASCII only).
void TypeKeysOn(QWidget& widget, const QString& text);

// The script's person at the real window: each action is sent to the Qt widgets showing the
// control as the key presses and mouse clicks a person makes (Qt Test), and the widgets hand
// them to the model as they do for a person. Modal dialogs are shown in windows of their own
// while the script works in them. What a widget cannot take as an event (a menu item, a close
// box) goes to the model as the headless driver does it.
class TWindowUser : public ui::TUser {
 public:
  // mainForm is shown by mainRenderer in window, which must be showing.
  TWindowUser(uiqt::TRenderer& mainRenderer, QWidget& window);
  ~TWindowUser() override;

  // A modal dialog opens and closes: its window comes and goes.
  void DialogOpened(ui::TForm& dialog);
  void DialogClosed(ui::TForm& dialog);
  // The window showing an open dialog; nullptr for another form.
  QWidget* DialogWindow(ui::TForm& dialog) const;

  using ui::TUser::Choose;
  using ui::TUser::Click;
  void TypeText(ui::TWinControl* control, const std::string& text) override;
  void TypeKeys(ui::TWinControl* control, const std::string& text) override;
  void PressKey(std::uint16_t key, ui::TShiftState shift = 0) override;
  void Focus(ui::TWinControl* control) override;
  void Click(ui::TControl* control) override;
  void DblClick(ui::TControl* control) override;
  void Choose(ui::TControl* control, int index) override;
  void SelectNode(ui::TTreeView* tree, ui::TTreeNode* node) override;
  void Tick(ui::TCustomCheckBox* box, bool ticked) override;
  void GridCell(ui::TDBGrid* grid, int row, const std::string& fieldName, const std::string& text) override;
  void GridColumn(ui::TDBGrid* grid, const std::string& fieldName) override;
  void GridRow(ui::TDBGrid* grid, int row) override;
  void EditButton(ui::TDBGrid* grid, int row, const std::string& fieldName) override;
  void NavButton(ui::TDBNavigator* navigator, ui::TNavigateBtn button) override;

 private:
  struct TDialog;
  uiqt::TRenderer& main_;
  QWidget& window_;
  std::map<const ui::TForm*, std::unique_ptr<TDialog>> dialogs_;

  // The renderer showing the control's form; raises when none does.
  uiqt::TRenderer& RendererOf(const ui::TControl* control) const;
  QWidget& WidgetOf(const ui::TControl* control) const;
  // Before an action: the control's window is the active one and Qt's focus is the model's.
  void Activate(const ui::TControl* control);
  // After it: posted work done, and what Qt could not hand to the model raised as the headless
  // driver raises it.
  void Settle(uiqt::TRenderer& renderer, std::size_t failuresBefore);
  // Runs the events of an action on the control's window.
  template <class F>
  void Send(const ui::TControl* control, F&& events);
  void FocusWidgetOf(ui::TWinControl* control);
  void TypeOnFocus(const std::string& text);
};

}  // namespace host
