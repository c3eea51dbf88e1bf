/*
 * Converts numbers to and from text, and compares, trims, searches and re-encodes byte strings.
 * Number parsing rests on the Try functions, which return false on bad text and leave raising to
 * the functions built on them. Formatting goes through one template that first extracts the
 * shortest digits and then lays them out. Both float directions read the decimal separator from
 * the shared FormatSettings() at each call, so text written under one separator may not parse
 * under another. The Unicode conversions rest on NextUtf8 and AppendUtf8.
 */
#include "rtl/SysUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace rtl {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Digits and decimal exponent of the shortest text that reads back the same value.
struct Shortest {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros, at least one digit
  // The value is 0.digits times ten to this power: digits 12345 with 3 is 123.45, digits 15 with
  // -3 is 0.00015.
  int pointPos = 0;    // digits before the decimal point (may be <= 0 or > digits.size())
};

template <class F>
Shortest ShortestDigits(F v) {
  char buf[80];
  // Without a precision argument to_chars writes the fewest digits that read back as the same
  // value, and it ignores the C locale, so the point is '.' here.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string text(buf, res.ptr);  // "-1.2345e+02"
  Shortest out;
  size_t i = 0;
  if (text[i] == '-') { out.negative = true; ++i; }
  size_t e = text.find('e');
  for (size_t k = i; k < e; ++k)
    if (text[k] != '.') out.digits += text[k];
  int exp = std::atoi(text.c_str() + e + 1);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  // Scientific form has one digit before the point, so the exponent 2 of "-1.2345e+02" gives
  // pointPos 3.
  out.pointPos = exp + 1;
  return out;
}

// General format: fixed when the integer digits fit the precision and the value is not tiny,
// scientific ("1.5E-6", "1E20") otherwise.
template <class F>
std::string GeneralText(F v, int precision) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  // Returned before the digits are extracted, so negative zero prints without a sign.
  if (v == 0) return "0";
  const char dec = FormatSettings().DecimalSeparator;
  Shortest s = ShortestDigits(v);
  std::string out = s.negative ? "-" : "";
  const int n = static_cast<int>(s.digits.size());
  // The precision only chooses the layout; it does not round the digits. With 15, 1e14 has
  // pointPos 15 and stays fixed while 1e15 becomes "1E15"; 0.00015 has pointPos -3 and stays fixed
  // while 0.000015 becomes "1.5E-5".
  if (s.pointPos > precision || s.pointPos < -3) {
    out += s.digits[0];
    if (n > 1) { out += dec; out.append(s.digits, 1, std::string::npos); }
    out += 'E';
    out += std::to_string(s.pointPos - 1);
    return out;
  }
  if (s.pointPos <= 0) {
    out += '0';
    out += dec;
    out.append(static_cast<size_t>(-s.pointPos), '0');
    out += s.digits;
  } else if (s.pointPos >= n) {
    // No fraction is left, so zeros fill up to the point: 1500 has digits "15" and pointPos 4, and
    // two zeros follow.
    out += s.digits;
    out.append(static_cast<size_t>(s.pointPos - n), '0');
  } else {
    out.append(s.digits, 0, static_cast<size_t>(s.pointPos));
    out += dec;
    out.append(s.digits, static_cast<size_t>(s.pointPos), std::string::npos);
  }
  return out;
}

[[noreturn]] void RaiseNotInteger(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid integer value");
}

}  // namespace

// Accepts leading spaces, one sign, then digits up to the end of the text; trailing blanks are
// refused. out is written only on success.
bool TryStrToInt(const std::string& text, int& out) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
    // The limit is one above the largest int so that the digits of -2147483648 pass; the check
    // after the sign is applied refuses the positive value. Stopping here also keeps value from
    // overflowing on a long run of digits.
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

int StrToInt(const std::string& text) {
  int v = 0;
  if (!TryStrToInt(text, v)) RaiseNotInteger(text);
  return v;
}

int StrToIntDef(const std::string& text, int def) {
  int v = 0;
  return TryStrToInt(text, v) ? v : def;
}

