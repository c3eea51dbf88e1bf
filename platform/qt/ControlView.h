#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "ui/Control.h"

class QEvent;
class QObject;

namespace ui {
class TUser;
}

namespace uiqt {

class TRenderer;

// One model control shown as one widget. The view only mirrors the model and hands the
// person's input to the model: whatever the control does with it is the model's business.
class TControlView {
 public:
  TControlView(ui::TControl& control, TRenderer& renderer);
  virtual ~TControlView();
  TControlView(const TControlView&) = delete;
  TControlView& operator=(const TControlView&) = delete;

  ui::TControl& Control() const { return control_; }
  TRenderer& Renderer() const { return renderer_; }
  // The outer widget, placed under the parent's widget by the control's bounds.
  QWidget* Widget() const { return widget_; }
  // The receiver of the view's signal connections and timers: it goes with the view, so nothing
  // reaches a view that is gone (its widget may outlive it for a moment).
  QObject* Context() const { return context_.get(); }
  // The widget that should hold Qt's focus while the control has the model's focus.
  virtual QWidget* FocusWidget() const { return widget_; }

  // The widget the child control's widget goes into.
  virtual QWidget* ChildArea(ui::TControl& child);
  // True when this view places its children's widgets itself (pages of a tab widget).
  virtual bool PlacesChildren() const { return false; }
  virtual void ChildAdded(TControlView& /*child*/) {}
  virtual void ChildRemoved(TControlView& /*child*/) {}
  // A child's widget was moved or resized (scroll boxes follow their contents).
  virtual void ChildPlaced(TControlView& /*child*/) {}
  // Where aligned children are laid out, in the child area's coordinates.
  virtual QRect ClientRect() const;
  // The rectangle the widget takes for the control's bounds (labels that size themselves).
  virtual QRect PlacedRect(const QRect& bounds) const { return bounds; }

  // Brings the widget in line with the model after a change of the named property; an empty
  // name means everything.
  virtual void Sync(std::string_view property);
  // Input reaching one of the view's watched widgets; true when it is used up here.
  virtual bool HandleEvent(QObject* target, QEvent* event);
  // After the person's action: show the model's state again, whatever Qt did meanwhile.
  virtual void AfterInput() { Sync(""); }

 protected:
  // Takes the widget as the view's own (deleted with the view) and watches it.
  void SetWidget(QWidget* widget);
  // Sends focus changes, keys and double clicks of a widget of this view to HandleEvent.
  void Watch(QWidget* widget);
  // Bounds, visibility, enabled state, colour and hint.
  void SyncCommon(std::string_view property);
  // The background colour as the widget paints it; edits and lists paint their base.
  virtual void ApplyColor();
  // A control that takes its parent's font inherits the parent widget's, as Qt does by itself.
  void ApplyFont();
  // Runs the person's action on the model the way the message loop does, then lets the
  // screen follow the model.
  void Act(const std::function<void(ui::TUser&)>& action, bool refresh = true);
  // A model change is being shown: widget signals raised by it are no input.
  bool Updating() const;

  // Keys the generic control hands to the model: Tab moves on, Enter and Escape reach the
  // form's buttons, function keys reach the key handlers.
  bool RouteKey(QEvent* event);
  // The control's popup menu over the widget, when it has one (OnPopup runs first).
  bool ShowPopupMenu(QEvent* event);
  // Whether a double click on this control is the control's double-click action.
  virtual bool RoutesDblClick() const { return true; }

 private:
  ui::TControl& control_;
  TRenderer& renderer_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

}  // namespace uiqt
