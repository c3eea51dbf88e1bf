#include "qt/ControlView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/MenuBuilder.h"
#include "qt/Renderer.h"
#include "ui/Menus.h"
#include "ui/User.h"
#include "ui/WinControl.h"

namespace uiqt {

TControlView::TControlView(ui::TControl& control, TRenderer& renderer)
    : control_(control), renderer_(renderer) {}

// The model may be half gone here (a control being freed), so only the widget is touched. A
// widget dropped during the person's action may be the one Qt is still delivering the event to:
// it goes once the event is done.
TControlView::~TControlView() {
  context_.reset();  // first: a widget going away may still signal
  if (!widget_) return;
  renderer_.Unwatch(widget_);
  if (renderer_.Acting()) {
    widget_->hide();
    widget_->deleteLater();
  } else {
    delete widget_.data();
  }
}

QWidget* TControlView::ChildArea(ui::TControl& /*child*/) { return widget_; }

QRect TControlView::ClientRect() const { return widget_ ? widget_->rect() : QRect(); }

void TControlView::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget->setObjectName(ToQt(control_.Name()));
  Watch(widget);
}

void TControlView::Watch(QWidget* widget) { renderer_.Watch(widget, *this); }

bool TControlView::Updating() const { return renderer_.Updating(); }

void TControlView::Act(const std::function<void(ui::TUser&)>& action, bool refresh) {
  renderer_.Act(*this, action, refresh);
}

void TControlView::Sync(std::string_view property) { SyncCommon(property); }

void TControlView::SyncCommon(std::string_view property) {
  const bool all = property.empty();
  if (!widget_) return;
  if (all || property == "Enabled") widget_->setEnabled(control_.Enabled());
  if (all || property == "Visible") widget_->setVisible(control_.Visible());
  if (all || property == "Color") ApplyColor();
  if (all || property == "Font") ApplyFont();
  if (all || property == "Hint" || property == "ShowHint") {
    // A hint is text: escaped so that Qt never reads it as markup.
    const QString hint = ToQt(control_.Hint());
    widget_->setToolTip(hint.isEmpty() ? QString() : QStringLiteral("<qt>") + hint.toHtmlEscaped() + QStringLiteral("</qt>"));
  }
}

void TControlView::ApplyFont() {
  if (widget_) widget_->setFont(control_.ParentFont() && control_.Parent() ? QFont() : ToQFont(control_.Font()));
}

void TControlView::ApplyColor() {
  // The usual face colour is the style's own; any other colour is painted.
  const ui::TColor c = control_.Color();
  const bool own = c != ui::clBtnFace && c != ui::clDefault && c != ui::clNone;
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, own ? ToQColor(c) : QPalette().color(QPalette::Window));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(own);
}

bool TControlView::RouteKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const int k = key->key();
  const ui::TShiftState shift = ToShiftState(key->modifiers());
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    const ui::TShiftState s = k == Qt::Key_Backtab ? (shift | ui::ssShift) : shift;
    Act([s](ui::TUser& user) { user.PressKey(ui::VK_TAB, s); });
    return true;
  }
  const bool routed = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape ||
                      (k >= Qt::Key_F1 && k <= Qt::Key_F24);
  if (!routed) return false;
  const std::uint16_t vk = ToVirtualKey(k);
  Act([vk, shift](ui::TUser& user) { user.PressKey(vk, shift); });
  return true;
}

bool TControlView::ShowPopupMenu(QEvent* event) {
  ui::TPopupMenu* popup = control_.PopupMenu();
  if (!popup || !popup->AutoPopup || !widget_) return false;
  auto* e = static_cast<QContextMenuEvent*>(event);
  const QPoint at = widget_->mapFromGlobal(e->globalPos());
  ui::TControl* c = &control_;
  Act([popup, c, at](ui::TUser&) {
    popup->PopupComponent = c;
    popup->Popup(at.x(), at.y());
  });
  QMenu menu(widget_);
  FillMenu(menu, *popup->Items(), [this, popup](ui::TMenuItem* item) {
    if (control_.PopupMenu() != popup || !MenuContains(*popup->Items(), item)) return;
    Act([item](ui::TUser& user) { user.Click(item); });
  });
  menu.exec(e->globalPos());
  return true;
}

bool TControlView::HandleEvent(QObject* /*target*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Only a click moves the model's focus; other focus moves are Qt's own bookkeeping
      // (a widget hidden or disabled, a window activated) and the model does not hear of them.
      auto* f = static_cast<QFocusEvent*>(event);
      auto* win = dynamic_cast<ui::TWinControl*>(&control_);
      if (!win || renderer_.FollowingFocus() || f->reason() != Qt::MouseFocusReason) return false;
      if (win->Focused()) return false;
      Act([win](ui::TUser& user) { user.Focus(win); });
      return false;
    }
    case QEvent::KeyPress:
      return RouteKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      const ui::TMouseButton button = m->button() == Qt::RightButton    ? ui::mbRight
                                      : m->button() == Qt::MiddleButton ? ui::mbMiddle
                                                                        : ui::mbLeft;
      ui::TShiftState shift = ToShiftState(m->modifiers());
      if (m->buttons() & Qt::LeftButton) shift |= ui::ssLeft;
      if (m->buttons() & Qt::RightButton) shift |= ui::ssRight;
      const QPoint at = m->position().toPoint();
      const bool down = event->type() == QEvent::MouseButtonPress;
      ui::TControl* c = &control_;
      Act(
          [=](ui::TUser&) {
            if (down)
              c->MouseDown(button, shift, at.x(), at.y());
            else
              c->MouseUp(button, shift, at.x(), at.y());
          },
          false);
      return false;
    }
    case QEvent::ContextMenu:
      return ShowPopupMenu(event);
    case QEvent::MouseButtonDblClick: {
      if (!RoutesDblClick()) return false;
      ui::TControl* c = &control_;
      Act([c](ui::TUser& user) { user.DblClick(c); });
      return false;
    }
    default:
      return false;
  }
}

}  // namespace uiqt
