/*
 * Keeps the view factories ordered so that the first entry matching a control belongs to its
 * nearest registered class.
 */
#include "qt/WidgetRegistry.h"

namespace uiqt {

void TWidgetRegistry::Insert(Entry entry) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    const bool sameOrAncestor = it->catches(entry.throwNull);
    if (!sameOrAncestor) continue;
    if (entry.catches(it->throwNull)) {  // both ways: the same class
      it->factory = std::move(entry.factory);
      return;
    }
    // The entry found is an ancestor; going before it keeps derived classes first.
    entries_.insert(it, std::move(entry));
    return;
  }
  entries_.push_back(std::move(entry));
}

const TWidgetRegistry::TFactory* TWidgetRegistry::Find(const ui::TControl& control) const {
  for (const Entry& e : entries_)
    if (e.matches(control)) return &e.factory;
  return nullptr;
}

}  // namespace uiqt
