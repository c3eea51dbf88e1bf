/*
 * Changes the letter case of UTF-8 text one character at a time. Fold decodes each two-byte
 * sequence, maps it with ToUpper or ToLower and re-encodes it with Append; ASCII is mapped
 * directly and other bytes are copied.
 */
#include "server/TextFold.h"

namespace srv {
namespace {

char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // 0xF7 is the division sign, which sits among the letters but has no case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Capitals are even here, so clearing the low bit turns 0x101 into 0x100. 0x131, the dotless i,
  // does not pair with its neighbour 0x130.
  if (c >= 0x100 && c <= 0x137 && c != 0x131) return c & ~char32_t{1};
  // In these ranges capitals are odd: 0x17E becomes 0x17D, and 0x17D stays.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return c & ~char32_t{1};
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  // Setting the low bit gives the small letter; 0x130 is left alone for the same reason as 0x131
  // above.
  if (c >= 0x100 && c <= 0x137 && c != 0x130) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

template <class Map>
std::string Fold(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // Only one- and two-byte sequences hold the letters folded here.
    if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
      char32_t c = (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      Append(out, map(c));
      i += 2;
    } else if (b < 0x80) {
      out += static_cast<char>(map(b));
      ++i;
    } else {
      out += s[i++];
    }
  }
  return out;
}

}  // namespace

std::string Utf8Upper(std::string_view s) { return Fold(s, ToUpper); }
std::string Utf8Lower(std::string_view s) { return Fold(s, ToLower); }

}  // namespace srv
