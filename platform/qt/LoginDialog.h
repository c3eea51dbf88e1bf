#pragma once
#include <optional>
#include <string>

#include <QDialog>

class QLineEdit;

namespace uiqt {

// What the person typed into the login dialog.
struct TLoginCredentials {
  std::string user;
  std::string password;
};

// The host's login: user and password (typed hidden). The dialog keeps nothing once it has
// been read, and never writes the password anywhere.
class TLoginDialog : public QDialog {
 public:
  explicit TLoginDialog(QWidget* parent = nullptr, const QString& user = {});
  ~TLoginDialog() override;

  // Runs the dialog; the pair typed when accepted, nothing when cancelled.
  static std::optional<TLoginCredentials> Ask(QWidget* parent = nullptr, const QString& user = {});

  QLineEdit* UserEdit() const { return user_; }
  QLineEdit* PasswordEdit() const { return password_; }
  // The pair typed; the password field is emptied by reading it.
  TLoginCredentials TakeCredentials();

 private:
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace uiqt
