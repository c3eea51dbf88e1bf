/*
 * Runs a form from creation to release: showing, focus, modal runs, closing and dialog keys. Show
 * and ShowModal both go through SetVisible and then FocusOnShow. A modal run ends when a modal
 * result is set and CloseModal accepts it, whereas Close on a non-modal form asks the same
 * handlers and acts at once. The screen is told of each form's creation, showing, hiding and
 * destruction, and the focus manager carries out the focus moves.
 */
#include "ui/Form.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Button.h"
#include "ui/Menus.h"
#include "ui/Screen.h"

namespace ui {

using rtl::Is;

TForm::TForm(rtl::TComponent* owner) : TWinControl(owner) {
  InitVisible(false);
  InitColor(clBtnFace);
  AllocateHandle();
  TheScreen().AddForm(this);
}

// The loop over controls caps its index by the current count, because freeing one component may
// remove others. If 5 components shrink to 2 while index 4 is freed, the next index is min(4, 2) -
// 1 = 1.
TForm::~TForm() {
  NotifyDestroying();
  TheScreen().RemoveForm(this);
  Application->CancelRelease(this);
  if (Application->MainForm == this) Application->MainForm = nullptr;
  // Free the owned components while this is still a whole form: their destructors still reach
  // its focus and its control list. Controls go first, so that the datasets freed after them
  // have no control left to notify (whose handlers would reach a half-destroyed form).
  for (int k = ComponentCount() - 1; k >= 0; k = std::min(k, ComponentCount()) - 1)
    if (dynamic_cast<TControl*>(Components(k))) FreeComponent(Components(k));
  while (ComponentCount() > 0) FreeComponent(Components(ComponentCount() - 1));
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  // Set before the handler runs, so OnDestroy cannot run twice, even if it raises or leads back
  // here.
  if (destroyRan_) return;
  destroyRan_ = true;
  if (OnDestroy) OnDestroy(this);
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    // Showing a form that is already visible still tells the screen, but OnShow does not run
    // again.
    if (visible) TheScreen().FormShown(this);
    return;
  }
  TWinControl::SetVisible(visible);
  if (visible) {
    TheScreen().FormShown(this);
    DoShow();
  } else {
    TheScreen().FormHidden(this);
    DoHide();
  }
}

void TForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TForm::FocusOnShow() {
  // A focus already set, for instance by an OnShow handler, is kept.
  if (ActiveControl()) return;
  // Entering the first control is message-loop work: its errors go to the error box.
  try {
    // The remembered control may be hidden or disabled by now; the first control in tab order that
    // can take the focus is used then.
    if (initialControl_ && initialControl_->CanFocus())
      focus_.MoveTo(initialControl_);
    else
      SelectFirst();
  } catch (const rtl::Exception& e) {
    Application->ShowException(e);
  }
}

void TForm::Show() {
  SetVisible(true);
  FocusOnShow();
}

void TForm::Hide() { SetVisible(false); }

TModalResult TForm::ShowModal() {
  if (modal_ || Visible()) throw rtl::Exception("Cannot make a visible window modal");
  // Set before the form is shown, so that Close called from OnShow sets a modal result instead of
  // hiding the form.
  modal_ = true;
  SetModalResult(mrNone);
  try {
    SetVisible(true);
    FocusOnShow();
    for (;;) {
      Application->Interaction().RunModal(*this);
      if (modalResult_ == mrNone) SetModalResult(mrCancel);  // closed by the window's close box
      // A refused close has put the result back to mrNone, so the loop runs the form again.
      if (CloseModal()) break;
    }
  } catch (...) {
    // Cleared before hiding so the form is no longer modal while OnHide runs, and can be shown
    // again after a failed run.
    modal_ = false;
    try {
      Hide();
    } catch (const rtl::Exception&) {
      // The error that ended the run is the one to report.
    }
    throw;
  }
  modal_ = false;
  Hide();
  // Read after Hide, so a result set by an OnHide handler is the one returned.
  return modalResult_;
}

