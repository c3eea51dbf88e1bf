// Aligned controls share their container's client area in the framework's order.
#include <gtest/gtest.h>

#include "qt/AlignLayout.h"
#include "ui/Containers.h"

namespace {

struct Child {
  ui::TAlign align;
  int left, top, width, height;
  bool visible;
  QRect expected;  // empty: not laid out
};

TEST(AlignLayoutTest, TopBottomLeftRightThenClientTakeTheirShareOfTheClientArea) {
  const QRect client(0, 0, 400, 300);
  const std::vector<Child> children = {
      {ui::alClient, 0, 0, 10, 10, true, QRect(50, 40, 320, 230)},
      {ui::alTop, 0, 30, 50, 25, true, QRect(0, 15, 400, 25)},   // the lower of two tops comes second
      {ui::alTop, 0, 0, 50, 15, true, QRect(0, 0, 400, 15)},
      {ui::alBottom, 0, 280, 50, 30, true, QRect(0, 270, 400, 30)},
      {ui::alLeft, 0, 0, 50, 10, true, QRect(0, 40, 50, 230)},
      {ui::alRight, 0, 0, 30, 10, true, QRect(370, 40, 30, 230)},
      {ui::alLeft, 0, 0, 80, 10, false, QRect()},  // hidden: takes no room
      {ui::alNone, 5, 5, 20, 20, true, QRect()},   // placed by its bounds, not here
  };
  std::vector<std::unique_ptr<ui::TPanel>> panels;
  std::vector<const ui::TControl*> controls;
  for (const Child& c : children) {
    auto p = std::make_unique<ui::TPanel>(nullptr);
    p->SetBounds(c.left, c.top, c.width, c.height);
    p->SetAlign(c.align);
    p->SetVisible(c.visible);
    controls.push_back(p.get());
    panels.push_back(std::move(p));
  }
  const auto rects = uiqt::AlignedRects(controls, client);
  for (std::size_t k = 0; k < children.size(); ++k) {
    QRect got;
    for (const auto& [control, rect] : rects)
      if (control == controls[k]) got = rect;
    EXPECT_EQ(got, children[k].expected) << "child " << k;
  }
}

}  // namespace
