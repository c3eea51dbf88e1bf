#pragma once
#include "qt/ControlView.h"

namespace ui {
class TButton;
class TSpeedButton;
class TCustomCheckBox;
}  // namespace ui

// Views of the controls a person clicks.
namespace uiqt {

// A push button. A click goes to the model as the person's click (focus first, then the click
// action); the mouse alone does not move Qt's focus, so a refused focus move ends the click.
class TButtonView : public TControlView {
 public:
  TButtonView(ui::TButton& button, TRenderer& renderer);
  void Sync(std::string_view property) override;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TButton& button_;
};

// A flat tool button; it never takes the focus.
class TSpeedButtonView : public TControlView {
 public:
  TSpeedButtonView(ui::TSpeedButton& button, TRenderer& renderer);
  void Sync(std::string_view property) override;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TSpeedButton& button_;
};

// A tick box: the person's click toggles the model's box; the box shows the model's state.
class TCheckBoxView : public TControlView {
 public:
  TCheckBoxView(ui::TCustomCheckBox& box, TRenderer& renderer);
  void Sync(std::string_view property) override;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TCustomCheckBox& box_;
};

}  // namespace uiqt
