#pragma once
#include <functional>
#include <string>

#include "ui/Application.h"
#include "ui/FocusManager.h"
#include "ui/Interaction.h"
#include "ui/WinControl.h"

namespace ui {

class TMainMenu;
class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };

using TCloseEvent = std::function<void(rtl::TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(rtl::TObject* sender, bool& canClose)>;

// A form: a top-level window with its controls, its focus, and its modal run.
class TForm : public TWinControl, public IDestructionHandler {
 public:
  explicit TForm(rtl::TComponent* owner);
  ~TForm() override;
  UI_CLASS(TForm, TWinControl)

  // Runs OnCreate; the creator calls it once the form's stored resource has been read.
  virtual void DoCreate();
  // Runs OnDestroy (once); FreeComponent and owners call it before deleting the form.
  void BeforeDestruction() override;

  // Shows the form and runs the interaction's modal loop until a modal result is set: OnShow
  // first (an error there leaves ShowModal), then the focus, then the loop. Answers the result.
  virtual TModalResult ShowModal();
  // Shows the form without a modal loop (OnShow, then the focus).
  void Show();
  void Hide();
  // A modal form ends with mrCancel; another runs OnCloseQuery and OnClose, then hides (or
  // frees on caFree, at the next ProcessMessages).
  void Close();
  // OnCloseQuery's answer (true when not bound).
  virtual bool CloseQuery();
  // Frees the form at the application's next ProcessMessages.
  void Release();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // Inside ShowModal.
  bool Modal() const { return modal_; }

  // The control with the focus.
  TWinControl* ActiveControl() const { return focus_.Focused(); }
  // Gives the control the focus (events run), or keeps it for when the form is shown.
  void SetActiveControl(TWinControl* control);
  TFocusManager& Focus() { return focus_; }
  const TFocusManager& Focus() const { return focus_; }
  // Focus to the first tab stop that can take it.
  void SelectFirst();
  // Focus to the tab stop after (or before) the current one, wrapping around.
  void SelectNext(bool forward = true);
  // Enter reaches the default button and Escape the cancel button unless the focused control
  // uses the key; answers whether a button took it.
  bool DialogKey(std::uint16_t key);

  // The host's window this form lives inside (0: a window of its own).
  HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(HWND handle);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientSize(int width, int height);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  TPosition Position() const { return position_; }
  TMainMenu* Menu() const { return menu_; }
  // Keystrokes reach the form's key events before the focused control's.
  bool KeyPreview = false;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void SetVisible(bool visible) override;
  bool FocusOnClick() const override { return false; }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 protected:
  bool IsForm() const override { return true; }
  // OnClose with the action; the form's own closing code.
  virtual void DoClose(TCloseAction& action);
  virtual void DoShow();
  virtual void DoHide();

 private:
  TFocusManager focus_{*this};
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool destroyRan_ = false;
  HWND parentWindow_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TMainMenu* menu_ = nullptr;
  TWinControl* initialControl_ = nullptr;  // the stored ActiveControl, focused on show

  bool CloseModal();
  void FocusOnShow();
  TButton* FindDialogButton(bool defaultButton) const;
};

}  // namespace ui
