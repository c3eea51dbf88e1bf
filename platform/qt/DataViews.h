#pragma once
#include <vector>

#include <QPointer>

#include "qt/ControlView.h"

class QComboBox;
class QToolButton;

namespace ui {
class TDBLookupComboBox;
class TDBNavigator;
}  // namespace ui

// Views of the data-aware kinds that are not plain controls bound to a field.
namespace uiqt {

// A lookup combo: the list dataset's rows, read again whenever the list opens; the shown text is
// the model's (empty when the field's key matches no row).
class TDBLookupComboBoxView : public TControlView {
 public:
  TDBLookupComboBoxView(ui::TDBLookupComboBox& combo, TRenderer& renderer);
  void Sync(std::string_view property) override;

 protected:
  void ApplyColor() override;
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TDBLookupComboBox& combo_;
  QComboBox* box_ = nullptr;
  void ShowItems();
  void ShowChoice();
};

// The navigator's buttons; each is enabled as the model says it can be pressed now.
class TDBNavigatorView : public TControlView {
 public:
  TDBNavigatorView(ui::TDBNavigator& navigator, TRenderer& renderer);
  void Sync(std::string_view property) override;
  // The button's widget (tests press it).
  QToolButton* Button(int navigateBtn) const;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TDBNavigator& navigator_;
  std::vector<QPointer<QToolButton>> buttons_;  // by button kind
  void Arrange();
};

}  // namespace uiqt
