/*
 * Asks for a user and password in a modal dialog and hands them over once. Ask runs the dialog
 * and, when it is accepted, TakeCredentials copies both fields and empties the password field.
 */
#include "qt/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace uiqt {

TLoginDialog::TLoginDialog(QWidget* parent, const QString& user) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Ingreso al sistema"));
  user_ = new QLineEdit(user, this);
  password_ = new QLineEdit(this);
  password_->setEchoMode(QLineEdit::Password);
  // No copying out of the password field and no input-method history of it.
  password_->setContextMenuPolicy(Qt::NoContextMenu);
  password_->setAttribute(Qt::WA_InputMethodEnabled, false);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Usuario"), user_);
  form->addRow(QStringLiteral("Contraseña"), password_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  // With a user already given, the person can type the password at once.
  if (!user.isEmpty()) password_->setFocus();
}

// Empties the field also when the dialog was cancelled and nothing was read.
TLoginDialog::~TLoginDialog() { password_->clear(); }

// Spaces around the user name are dropped, while the password is taken exactly as typed. A second
// call returns an empty password.
TLoginCredentials TLoginDialog::TakeCredentials() {
  TLoginCredentials c{user_->text().trimmed().toStdString(), password_->text().toStdString()};
  password_->clear();
  return c;
}

std::optional<TLoginCredentials> TLoginDialog::Ask(QWidget* parent, const QString& user) {
  TLoginDialog dialog(parent, user);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.TakeCredentials();
}

}  // namespace uiqt
