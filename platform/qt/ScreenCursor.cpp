/*
 * Mirrors the model screen's cursor in Qt's application-wide override cursor. A change listener
 * hands each new cursor to Follow, which keeps at most one entry of its own on Qt's override
 * stack. Destruction stops the listening and takes that entry off again.
 */
#include "qt/ScreenCursor.h"

#include <QApplication>
#include <QCursor>

#include "ui/Screen.h"

namespace uiqt {
namespace {

Qt::CursorShape ShapeOf(ui::TCursor cursor) {
  switch (cursor) {
    case ui::crNone: return Qt::BlankCursor;
    case ui::crCross: return Qt::CrossCursor;
    case ui::crIBeam: return Qt::IBeamCursor;
    case ui::crHourGlass:
    case ui::crSQLWait: return Qt::WaitCursor;
    case ui::crAppStart: return Qt::BusyCursor;
    case ui::crDrag: return Qt::DragMoveCursor;
    case ui::crNo: return Qt::ForbiddenCursor;
    case ui::crHelp: return Qt::WhatsThisCursor;
    case ui::crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

std::shared_ptr<TScreenCursor> TScreenCursor::Shared() {
  // A weak reference does not keep the follower alive, so it goes with its last holder and a later
  // call makes a new one.
  static std::weak_ptr<TScreenCursor> shared;
  std::shared_ptr<TScreenCursor> follower = shared.lock();
  if (!follower) {
    follower = std::make_shared<TScreenCursor>();
    shared = follower;
  }
  return follower;
}

TScreenCursor::TScreenCursor() {
  listener_ = ui::TheScreen().AddChangeListener([this](std::string_view property) {
    if (property == "Cursor") Follow(ui::TheScreen().Cursor());
  });
  // The listener hears only later changes; a cursor set earlier is picked up here.
  Follow(ui::TheScreen().Cursor());
}

TScreenCursor::~TScreenCursor() {
  ui::TheScreen().RemoveChangeListener(listener_);
  Follow(ui::crDefault);
}

void TScreenCursor::Follow(ui::TCursor cursor) {
  if (cursor == ui::crDefault) {
    // Qt stacks override cursors, so the one set here is restored exactly once.
    if (overriding_) QApplication::restoreOverrideCursor();
    overriding_ = false;
    return;
  }
  // Set while the module works without returning to the event loop: drawn at once.
  if (overriding_)
    QApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
  else
    QApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
  overriding_ = true;
}

}  // namespace uiqt
