#pragma once
#include <string>
#include <string_view>

// Internal: the controls count characters, not bytes, for cursor positions and length limits.
namespace ui::detail {

// Each byte of an ill-formed sequence comes through as U+FFFD, so text typed or pasted in is
// stored as well-formed UTF-8.
std::u32string Utf8Decode(std::string_view s);
// A surrogate or a value past U+10FFFF is encoded as U+FFFD.
std::string Utf8Encode(std::u32string_view s);
std::string Utf8Encode(char32_t c);
inline int Utf8Length(std::string_view s) { return static_cast<int>(Utf8Decode(s).size()); }

}  // namespace ui::detail
