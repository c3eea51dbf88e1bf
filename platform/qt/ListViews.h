#pragma once
#include <QPointer>
#include <vector>

#include "qt/ControlView.h"
#include "qt/TextInput.h"

class QButtonGroup;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace ui {
class TCustomComboBox;
class TListBox;
class TCustomRadioGroup;
class TControlStrings;
}  // namespace ui

// Views of the controls that offer a list of items to choose from.
namespace uiqt {

// A drop-down list, with editable text unless it is a pure list. Opening the list runs the
// model's drop-down first (its handler may fill the items).
class TComboBoxView : public TControlView {
 public:
  TComboBoxView(ui::TCustomComboBox& combo, TRenderer& renderer);
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

 protected:
  void ApplyColor() override;

 private:
  ui::TCustomComboBox& combo_;
  QComboBox* box_ = nullptr;
  TTextInput input_;
  void ApplyStyle();
  void ShowItems();
  void ShowChoice();
};

// A list of texts, one chosen at a time.
class TListBoxView : public TControlView {
 public:
  TListBoxView(ui::TListBox& list, TRenderer& renderer);
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

 protected:
  void ApplyColor() override;
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TListBox& list_;
  QListWidget* widget_ = nullptr;
};

// A framed group of option buttons in columns; none is shown chosen for item index -1.
class TRadioGroupView : public TControlView {
 public:
  TRadioGroupView(ui::TCustomRadioGroup& group, TRenderer& renderer);
  QWidget* FocusWidget() const override;
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

 protected:
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TCustomRadioGroup& group_;
  QButtonGroup* buttons_ = nullptr;
  std::vector<QPointer<QRadioButton>> radios_;
  void BuildItems();
  void Arrange();
  void ShowChoice();
};

// The items of a model list as Qt's.
QStringList ToQt(const ui::TControlStrings& items);

}  // namespace uiqt
