/*
 * Docks controls by cutting strips off a shrinking rectangle. Each pass takes the visible controls
 * of one alignment, sorts them from the edge inwards and gives each a strip of what is left. The
 * result is therefore grouped by pass: top, bottom, left, right, client.
 */
#include "qt/AlignLayout.h"

#include <algorithm>

namespace uiqt {

std::vector<std::pair<const ui::TControl*, QRect>> AlignedRects(
    const std::vector<const ui::TControl*>& children, const QRect& client) {
  std::vector<std::pair<const ui::TControl*, QRect>> out;
  QRect rest = client;
  auto take = [&](ui::TAlign align, auto before) {
    std::vector<const ui::TControl*> group;
    for (const ui::TControl* c : children)
      if (c->Align() == align && c->Visible()) group.push_back(c);
    std::stable_sort(group.begin(), group.end(), before);
    for (const ui::TControl* c : group) {
      QRect r;
      switch (align) {
        case ui::alTop:
          // The height is capped at what remains, so a control that finds no room gets an empty
          // strip instead of overlapping others.
          r = QRect(rest.left(), rest.top(), rest.width(), std::min(c->Height(), rest.height()));
          rest.setTop(r.bottom() + 1);
          break;
        case ui::alBottom:
          // QRect's bottom() is top + height - 1, hence the +1. With rows 0 to 49 left and a
          // height of 10, the strip starts at 40 and the rest ends at 39.
          r = QRect(rest.left(), rest.bottom() + 1 - std::min(c->Height(), rest.height()), rest.width(),
                    std::min(c->Height(), rest.height()));
          rest.setBottom(r.top() - 1);
          break;
        case ui::alLeft:
          r = QRect(rest.left(), rest.top(), std::min(c->Width(), rest.width()), rest.height());
          rest.setLeft(r.right() + 1);
          break;
        case ui::alRight:
          r = QRect(rest.right() + 1 - std::min(c->Width(), rest.width()), rest.top(),
                    std::min(c->Width(), rest.width()), rest.height());
          rest.setRight(r.left() - 1);
          break;
        default:
          r = rest;
          break;
      }
      out.emplace_back(c, r);
    }
  };
  take(ui::alTop, [](auto a, auto b) { return a->Top() < b->Top(); });
  take(ui::alBottom, [](auto a, auto b) { return a->Top() > b->Top(); });
  take(ui::alLeft, [](auto a, auto b) { return a->Left() < b->Left(); });
  take(ui::alRight, [](auto a, auto b) { return a->Left() > b->Left(); });
  // Never ordering one before another keeps the given order; since nothing is cut off, all client
  // controls get the same rectangle.
  take(ui::alClient, [](auto, auto) { return false; });
  return out;
}

}  // namespace uiqt
