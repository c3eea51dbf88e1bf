#pragma once
#include <QPointer>
#include <QWidget>

#include "ui/Interaction.h"

namespace uiqt {

// The interaction of a person: real message boxes with the prompt's icon and buttons, the
// application's error box, and modal forms shown in a modal dialog until the model's form has a
// modal result. Texts are shown as plain text, never as markup.
class TQtInteraction : public ui::IInteraction {
 public:
  // parent: the window the boxes and dialogs belong to (the host's), may be nullptr.
  explicit TQtInteraction(QWidget* parent = nullptr) : parent_(parent) {}

  ui::TModalResult Ask(const ui::TPrompt& prompt) override;
  void ErrorBox(const std::string& message, const std::string& caption) override;
  void RunModal(ui::TForm& form) override;

  void SetParentWidget(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
};

// The caption of a button offered by a prompt ("Aceptar", "Cancelar", "Sí", ...).
QString ButtonCaption(ui::TModalResult result);
// A message as shown: a lone carriage return breaks the line as CR LF does.
QString MessageText(const std::string& text);

}  // namespace uiqt
