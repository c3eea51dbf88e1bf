#pragma once
#include "qt/ControlView.h"
#include "qt/TextInput.h"

class QLineEdit;

namespace ui {
class TCustomEdit;
}

namespace uiqt {

// A one-line text box (plain or data-aware): keystrokes go to the model, the line edit shows
// the model's text, caret and selection.
class TEditView : public TControlView {
 public:
  TEditView(ui::TCustomEdit& edit, TRenderer& renderer);
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

 protected:
  void ApplyColor() override;

 private:
  ui::TCustomEdit& edit_;
  QLineEdit* line_ = nullptr;
  TTextInput input_;
  void PushSelection();
  void ShowSelection();
};

}  // namespace uiqt
