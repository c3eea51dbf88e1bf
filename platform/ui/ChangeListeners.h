#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// The change hook of the non-visual parts a renderer shows (menu items, image lists):
// listeners hear the property's name after each change; cheap when nobody listens.
class TChangeListeners {
 public:
  using TListener = std::function<void(std::string_view property)>;
  int Add(TListener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  void Notify(std::string_view property) const {
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (auto& [id, l] : snapshot) l(property);
  }

 private:
  std::vector<std::pair<int, TListener>> listeners_;
  int nextId_ = 1;
};

}  // namespace ui
