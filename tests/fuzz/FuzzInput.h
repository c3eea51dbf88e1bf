// What the fuzz drivers share: the input as text, and its first byte as a choice among settings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct TInput {
  unsigned choice = 0;  // the first byte, 0 for an empty input
  std::string text;     // the bytes after it
};

inline TInput Split(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace fuzz
