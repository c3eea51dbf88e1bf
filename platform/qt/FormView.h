#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <QPointer>

#include "qt/ControlView.h"
#include "ui/Form.h"

class QMenuBar;

namespace ui {
class TMenuItem;
}

namespace uiqt {

// A form: its menu bar over a client area that holds the form's controls. Inside the host's
// window the widget takes the form's bounds; as a window of its own, its client size (or its
// bounds, whichever the model changed last).
class TFormView : public TControlView {
 public:
  TFormView(ui::TForm& form, TRenderer& renderer);
  ~TFormView() override;

  ui::TForm& Form() const { return form_; }
  QWidget* ChildArea(ui::TControl& child) override;
  QRect ClientRect() const override;
  QWidget* FocusWidget() const override { return client_; }
  void Sync(std::string_view property) override;

 protected:
  void ApplyColor() override;

 private:
  ui::TForm& form_;
  QPointer<QWidget> client_;
  QPointer<QMenuBar> menuBar_;
  bool sizeFromBounds_ = false;
  bool menuPending_ = false;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);  // silences listeners left behind
  std::vector<std::pair<ui::TMenuItem*, int>> listening_;

  void ApplySize();
  void ScheduleMenu();
  void BuildMenu();
  void ListenToMenu(ui::TMenuItem& item);
};

}  // namespace uiqt
