#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

// Internal to the dataset layer.
namespace db::detail {

// The items of a list as they were when a notification began, for handlers that attach or
// detach items meanwhile. A short list is kept in place, so that notifying allocates nothing.
template <class T>
class TListSnapshot {
 public:
  explicit TListSnapshot(const std::vector<T>& items) : size_(items.size()) {
    if (size_ <= kInPlace) std::copy(items.begin(), items.end(), inPlace_.begin());
    else spilled_ = items;
  }
  const T* begin() const { return size_ <= kInPlace ? inPlace_.data() : spilled_.data(); }
  const T* end() const { return begin() + size_; }

 private:
  static constexpr std::size_t kInPlace = 8;
  std::size_t size_;
  std::array<T, kInPlace> inPlace_{};
  std::vector<T> spilled_;
};

}  // namespace db::detail
