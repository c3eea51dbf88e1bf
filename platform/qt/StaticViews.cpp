/*
 * Builds the Qt widgets of panels, boxes, bevels, labels and images, and copies the model's
 * properties onto them. Each constructor makes its widget and hands it to SetWidget; Sync then
 * takes the name of a changed property, an empty name meaning all of them, and updates what
 * depends on it. Containers steer their children's placing through ClientRect, ChildArea and
 * ChildPlaced, while a label adjusts its own rectangle in PlacedRect.
 */
#include "qt/StaticViews.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStyle>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/Containers.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace uiqt {

// --- panel ------------------------------------------------------------------------------------

TPanelView::TPanelView(ui::TPanel& panel, TRenderer& renderer) : TControlView(panel, renderer), panel_(panel) {
  auto* frame = new QFrame;
  frame->setFocusPolicy(Qt::NoFocus);
  caption_ = new QLabel(frame);
  caption_->setTextFormat(Qt::PlainText);
  // The caption covers the whole frame, so without this it would catch the mouse events meant for
  // the panel.
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetWidget(frame);
}

void TPanelView::Sync(std::string_view property) {
  SyncCommon(property);
  auto* frame = static_cast<QFrame*>(Widget());
  const bool all = property.empty();
  if (all || property == "BevelOuter" || property == "BevelInner") {
    const ui::TPanelBevel outer = panel_.BevelOuter();
    frame->setFrameShape(outer == ui::bvNone ? QFrame::NoFrame : QFrame::Panel);
    frame->setFrameShadow(outer == ui::bvLowered ? QFrame::Sunken : QFrame::Raised);
  }
  if (all || property == "Text" || property == "Alignment" || property == "Bounds") {
    caption_->setText(ToQt(panel_.Caption()));
    caption_->setAlignment(ToQtAlignment(panel_.Alignment()) | Qt::AlignVCenter);
    caption_->setGeometry(Widget()->rect());
    // Lowering puts the caption under its sibling widgets, so the panel's controls are not covered
    // by it.
    caption_->lower();
  }
}

bool TPanelView::HandleEvent(QObject* target, QEvent* event) {
  // The caption is in no Qt layout, so it has to be resized by hand whenever the frame is. The
  // event still goes on to the base class.
  if (target == Widget() && event->type() == QEvent::Resize) caption_->setGeometry(Widget()->rect());
  return TControlView::HandleEvent(target, event);
}

// --- group box --------------------------------------------------------------------------------

