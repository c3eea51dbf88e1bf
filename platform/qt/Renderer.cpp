/*
 * Binds a model form's tree of controls to views and keeps both sides in step. Bind creates a node
 * per control, which holds its view, parent, bound children and change listener; Changed then
 * passes model changes to the view, and Reconcile follows children that come, go or move. In the
 * other direction, eventFilter hands Qt events to the view watching the widget, and views run
 * their actions on the model through Act. Actions may free controls or the whole form, so nodes
 * are looked up again afterwards.
 */
#include "qt/Renderer.h"

#include "qt/Fonts.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>
#include <QtGlobal>

#include "qt/AlignLayout.h"
#include "qt/ControlView.h"
#include "qt/ScreenCursor.h"
#include "rtl/Exceptions.h"
#include "ui/Screen.h"

namespace uiqt {

TRenderer::TRenderer(TWidgetRegistry& registry) : registry_(registry), cursor_(TScreenCursor::Shared()) {
  UseFormsFont();
  screenListener_ = ui::TheScreen().AddChangeListener([this](std::string_view p) { ScreenChanged(p); });
}

TRenderer::~TRenderer() {
  // Removed before the nodes go, so no screen change can reach a renderer that is being taken
  // apart.
  ui::TheScreen().RemoveChangeListener(screenListener_);
  UnbindAll();
}

QWidget* TRenderer::Render(ui::TForm& form, QWidget* parent) {
  // One form at a time: another can be shown only after UnbindAll has reset form_.
  if (form_) throw rtl::Exception("The renderer shows a form already");
  form_ = &form;
  Bind(form, nullptr);
  QWidget* w = FormWidget();
  if (w && parent) w->setParent(parent);
  // Last, because the focus can only go to a widget that exists by now.
  SyncFocus();
  return w;
}

QWidget* TRenderer::FormWidget() const { return form_ ? WidgetOf(form_) : nullptr; }

TControlView* TRenderer::ViewOf(const ui::TControl* control) const {
  auto it = nodes_.find(control);
  return it == nodes_.end() ? nullptr : it->second.view.get();
}

QWidget* TRenderer::WidgetOf(const ui::TControl* control) const {
  TControlView* v = ViewOf(control);
  return v ? v->Widget() : nullptr;
}

void TRenderer::Bind(ui::TControl& control, ui::TControl* parent) {
  // Binding twice does nothing, which lets Reconcile call this for all current children.
  if (nodes_.count(&control)) return;
  const TWidgetRegistry::TFactory* factory = registry_.Find(control);
  // Its children are not visited either, so the whole subtree stays unbound.
  if (!factory) return;  // a kind nobody shows
  TUpdate update(*this);
  Node& node = nodes_[&control];
  node.parent = parent;
  node.serial = nextSerial_++;
  node.view = (*factory)(control, *this);
  // A parent that places its children hears of the child now, before its first Sync. Other parents
  // hear at the end, when the child is synced, placed and has its own children bound.
  if (parent) {
    Node& p = nodes_.at(parent);
    p.children.push_back(&control);
    if (p.view->PlacesChildren())
      p.view->ChildAdded(*node.view);
    else if (QWidget* w = node.view->Widget())
      w->setParent(p.view->ChildArea(control));
  }
  node.listenerId =
      control.AddChangeListener([this](ui::TControl& c, std::string_view p) { Changed(c, p); });
  // The empty name means every property.
  node.view->Sync("");
  Place(node);
  if (auto* win = dynamic_cast<ui::TWinControl*>(&control))
    for (int k = 0; k < win->ControlCount(); ++k) Bind(*win->Controls(k), &control);
  if (parent && !nodes_.at(parent).view->PlacesChildren()) nodes_.at(parent).view->ChildAdded(*node.view);
}

// Removes a control and its subtree, children first, so a child's parent is still registered when
// ChildRemoved is called.
void TRenderer::Unbind(ui::TControl* control) {
  auto it = nodes_.find(control);
  if (it == nodes_.end()) return;
  // A copy, because each nested call erases its control from the node's own list.
  const std::vector<ui::TControl*> children = it->second.children;
  for (ui::TControl* child : children) Unbind(child);
  // The nested calls changed nodes_, so the entry is looked up again.
  it = nodes_.find(control);
  if (it == nodes_.end()) return;
  // Also reached from the control's own destructor: only its change hook is still touched.
  control->RemoveChangeListener(it->second.listenerId);
  // The view is taken out of the node so that it outlives the entry: the parent can still use it
  // in ChildRemoved, and it is destroyed only when no lookup finds it.
  std::unique_ptr<TControlView> view = std::move(it->second.view);
  if (auto p = nodes_.find(it->second.parent); p != nodes_.end()) {
    auto& siblings = p->second.children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), control), siblings.end());
    p->second.view->ChildRemoved(*view);
  }
  nodes_.erase(it);
  view.reset();
}

