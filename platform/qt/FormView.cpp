#include "qt/FormView.h"

#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/Convert.h"
#include "qt/MenuBuilder.h"
#include "ui/Menus.h"
#include "ui/User.h"

namespace uiqt {

TFormView::TFormView(ui::TForm& form, TRenderer& renderer) : TControlView(form, renderer), form_(form) {
  auto* root = new QWidget;
  auto* layout = new QVBoxLayout(root);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(root);
  menuBar_->setVisible(false);
  layout->setMenuBar(menuBar_);
  client_ = new QWidget(root);
  client_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(client_, 1);
  SetWidget(root);
  Watch(client_);
  sizeFromBounds_ = form.ClientWidth() <= 0 || form.ClientHeight() <= 0;
}

// The menu may be gone already, so its listeners are not touched; the token silences them.
TFormView::~TFormView() = default;

QWidget* TFormView::ChildArea(ui::TControl& /*child*/) { return client_; }

QRect TFormView::ClientRect() const { return client_ ? client_->rect() : QRect(); }

void TFormView::ApplyColor() {
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, ToQColor(form_.Color()));
  client_->setPalette(p);
  client_->setAutoFillBackground(true);
}

void TFormView::Sync(std::string_view property) {
  const bool all = property.empty();
  QWidget* root = Widget();
  if (!root) return;
  if (all || property == "Text") root->setWindowTitle(ToQt(form_.Caption()));
  if (all || property == "Enabled") root->setEnabled(form_.Enabled());
  if (all || property == "Color") ApplyColor();
  if (all || property == "Font") ApplyFont();
  if (property == "Bounds") sizeFromBounds_ = true;
  if (property == "ClientSize") sizeFromBounds_ = false;
  if (all || property == "Bounds" || property == "ClientSize" || property == "ParentWindow") ApplySize();
  if (all || property == "Menu") BuildMenu();
  // Whether the form is shown is its window's business (the host's or the dialog's).
}

void TFormView::ApplySize() {
  // A form inside the host's window takes its bounds there, menu bar included; a window of its
  // own takes whichever size the model set last, the client size below its menu bar.
  const bool bounds = form_.ParentWindow() != 0 ? form_.Width() > 0 && form_.Height() > 0 : sizeFromBounds_;
  const int w = bounds ? form_.Width() : form_.ClientWidth();
  int h = bounds ? form_.Height() : form_.ClientHeight();
  if (w <= 0 || h <= 0) return;
  if (!bounds && menuBar_ && menuBar_->isVisibleTo(Widget())) h += menuBar_->sizeHint().height();
  Widget()->resize(w, h);
}

void TFormView::ScheduleMenu() {
  if (menuPending_) return;
  menuPending_ = true;
  // Rebuilt after the change has run: the menu that chose the item may still be open.
  QTimer::singleShot(0, Context(), [this] { BuildMenu(); });
}

void TFormView::ListenToMenu(ui::TMenuItem& item) {
  std::weak_ptr<int> token = token_;
  int id = item.Listeners().Add([this, token](std::string_view) {
    if (!token.expired()) ScheduleMenu();
  });
  listening_.emplace_back(&item, id);
  for (int k = 0; k < item.Count(); ++k) ListenToMenu(*item.Items(k));
}

void TFormView::BuildMenu() {
  menuPending_ = false;
  if (!menuBar_) return;
  ui::TMainMenu* menu = form_.Menu();
  // Items still in the menu are alive and drop the previous build's listeners; any other item
  // may be freed, so its listener is left to the token.
  for (auto [item, id] : listening_)
    if (menu && (item == menu->Items() || MenuContains(*menu->Items(), item))) item->Listeners().Remove(id);
  listening_.clear();
  token_ = std::make_shared<int>(0);
  if (!menu) {
    menuBar_->clear();
    menuBar_->setVisible(false);
    return;
  }
  ui::TMenuItem* root = menu->Items();
  FillMenuBar(*menuBar_, *root, [this, menu](ui::TMenuItem* item) {
    if (form_.Menu() != menu || !MenuContains(*menu->Items(), item)) return;
    Act([item](ui::TUser& user) { user.Click(item); });
  });
  ListenToMenu(*root);
  menuBar_->setVisible(root->Count() > 0);
  ApplySize();
}

}  // namespace uiqt
