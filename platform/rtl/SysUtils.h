#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// Conversions raise EConvertError whose message names the text: "'abc' is not a valid integer value".
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int def);
bool TryStrToInt(const std::string& text, int& out);
double StrToFloat(const std::string& text);  // process-wide decimal separator
bool TryStrToFloat(const std::string& text, double& out);
std::string IntToStr(long long v);
// Shortest decimal text that reads back the same value: "15" for 15.0, "0.5", "1E20".
std::string FloatToStr(double v);
std::string FloatToStr(long double v);

// a-z / A-Z only; every other byte (UTF-8 accented letters among them) is left alone.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Case-insensitive comparison over a-z only.
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
// Blanks and control characters (bytes <= 0x20) at both ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// The text without its trailing blanks, as a part of the text given.
std::string_view TrimRightView(std::string_view s);
// 1-based position of sub in s, 0 when absent.
int Pos(std::string_view sub, std::string_view s);
// 1-based start, count bytes; out-of-range parts are clipped.
std::string Copy(std::string_view s, int start, int count);
std::string StringReplaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string QuotedStr(std::string_view s);  // 'it''s'

// The code point whose UTF-8 form starts at s[i], moving i past it. An ill-formed sequence (a stray
// or cut-short byte, an overlong form, a surrogate, past U+10FFFF) gives nullopt and moves i past
// its first byte only.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& i);
// The text with each byte of an ill-formed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view s);
// Appends one code point as UTF-8; a surrogate or a value past U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);
// UTF-8 <-> UTF-16 for the wide entry points.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

}  // namespace rtl
