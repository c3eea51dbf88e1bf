#include "ui/LocaleCompare.h"

#include <cstdlib>
#include <locale>
#include <optional>
#include <string>

#include "ui/detail/Utf8.h"

namespace ui {
namespace {

char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs capital/small at even/odd (odd/even in 0x139-0x148 and 0x179-0x17E).
    bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddCapitals ? (c % 2 == 1) : (c % 2 == 0 && c != 0x138)) return c + 1;
  }
  return c;
}

// The letter without its accent, for the fallback order.
char32_t BaseLetter(char32_t c) {
  static const char32_t* const kLatin1 =
      U"aaaaaaaceeeeiiiidnooooo\u00f7ouuuuyty";  // 0xE0..0xFF after folding
  if (c >= 0xE0 && c <= 0xFF) {
    char32_t b = kLatin1[c - 0xE0];
    return b == U'\u00f7' ? c : b;
  }
  return c;
}

std::u32string Folded(std::string_view s) {
  std::u32string out = detail::Utf8Decode(s);
  for (char32_t& c : out) c = FoldCase(c);
  return out;
}

// The collation the user chose (LC_ALL, LC_COLLATE, LANG); none for the C and POSIX ones,
// which sort by code point.
const std::optional<std::locale>& UserLocale() {
  static const std::optional<std::locale> loc = []() -> std::optional<std::locale> {
    std::string name;
    for (const char* var : {"LC_ALL", "LC_COLLATE", "LANG"})
      if (const char* v = std::getenv(var); v && *v) {
        name = v;
        break;
      }
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return std::nullopt;
    try {
      return std::locale(name);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }();
  return loc;
}

}  // namespace

int LocaleCompareText(std::string_view a, std::string_view b) {
  std::u32string fa = Folded(a), fb = Folded(b);
  if (const auto& loc = UserLocale()) {
    std::wstring wa(fa.begin(), fa.end()), wb(fb.begin(), fb.end());
    const auto& coll = std::use_facet<std::collate<wchar_t>>(*loc);
    int r = coll.compare(wa.data(), wa.data() + wa.size(), wb.data(), wb.data() + wb.size());
    if (r != 0) return r;
  }
  std::u32string ba = fa, bb = fb;
  for (char32_t& c : ba) c = BaseLetter(c);
  for (char32_t& c : bb) c = BaseLetter(c);
  if (int r = ba.compare(bb); r != 0) return r < 0 ? -1 : 1;
  if (int r = fa.compare(fb); r != 0) return r < 0 ? -1 : 1;
  return 0;
}

}  // namespace ui
