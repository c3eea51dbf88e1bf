#pragma once
#include <QPointer>

#include "qt/ControlView.h"

class QLabel;
class QScrollArea;

namespace ui {
class TPanel;
class TGroupBox;
class TScrollBox;
class TBevel;
class TLabel;
class TImage;
}  // namespace ui

// Views of the controls a person only looks at or that hold others.
namespace uiqt {

// A panel: a frame by its bevels, with its caption behind its controls.
class TPanelView : public TControlView {
 public:
  TPanelView(ui::TPanel& panel, TRenderer& renderer);
  void Sync(std::string_view property) override;
  bool HandleEvent(QObject* target, QEvent* event) override;

 private:
  ui::TPanel& panel_;
  QPointer<QLabel> caption_;
};

// A group box: a titled frame.
class TGroupBoxView : public TControlView {
 public:
  TGroupBoxView(ui::TGroupBox& box, TRenderer& renderer);
  QRect ClientRect() const override;
  void Sync(std::string_view property) override;

 private:
  ui::TGroupBox& box_;
};

// A scroll box: its controls on a surface that grows with them.
class TScrollBoxView : public TControlView {
 public:
  TScrollBoxView(ui::TScrollBox& box, TRenderer& renderer);
  QWidget* ChildArea(ui::TControl& child) override;
  QRect ClientRect() const override;
  void ChildPlaced(TControlView& child) override;
  void ChildAdded(TControlView& child) override { ChildPlaced(child); }

 private:
  QPointer<QScrollArea> area_;
  QPointer<QWidget> surface_;
};

// A bevel: a drawn frame or line behind the controls, deaf to the mouse.
class TBevelView : public TControlView {
 public:
  TBevelView(ui::TBevel& bevel, TRenderer& renderer);
  void Sync(std::string_view property) override;

 private:
  ui::TBevel& bevel_;
};

// A label: plain text (never markup), sized to its text when it sizes itself.
class TLabelView : public TControlView {
 public:
  TLabelView(ui::TLabel& label, TRenderer& renderer);
  void Sync(std::string_view property) override;
  QRect PlacedRect(const QRect& bounds) const override;

 protected:
  void ApplyColor() override;

 private:
  ui::TLabel& label_;
};

// A picture.
class TImageView : public TControlView {
 public:
  TImageView(ui::TImage& image, TRenderer& renderer);
  void Sync(std::string_view property) override;

 private:
  ui::TImage& image_;
};

}  // namespace uiqt
