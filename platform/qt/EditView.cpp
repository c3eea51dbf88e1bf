/*
 * Shows a model edit in a QLineEdit while the model keeps the text. Keys and input-method events
 * arrive in HandleEvent and go to input_, which holds callbacks to Act and PushSelection; Sync
 * then writes the model's text and selection back. Selections cross in both directions, counted in
 * characters by the model and in UTF-16 units by Qt, so each crossing converts them.
 */
#include "qt/EditView.h"

#include <QEvent>
#include <QLineEdit>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/Edit.h"
#include "ui/User.h"

namespace uiqt {

TEditView::TEditView(ui::TCustomEdit& edit, TRenderer& renderer) : TControlView(edit, renderer), edit_(edit) {
  line_ = new QLineEdit;
  line_->setFocusPolicy(Qt::StrongFocus);
  line_->setDragEnabled(false);
  line_->setAcceptDrops(false);
  input_.control = &edit;
  input_.line = line_;
  input_.act = [this](const std::function<void(ui::TUser&)>& a) { Act(a); };
  input_.pushSelection = [this] { PushSelection(); };
  QObject::connect(line_, &QLineEdit::textEdited, Context(), [this] {
    // Qt raises textEdited for edits made in the widget, not for setText. An edit that leaves the
    // model's own text in the line has nothing to report.
    if (!Updating() && FromQt(line_->text()) != edit_.Text()) input_.Edited();
  });
  SetWidget(line_);
}

void TEditView::ApplyColor() {
  QPalette p = line_->palette();
  p.setColor(QPalette::Base, ToQColor(edit_.Color()));
  line_->setPalette(p);
}

void TEditView::PushSelection() {
  const QString text = line_->text();
  int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  int end = line_->hasSelectedText() ? line_->selectionEnd() : start;
  const int s = FromQtPosition(text, start);
  // Both ends are converted before subtracting, since a selected emoji is 2 units but 1 character:
  // units 1 to 3 after an "a" give start 1, length 1. A bare caret gives length 0.
  const int length = FromQtPosition(text, end) - s;
  if (s == edit_.SelStart() && length == edit_.SelLength()) return;
  TRenderer::TUpdate update(Renderer());
  edit_.SetSelStart(s);
  edit_.SetSelLength(length);
}

void TEditView::ShowSelection() {
  const QString text = line_->text();
  const int start = ToQtPosition(text, edit_.SelStart());
  const int end = ToQtPosition(text, edit_.SelStart() + edit_.SelLength());
  if (end > start)
    line_->setSelection(start, end - start);
  else
    line_->setCursorPosition(start);
}

void TEditView::Sync(std::string_view property) {
  SyncCommon(property);
  const bool all = property.empty();
  if (all || property == "Text") {
    line_->setAlignment(ToQtAlignment(edit_.Alignment()) | Qt::AlignVCenter);
    const QString text = ToQt(edit_.Text());
    // setText drops the selection and moves the caret to the end, so it is skipped for equal text,
    // and ShowSelection must come after it.
    if (line_->text() != text) line_->setText(text);
    ShowSelection();
  }
  if (property == "Selection") ShowSelection();
  if (all || property == "ReadOnly") line_->setReadOnly(edit_.ReadOnly());
  if (all || property == "PasswordChar")
    line_->setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
}

bool TEditView::HandleEvent(QObject* target, QEvent* event) {
  // The line edit's own menu would paste behind the model's back: only the control's popup shows.
  if (event->type() == QEvent::ContextMenu) {
    ShowPopupMenu(event);
    // Used up even when no popup was shown; otherwise the line edit would open its own menu.
    return true;
  }
  if (target == line_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
    // RouteKey goes first: Tab, Enter, Escape and function keys end here and never reach input_.
    if (event->type() == QEvent::KeyPress && RouteKey(event)) return true;
    return input_.Handle(event);
  }
  return TControlView::HandleEvent(target, event);
}

}  // namespace uiqt
