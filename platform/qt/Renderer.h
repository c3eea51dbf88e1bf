#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "qt/WidgetRegistry.h"
#include "ui/Form.h"
#include "ui/User.h"

namespace uiqt {

class TControlView;
class TScreenCursor;

// Shows one model form as Qt widgets, one widget per control chosen by the control's kind, and
// keeps them in step with the model through its change listeners. The person's input reaches
// the model through the user driver, as in the tests; errors go to the application's error box.
class TRenderer : public QObject {
 public:
  explicit TRenderer(TWidgetRegistry& registry = TWidgetRegistry::Standard());
  ~TRenderer() override;

  // Shows the form's controls in a widget under parent (nullptr: a window of its own) and
  // answers it. One form per renderer.
  QWidget* Render(ui::TForm& form, QWidget* parent = nullptr);
  // The form shown; nullptr before Render and once the model's form is freed.
  ui::TForm* Form() const { return form_; }
  QWidget* FormWidget() const;

  TControlView* ViewOf(const ui::TControl* control) const;
  // The widget showing the control, nullptr when it has none.
  QWidget* WidgetOf(const ui::TControl* control) const;

  // Gives Qt's focus to the widget of the model's focused control.
  void SyncFocus();
  // Qt's focus is being moved to follow the model: focus events are no input.
  bool FollowingFocus() const { return followingFocus_ > 0; }
  // A model change is being shown.
  bool Updating() const { return updating_ > 0; }

  // Runs one action of the person: errors of handlers reach the error box inside the driver;
  // anything else that escapes (a script that does not fit, an action the person could not do)
  // is kept in Failures rather than thrown through Qt. Then the view (unless refresh is false:
  // Qt is still working on the event, a mouse press placing the caret) and the focus follow.
  void Act(TControlView& view, const std::function<void(ui::TUser&)>& action, bool refresh = true);
  // Called once the model's form has been freed (its widgets are gone by then).
  std::function<void()> FormFreed;

  // Unexpected errors met at the Qt boundary, in order.
  const std::vector<std::string>& Failures() const { return failures_; }

  // Routes events of a watched widget to its view.
  void Watch(QWidget* widget, TControlView& view);
  // Stops routing events of the widget and everything on it (its view is going away).
  void Unwatch(QWidget* widget);
  // Inside a person's action: Qt may still be delivering the event to a widget the model drops.
  bool Acting() const { return acting_ > 0; }

  // RAII marker for showing a model change.
  class TUpdate {
   public:
    explicit TUpdate(TRenderer& r) : r_(r) { ++r_.updating_; }
    ~TUpdate() { --r_.updating_; }
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

   private:
    TRenderer& r_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Node {
    std::unique_ptr<TControlView> view;
    ui::TControl* parent = nullptr;
    std::vector<ui::TControl*> children;  // bound, in the model's order
    int listenerId = 0;
    unsigned serial = 0;
    bool aligned = false;  // laid out with its aligned siblings when last placed
  };

  TWidgetRegistry& registry_;
  std::shared_ptr<TScreenCursor> cursor_;  // the screen's cursor drawn while a form is shown
  ui::TForm* form_ = nullptr;
  std::map<const ui::TControl*, Node> nodes_;
  std::map<const QObject*, TControlView*> watched_;
  std::map<const QObject*, ui::TControl*> areas_;  // child areas holding aligned controls
  struct MouseStamp {
    int type = 0;
    quint64 time = 0;
    QPoint at;
    bool operator==(const MouseStamp&) const = default;
  };
  MouseStamp lastMouse_;
  ui::TUser user_;
  int screenListener_ = 0;
  int updating_ = 0;
  int followingFocus_ = 0;
  int acting_ = 0;
  unsigned nextSerial_ = 1;
  std::vector<std::string> failures_;

  void Bind(ui::TControl& control, ui::TControl* parent);
  void Unbind(ui::TControl* control);
  void UnbindAll();
  void Reconcile(ui::TControl& parent);
  void Changed(ui::TControl& control, std::string_view property);
  void ScreenChanged(std::string_view property);
  void Place(Node& node);
  void LayoutAligned(ui::TControl& parent);
  bool Alive(const ui::TControl* control, unsigned serial) const;
};

}  // namespace uiqt
