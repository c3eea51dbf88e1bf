#pragma once
#include <utility>
#include <vector>

#include <QRect>

#include "ui/Control.h"

namespace uiqt {

// Where the aligned controls of one container go inside its client rectangle: top-aligned ones
// first (by their top), then bottom, left, right, and the client-aligned ones take what is
// left, as the component framework lays them out. Hidden controls take no room. Answers the
// rectangle of each aligned control given, in the order given; others are left out.
std::vector<std::pair<const ui::TControl*, QRect>> AlignedRects(
    const std::vector<const ui::TControl*>& children, const QRect& client);

}  // namespace uiqt