TGroupBoxView::TGroupBoxView(ui::TGroupBox& box, TRenderer& renderer) : TControlView(box, renderer), box_(box) {
  auto* w = new QGroupBox;
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

// A box of 200 by 100 leaves a client area of 196 by 83 starting at (2, 15).
QRect TGroupBoxView::ClientRect() const {
  // Aligned controls keep clear of the title and the frame.
  return Widget()->rect().adjusted(2, 15, -2, -2);
}

void TGroupBoxView::Sync(std::string_view property) {
  SyncCommon(property);
  if (property.empty() || property == "Text") static_cast<QGroupBox*>(Widget())->setTitle(ToQt(box_.Caption()));
}

// --- scroll box -------------------------------------------------------------------------------

TScrollBoxView::TScrollBoxView(ui::TScrollBox& box, TRenderer& renderer) : TControlView(box, renderer) {
  area_ = new QScrollArea;
  area_->setFocusPolicy(Qt::NoFocus);
  // The scroll area then leaves the surface's size alone: ChildPlaced sets it, and a surface
  // larger than the viewport can be scrolled.
  area_->setWidgetResizable(false);
  surface_ = new QWidget;
  area_->setWidget(surface_);
  SetWidget(area_);
  // The surface lies over the viewport and receives the mouse there, so its events have to be
  // routed to this view as well.
  Watch(surface_);
}

QWidget* TScrollBoxView::ChildArea(ui::TControl& /*child*/) { return surface_; }

// This is the visible part, without frame or scroll bars, so aligned controls fit what is seen
// rather than the whole surface.
QRect TScrollBoxView::ClientRect() const { return area_->viewport()->rect(); }

// The size is worked out afresh each time, so the surface shrinks as well as grows, but not below
// the viewport. With a viewport of 200 by 100 and a child of 100 by 40 at (150, 80), it becomes
// 250 by 120. The test is isHidden rather than isVisible, because a child counts even while its
// window is not shown yet.
void TScrollBoxView::ChildPlaced(TControlView& /*child*/) {
  QRect bounds = area_->viewport()->rect();
  for (QObject* o : surface_->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) bounds |= w->geometry();
  surface_->resize(bounds.width(), bounds.height());
}

// --- bevel ------------------------------------------------------------------------------------

TBevelView::TBevelView(ui::TBevel& bevel, TRenderer& renderer) : TControlView(bevel, renderer), bevel_(bevel) {
  auto* frame = new QFrame;
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->setFocusPolicy(Qt::NoFocus);
  SetWidget(frame);
}

void TBevelView::Sync(std::string_view property) {
  const bool all = property.empty();
  // SyncCommon is not called for a bevel, so its visibility is followed here.
  if (all || property == "Visible") Widget()->setVisible(bevel_.Visible());
  if (all || property == "Shape" || property == "Style") {
    auto* frame = static_cast<QFrame*>(Widget());
    switch (bevel_.Shape()) {
      case ui::bsTopLine:
      case ui::bsBottomLine: frame->setFrameShape(QFrame::HLine); break;
      case ui::bsLeftLine:
      case ui::bsRightLine: frame->setFrameShape(QFrame::VLine); break;
      case ui::bsSpacer: frame->setFrameShape(QFrame::NoFrame); break;
      default: frame->setFrameShape(QFrame::Box); break;
    }
    frame->setFrameShadow(bevel_.Style() == ui::bsLowered ? QFrame::Sunken : QFrame::Raised);
  }
  // This runs whatever property changed, which keeps the bevel behind its siblings.
  Widget()->lower();
}

// --- label ------------------------------------------------------------------------------------

TLabelView::TLabelView(ui::TLabel& label, TRenderer& renderer) : TControlView(label, renderer), label_(label) {
  auto* w = new QLabel;
  // A caption is text, whatever characters it holds.
  w->setTextFormat(Qt::PlainText);
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

void TLabelView::ApplyColor() {
  // A transparent label, or one in the usual face colour, shows what lies behind it.
  const bool fill = !label_.Transparent() && label_.Color() != ui::clBtnFace;
  // Filling is switched off explicitly, so a label that turns transparent stops painting its
  // former background.
  Widget()->setAutoFillBackground(fill);
  if (fill) TControlView::ApplyColor();
}

void TLabelView::Sync(std::string_view property) {
  SyncCommon(property);
  auto* w = static_cast<QLabel*>(Widget());
  const bool all = property.empty();
  if (all || property == "Alignment" || property == "Layout") {
    Qt::Alignment v = label_.Layout() == ui::tlCenter   ? Qt::AlignVCenter
                      : label_.Layout() == ui::tlBottom ? Qt::AlignBottom
                                                        : Qt::AlignTop;
    w->setAlignment(ToQtAlignment(label_.Alignment()) | v);
  }
  if (all || property == "WordWrap") w->setWordWrap(label_.WordWrap());
  if (all || property == "Text") {
    // The framework's accelerator marks ("&Nombre") are not drawn.
    QString text = ToQt(label_.Caption());
    // Doubled marks are parked as a control character while the single ones are removed, then come
    // back as one plain "&". "R&&D &Nombre" is shown as "R&D Nombre"; removing first would lose
    // both marks of the pair.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    w->setText(text);
    // New text can need more room than before, so a label that sizes itself is placed again at
    // once. An aligned label is left alone, since its rectangle comes from the layout.
    if (label_.AutoSize() && label_.Align() == ui::alNone)
      w->setGeometry(PlacedRect(QRect(label_.Left(), label_.Top(), label_.Width(), label_.Height())));
  }
}

// The rectangle only grows, up to Qt's size hint, so text wider in Qt's font than in the model's
// measure is not cut off. Wrapped labels and those of fixed size keep the model's bounds.
QRect TLabelView::PlacedRect(const QRect& bounds) const {
  if (!label_.AutoSize() || label_.WordWrap()) return bounds;
  const QSize hint = Widget()->sizeHint();
  QRect r(bounds.topLeft(), QSize(std::max(bounds.width(), hint.width()), std::max(bounds.height(), hint.height())));
  // Right-justified text keeps its right edge and grows to the left: at left 100 and width 50, a
  // hint of 70 moves the left edge to 80.
  if (label_.Alignment() == ui::taRightJustify) r.moveRight(bounds.right());
  return r;
}

// --- image ------------------------------------------------------------------------------------

TImageView::TImageView(ui::TImage& image, TRenderer& renderer) : TControlView(image, renderer), image_(image) {
  auto* w = new QLabel;
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

void TImageView::Sync(std::string_view property) {
  SyncCommon(property);
  auto* w = static_cast<QLabel*>(Widget());
  const bool all = property.empty();
  if (all || property == "Picture" || property == "Transparent")
    w->setPixmap(QPixmap::fromImage(ToQImage(image_.Picture())));
  if (all || property == "Stretch" || property == "Center") {
    // A stretched picture fills the label, so the alignment set next shows only when Stretch is
    // off.
    w->setScaledContents(image_.Stretch());
    w->setAlignment(image_.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  }
}

}  // namespace uiqt