bool TForm::CloseModal() {
  try {
    // Starts as caNone, so a refusal by CloseQuery and an OnClose that answers caNone take the
    // same way out: the result is reset and the form stays open. Any other action ends the run,
    // caMinimize included.
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone) {
      SetModalResult(mrNone);
      return false;
    }
    // ShowModal still hides the form and reads its result after this, so the form must outlive the
    // call to Release.
    if (action == caFree) Release();
    return true;
  } catch (const rtl::Exception& e) {
    // An error in a close handler counts as a refusal: it is shown to the user and the modal run
    // goes on.
    SetModalResult(mrNone);
    Application->ShowException(e);
    return false;
  }
}

void TForm::Close() {
  if (modal_) {
    // Only the result is set here; CloseQuery and OnClose run later in CloseModal, so they are not
    // asked twice.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  // Without an OnClose handler the form is just hidden, not freed.
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caNone: return;
    case caMinimize: return;
    case caHide: Hide(); return;
    case caFree:
      Hide();
      Release();
      return;
  }
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Release() { Application->Release(this); }

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  Changed("ModalResult");
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control && control->ParentForm() != this)
    throw rtl::Exception("Invalid active control: it is not on form " + Name());
  // On a visible form the focus moves now, and a control that cannot take it is ignored. Otherwise
  // the control is remembered for FocusOnShow. Passing null clears that memory and leaves the
  // present focus alone.
  if (Visible() && control) {
    if (control->CanFocus()) focus_.MoveTo(control);
    return;
  }
  initialControl_ = control;
}

void TForm::SelectFirst() {
  for (TWinControl* w : TabOrderList())
    if (w->CanFocus()) {
      focus_.MoveTo(w);
      return;
    }
}

void TForm::SelectNext(bool forward) {
  auto list = TabOrderList();
  if (list.empty()) return;
  int n = int(list.size());
  int at = -1;
  for (int k = 0; k < n; ++k)
    if (list[k] == ActiveControl()) at = k;
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second remainder keeps the index from going negative: with 4 controls,
    // stepping back from 0 gives -1, then 3. When the focused control is not in the list, the
    // search starts at the first entry going forward and the last going back.
    int k = at < 0 ? (forward ? step - 1 : n - step) : ((at + (forward ? step : -step)) % n + n) % n;
    // Back at the start after a full round: no other control can take the focus.
    if (list[k] == ActiveControl()) return;
    if (list[k]->CanFocus()) {
      focus_.MoveTo(list[k]);
      return;
    }
  }
}

namespace {

// Searches depth first in control order, so the first match wins. Hidden or disabled buttons are
// passed over, which lets a later one answer the key.
TButton* FindButton(const TWinControl* parent, bool defaultButton) {
  for (int k = 0; k < parent->ControlCount(); ++k) {
    TControl* c = parent->Controls(k);
    if (auto* b = dynamic_cast<TButton*>(c))
      if ((defaultButton ? b->Default() : b->Cancel()) && b->Showing() && b->EnabledInTree())
        return b;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TButton* inner = FindButton(w, defaultButton)) return inner;
  }
  return nullptr;
}

}  // namespace

TButton* TForm::FindDialogButton(bool defaultButton) const { return FindButton(this, defaultButton); }

bool TForm::DialogKey(std::uint16_t key) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  TWinControl* focused = ActiveControl();
  // A control that uses the key itself, as WantsKey tells, keeps it from the dialog buttons.
  if (focused && focused->WantsKey(key)) return false;
  // Enter on a focused button clicks that button, ahead of the form's default one. Escape skips
  // this and looks for the cancel button.
  if (key == VK_RETURN)
    if (auto* b = dynamic_cast<TButton*>(focused)) {
      b->Click();
      return true;
    }
  if (TButton* b = FindDialogButton(key == VK_RETURN)) {
    b->Click();
    return true;
  }
  return false;
}

