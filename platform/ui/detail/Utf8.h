#pragma once
#include <string>
#include <string_view>

// Internal: the controls count characters, not bytes, for cursor positions and length limits.
namespace ui::detail {

std::u32string Utf8Decode(std::string_view s);  // malformed bytes come through as themselves
std::string Utf8Encode(std::u32string_view s);
std::string Utf8Encode(char32_t c);
inline int Utf8Length(std::string_view s) { return static_cast<int>(Utf8Decode(s).size()); }

}  // namespace ui::detail
