#pragma once
#include "ui/Interaction.h"
#include "ui/WinControl.h"

namespace ui {

// A push button. Its modal result goes to its form before its click handler runs, so a dialog
// closes after the handler whatever the handler reports.
class TButton : public TWinControl {
 public:
  explicit TButton(rtl::TComponent* owner);
  UI_CLASS(TButton, TWinControl)

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // Enter in the form clicks the default button, Escape the cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);

  void Click() override;
  void KeyPress(char32_t& key) override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                   bkIgnore, bkAll };

// A button with a picture; its kind gives it a caption-independent role (OK, Cancel, ...).
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(rtl::TComponent* owner);
  UI_CLASS(TBitBtn, TButton)

  TBitBtnKind Kind() const { return kind_; }
  // The kind's modal result, default and cancel roles come with it.
  void SetKind(TBitBtnKind kind);

  void Click() override;
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  TBitBtnKind kind_ = bkCustom;
};

}  // namespace ui