void TRenderer::UnbindAll() {
  // The form takes its bound descendants along; the loop then clears whatever is still registered.
  if (form_) Unbind(form_);
  while (!nodes_.empty()) Unbind(const_cast<ui::TControl*>(nodes_.begin()->first));
  form_ = nullptr;
}

void TRenderer::Reconcile(ui::TControl& parent) {
  auto* win = dynamic_cast<ui::TWinControl*>(&parent);
  auto it = nodes_.find(&parent);
  if (!win || it == nodes_.end()) return;
  std::vector<ui::TControl*> now;
  for (int k = 0; k < win->ControlCount(); ++k) now.push_back(win->Controls(k));
  // Copied because Unbind edits the list being walked.
  const std::vector<ui::TControl*> bound = it->second.children;
  for (ui::TControl* child : bound)
    if (std::find(now.begin(), now.end(), child) == now.end()) Unbind(child);
  for (ui::TControl* child : now) {
    auto c = nodes_.find(child);
    // Bind ignores a control that is already bound, so the old binding under the other parent has
    // to go first.
    if (c != nodes_.end() && c->second.parent != &parent) Unbind(child);  // moved here from elsewhere
    Bind(*child, &parent);
  }
  // Stacking follows the model's order: later controls lie on top.
  Node& node = nodes_.at(&parent);
  // Children of a kind without a factory have no node and are left out.
  std::vector<ui::TControl*> ordered;
  for (ui::TControl* child : now)
    if (nodes_.count(child)) ordered.push_back(child);
  node.children = ordered;
  if (!node.view->PlacesChildren())
    for (ui::TControl* child : ordered)
      if (QWidget* w = WidgetOf(child)) w->raise();
  LayoutAligned(parent);
}

void TRenderer::Changed(ui::TControl& control, std::string_view property) {
  auto it = nodes_.find(&control);
  if (it == nodes_.end()) return;
  if (property == "Controls") {
    Reconcile(control);
    return;
  }
  if (property == "Parent") return;  // the parents' control lists carry the move
  TUpdate update(*this);
  it->second.view->Sync(property);
  if (property == "Bounds" || property == "Align" || property == "Visible") Place(it->second);
}

void TRenderer::ScreenChanged(std::string_view property) {
  if (property != "Forms" || !form_) return;
  for (int k = 0; k < ui::TheScreen().FormCount(); ++k)
    if (ui::TheScreen().Forms(k) == form_) return;
  // The form is being freed: it leaves the screen first, while its controls are still whole.
  UnbindAll();
  // Called after the unbinding, when form_ is already null.
  if (FormFreed) FormFreed();
}

void TRenderer::Place(Node& node) {
  // The form itself has no parent node, and its geometry is not set here.
  if (!node.parent || !node.view->Widget()) return;
  Node& p = nodes_.at(node.parent);
  if (p.view->PlacesChildren()) return;
  ui::TControl& c = node.view->Control();
  const bool aligned = c.Align() != ui::alNone;
  // node.aligned holds the state at the last placing. When Align goes from alTop to alNone,
  // aligned is false but node.aligned is true: the siblings close the gap first, then the control
  // gets its own bounds below.
  if (aligned || node.aligned) {
    // Its siblings move over when it comes, goes or changes size.
    node.aligned = aligned;
    LayoutAligned(*node.parent);
    if (aligned) return;
  }
  node.view->Widget()->setGeometry(node.view->PlacedRect(QRect(c.Left(), c.Top(), c.Width(), c.Height())));
  p.view->ChildPlaced(*node.view);
}

// Lays out the children that have an alignment, in the order of the node's list; the others keep
// their own bounds.
void TRenderer::LayoutAligned(ui::TControl& parent) {
  auto it = nodes_.find(&parent);
  if (it == nodes_.end() || it->second.view->PlacesChildren()) return;
  std::vector<const ui::TControl*> aligned;
  for (ui::TControl* child : it->second.children)
    if (child->Align() != ui::alNone) aligned.push_back(child);
  if (aligned.empty()) return;
  QWidget* area = it->second.view->ChildArea(*it->second.children.front());
  if (!area) return;
  // Filtered once per area, so that eventFilter repeats this layout when the area is resized. The
  // entry goes with the widget and leaves no stale pointer as a key.
  if (!areas_.count(area)) {
    areas_[area] = &parent;
    area->installEventFilter(this);
    connect(area, &QObject::destroyed, this, [this](QObject* o) { areas_.erase(o); });
  }
  for (const auto& [control, rect] : AlignedRects(aligned, it->second.view->ClientRect()))
    if (QWidget* w = WidgetOf(control)) w->setGeometry(rect);
}