void TForm::SetParentWindow(HWND handle) {
  if (handle == parentWindow_) return;
  parentWindow_ = handle;
  Changed("ParentWindow");
}

void TForm::SetClientSize(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  clientWidth_ = width;
  clientHeight_ = height;
  Changed("ClientSize");
}

void TForm::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // Width and height are stored as separate properties, so each one is set with the current value
  // of the other.
  if (Is(name, "ClientWidth")) return SetClientSize(int(value.AsInt()), clientHeight_);
  if (Is(name, "ClientHeight")) return SetClientSize(clientWidth_, int(value.AsInt()));
  if (Is(name, "KeyPreview")) {
    KeyPreview = value.AsBool();
    return;
  }
  if (Is(name, "BorderStyle")) {
    // The names must stay in the order of the enum, because the answer is cast straight to it.
    borderStyle_ = TFormBorderStyle(rtl::EnumValue(
        value, {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}));
    return Changed("BorderStyle");
  }
  if (Is(name, "Position")) {
    position_ = TPosition(rtl::EnumValue(
        value, {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}));
    return Changed("Position");
  }
  // A form shows when code shows it (Show, ShowModal), never by its stored Visible.
  if (Is(name, "Visible")) return;
  // Window decoration and design-time settings: looks only.
  if (rtl::InList(name, {"BorderIcons", "OldCreateOrder", "PixelsPerInch", "TextHeight",
                            "Scaled", "FormStyle", "WindowState", "Icon.", "AutoScroll",
                            "HorzScrollBar.", "VertScrollBar.", "AutoSize", "DefaultMonitor",
                            "PrintScale", "BorderWidth", "HelpFile",
                            "AlphaBlend", "AlphaBlendValue", "TransparentColor",
                            "TransparentColorValue", "ScreenSnap", "SnapBuffer", "GlassFrame."}))
    return;
  TWinControl::SetProperty(name, value);
}

void TForm::SetEvent(const std::string& eventName, const std::any& handler) {
  // Handlers of the plain notify type share this table of member pointers. OnClose and
  // OnCloseQuery have signatures of their own and are handled separately below.
  struct Notify { const char* name; TNotifyEvent TForm::*member; };
  static const Notify notifies[] = {{"OnCreate", &TForm::OnCreate}, {"OnDestroy", &TForm::OnDestroy},
                                    {"OnShow", &TForm::OnShow},     {"OnHide", &TForm::OnHide},
                                    {"OnActivate", &TForm::OnActivate},
                                    {"OnDeactivate", &TForm::OnDeactivate},
                                    {"OnResize", &TForm::OnResize}};
  for (const auto& n : notifies)
    if (Is(eventName, n.name)) {
      this->*n.member = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
      return;
    }
  if (Is(eventName, "OnClose")) {
    OnClose = rtl::HandlerAs<TCloseEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnCloseQuery")) {
    OnCloseQuery = rtl::HandlerAs<TCloseQueryEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TForm::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "ActiveControl")) {
    auto* w = rtl::ReferenceAs<TWinControl>(target, "cannot take the focus");
    // Only remembered, with no focus move, so reading a stored form runs no enter or exit events;
    // FocusOnShow uses it later.
    initialControl_ = w;
    return;
  }
  if (Is(name, "Menu")) {
    auto* m = rtl::ReferenceAs<TMainMenu>(target, "is not a main menu");
    menu_ = m;
    return Changed("Menu");
  }
  TWinControl::SetReference(name, target);
}

// Both pointers refer to components that can be freed before the form, so they are cleared here
// rather than left dangling.
void TForm::FreeNotification(rtl::TComponent* freed) {
  if (freed == initialControl_) initialControl_ = nullptr;
  if (freed == menu_) menu_ = nullptr;
  TWinControl::FreeNotification(freed);
}

}  // namespace ui
