/*
 * Converts between UTF-8 and code points, one character at a time.
 */
#include "ui/detail/Utf8.h"

#include "rtl/SysUtils.h"

namespace ui::detail {

std::u32string Utf8Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  // The loop has no increment because NextUtf8 moves i forward past what it read.
  for (std::size_t i = 0; i < s.size();) out.push_back(rtl::NextUtf8(s, i).value_or(U'\uFFFD'));
  return out;
}

std::string Utf8Encode(char32_t c) {
  std::string out;
  rtl::AppendUtf8(out, c);
  return out;
}

std::string Utf8Encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) rtl::AppendUtf8(out, c);
  return out;
}

}  // namespace ui::detail