void TRenderer::Watch(QWidget* widget, TControlView& view) {
  // The first view to watch a widget keeps it; later calls for the same widget are ignored.
  if (!widget || watched_.count(widget)) return;
  watched_[widget] = &view;
  widget->installEventFilter(this);
  connect(widget, &QObject::destroyed, this, [this](QObject* o) { watched_.erase(o); });
}

// Covers the widget and all its descendants, in both maps, so no later event is handed to a view
// through them.
void TRenderer::Unwatch(QWidget* widget) {
  if (!widget) return;
  auto forget = [this](QObject* o) {
    if (watched_.erase(o) > 0) o->removeEventFilter(this);
    if (areas_.erase(o) > 0) o->removeEventFilter(this);
  };
  forget(widget);
  for (QObject* o : widget->findChildren<QObject*>()) forget(o);
}

bool TRenderer::eventFilter(QObject* watched, QEvent* event) {
  // Only reacts to the resize and does not consume it; the same object may also be watched, so the
  // code goes on.
  if (event->type() == QEvent::Resize)
    if (auto a = areas_.find(watched); a != areas_.end() && nodes_.count(a->second))
      LayoutAligned(*a->second);
  auto it = watched_.find(watched);
  if (it == watched_.end()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // A click a child widget ignored travels on to its parents; only the control under the
      // mouse hears of it.
      auto* m = static_cast<QMouseEvent*>(event);
      // A click passed on to a parent keeps its type, time and global position, while its local
      // position changes; that is why the global one is compared. Press and release differ by
      // type.
      const MouseStamp stamp{int(event->type()), m->timestamp(), m->globalPosition().toPoint()};
      if (stamp == lastMouse_) return false;
      lastMouse_ = stamp;
      break;
    }
    default:
      break;
  }
  return it->second->HandleEvent(watched, event);
}

// The address alone is not enough: a new control may get the memory of a freed one. Its serial
// will differ.
bool TRenderer::Alive(const ui::TControl* control, unsigned serial) const {
  auto it = nodes_.find(control);
  return it != nodes_.end() && it->second.serial == serial;
}

void TRenderer::Act(TControlView& view, const std::function<void(ui::TUser&)>& action, bool refresh) {
  // Control and serial are noted before the action, because the action may free the control and
  // its view; view is not used after this.
  const ui::TControl* control = &view.Control();
  const unsigned serial = nodes_.count(control) ? nodes_.at(control).serial : 0;
  ++acting_;
  // The inner block shows a model error to the person and lets the messages be processed
  // afterwards. The outer one records the rest, including errors from ShowException and
  // ProcessMessages, since no exception may pass through Qt's event handling.
  try {
    try {
      action(user_);
    } catch (const rtl::Exception& e) {
      // A control's own method called for the person: shown as the message loop shows it.
      ui::Application->ShowException(e);
    }
    ui::Application->ProcessMessages();
  } catch (const std::exception& e) {
    failures_.emplace_back(e.what());
    qWarning("zn: input not handled: %s", e.what());
  } catch (...) {
    failures_.emplace_back("unknown error");
    qWarning("zn: input not handled");
  }
  --acting_;
  // Asked only after ProcessMessages, which may still run work that frees the control.
  if (!Alive(control, serial)) return;
  if (refresh) {
    TUpdate update(*this);
    nodes_.at(control).view->AfterInput();
  }
  SyncFocus();
}

void TRenderer::SyncFocus() {
  if (!form_) return;
  const ui::TControl* target = form_->ActiveControl();
  TControlView* view = nullptr;
  // If the active control has no view, the nearest ancestor with one stands in for it.
  for (; target && !view; target = target->Parent()) view = ViewOf(target);
  if (!view) return;
  QWidget* w = view->FocusWidget();
  // Setting the focus again where it already is, or on a disabled widget, is skipped.
  if (!w || w->hasFocus() || !w->isEnabled()) return;
  // Above zero just while setFocus runs, which marks the resulting focus events as following the
  // model and not the person.
  ++followingFocus_;
  w->setFocus(Qt::OtherFocusReason);
  --followingFocus_;
}

}  // namespace uiqt