// Drops blanks at both ends and translates the current decimal separator to '.'. Thousand
// separators are not skipped. out is left alone when the result is false.
bool TryStrToFloat(const std::string& text, double& out) {
  const char dec = FormatSettings().DecimalSeparator;
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  // Rebuild the number in the neutral form from_chars reads, checking its shape on the way.
  std::string n;
  size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) {
    // from_chars takes no leading '+', so only a minus is carried over.
    if (text[i] == '-') n += '-';
    ++i;
  }
  int mantissaDigits = 0;
  while (i < e && IsDigit(text[i])) { n += text[i++]; ++mantissaDigits; }
  if (i < e && text[i] == dec) {
    n += '.';
    ++i;
    while (i < e && IsDigit(text[i])) { n += text[i++]; ++mantissaDigits; }
  }
  // A digit on either side of the separator is enough: "5." and ".5" pass, a lone "." does not.
  if (mantissaDigits == 0) return false;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    n += 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) n += text[i++];
    int expDigits = 0;
    while (i < e && IsDigit(text[i])) { n += text[i++]; ++expDigits; }
    if (expDigits == 0) return false;
  }
  if (i != e) return false;
  double v = 0;
  auto res = std::from_chars(n.data(), n.data() + n.size(), v);
  if (res.ec != std::errc() || res.ptr != n.data() + n.size()) {
    // Underflow reads as zero; overflow is no valid number.
    if (res.ec == std::errc::result_out_of_range && std::strtod(n.c_str(), nullptr) == 0) {
      out = 0;
      return true;
    }
    return false;
  }
  out = v;
  return true;
}

double StrToFloat(const std::string& text) {
  double v = 0;
  if (!TryStrToFloat(text, v)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return v;
}

std::string IntToStr(long long v) { return std::to_string(v); }

std::string FloatToStr(double v) { return GeneralText(v, 15); }
std::string FloatToStr(long double v) { return GeneralText(v, 18); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// Letters are folded to upper case and compared as unsigned bytes, so the bytes of accented UTF-8
// letters sort after ASCII. When one text begins the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(UpperAscii(a[i]));
    auto y = static_cast<unsigned char>(UpperAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) { return std::string(TrimRightView(s)); }

// The result points into the caller's storage and must not outlive it.
std::string_view TrimRightView(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

int Pos(std::string_view sub, std::string_view s) {
  // find would report an empty sub at offset 0, which is position 1; here it counts as absent.
  if (sub.empty()) return 0;
  size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Copy(std::string_view s, int start, int count) {
  // A start below 1 moves to 1 without shortening count: Copy("abc", -1, 2) gives "ab".
  if (start < 1) start = 1;
  if (count <= 0 || static_cast<size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

std::string StringReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty from would match without advancing i, and the loop below would not end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t i = 0;
  for (size_t p; (p = s.find(from, i)) != std::string_view::npos; i = p + from.size()) {
    out.append(s.substr(i, p - i));
    out.append(to);
  }
  out.append(s.substr(i));
  return out;
}

std::string QuotedStr(std::string_view s) { return "'" + StringReplaceAll(s, "'", "''") + "'"; }

// The caller must make sure that i < s.size(), since the first byte is read without a check.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  std::size_t need;
  char32_t cp;
  if (c >= 0xC2 && c <= 0xDF) { need = 1; cp = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { need = 2; cp = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { need = 3; cp = c & 0x07; }
  else return std::nullopt;  // a continuation byte, C0/C1 (always overlong), F5 and above
  if (i + need > s.size()) return std::nullopt;
  for (std::size_t k = 0; k < need; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
    cp = (cp << 6) | (cc & 0x3F);
  }
  const char32_t least = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // Reached only for a complete sequence. On the failures above i has passed just the first byte,
  // so the next call looks at the following byte afresh.
  i += need;
  return cp;
}

std::string ValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    if (NextUtf8(s, i)) out.append(s.substr(start, i - start));
    else AppendUtf8(out, 0xFFFD);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = NextUtf8(s, i).value_or(0xFFFD);
    if (cp >= 0x10000) {
      // Split into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits give D83D and
      // lower ten DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    // A high surrogate is joined only with a low one right after it; at the end of the text it
    // falls to the lone case below.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // lone surrogate
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace rtl
