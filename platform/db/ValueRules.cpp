/*
 * Converts values to the form a column holds and decides when two values count as equal or which
 * comes first. ToFieldValue and TextToFieldValue apply the column's size and integer range, while
 * FetchedToFieldValue only brings a value to the column's type. KeyMatches compares one stored
 * value with a wanted one; StoredKey and WantedKey express the same equality, without its two
 * options, as byte strings for hashing. A change to the equality in one of these three must be
 * carried into the others, or an indexed search and a row by row search would find different rows.
 */
#include "db/ValueRules.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace db::detail {
namespace {

using rtl::Variant;
using rtl::VarType;

// Every byte up to 0x20 is blank, tabs and line breaks included, and so is an empty text. The cast
// keeps bytes from 0x80 up from comparing as negative where char is signed.
bool IsBlankText(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) > 0x20) return false;
  return true;
}

// A pick-list entry such as "0 - No Aplica": the whole number before the dash.
bool LeadingWholeNumber(const std::string& text, long long& out) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t digitsStart = i;
  long long v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Stops long before long long can overflow: v is at most 10^12 here, so the next step gives at
    // most 10^13 + 9.
    if (v > 1'000'000'000'000LL) return false;
    v = v * 10 + (text[i++] - '0');
  }
  if (i == digitsStart) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  // The dash is required, so a plain "12" is refused here and left to the ordinary conversions.
  // "-5 - x" gives -5; what follows the dash is not looked at.
  if (i >= text.size() || text[i] != '-') return false;
  out = negative ? -v : v;
  return true;
}

[[noreturn]] void RaiseRange(const FieldShape& f, const std::string& value, long long lo, long long hi) {
  throw rtl::EDatabaseError(value + " is not a valid value for field '" + std::string(f.name) +
                            "'. The allowed range is " + std::to_string(lo) + " to " +
                            std::to_string(hi));
}

// Checks the range before narrowing, as the cast alone would silently change the number: 40000
// raises for a SmallInt column and passes for an Integer one.
Variant IntegerOfType(const FieldShape& f, long long n) {
  if (f.type == TFieldType::SmallInt) {
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
      RaiseRange(f, std::to_string(n), std::numeric_limits<int16_t>::min(),
                 std::numeric_limits<int16_t>::max());
    return Variant(static_cast<int16_t>(n));
  }
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
    RaiseRange(f, std::to_string(n), std::numeric_limits<int32_t>::min(),
               std::numeric_limits<int32_t>::max());
  return Variant(static_cast<int32_t>(n));
}

// Accepts leading spaces, one sign and then digits up to the very end. It tells a number that is
// too large from text that is no number, without computing its value.
bool IsIntegerShape(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > digits && i == text.size();
}

// out is written only when the result is true; an unknown word leaves it as it was.
bool TextToBoolean(const std::string& text, bool& out) {
  std::string t = rtl::Trim(text);
  if (rtl::SameText(t, "True") || rtl::SameText(t, "T") || t == "1") return out = true, true;
  if (rtl::SameText(t, "False") || rtl::SameText(t, "F") || t == "0") return out = false, true;
  return false;
}

// A value to compare with a numeric or date column, or nothing when it is no number.
std::optional<double> NumberFor(TFieldType t, const Variant& v) {
  // Text is tried as a number first, even for a date column, where it then counts as the date's
  // numeric value. Only after that is it read as a date, ISO form before the general one. A
  // conversion that raises counts as no number, so callers get nullopt instead of an exception.
  try {
    if (v.Type() == VarType::String) {
      std::string s = rtl::Trim(v.AsString());
      double d = 0;
      if (rtl::TryStrToFloat(s, d)) return d;
      if (t == TFieldType::DateTime) {
        rtl::TDateTime dt;
        if (rtl::TryIsoToDateTime(s, dt) || rtl::TryStrToDateTime(s, dt)) return dt.value;
      }
      return std::nullopt;
    }
    if (v.IsArray()) return std::nullopt;
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return std::nullopt;
  }
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

}  // namespace

bool IsNumericType(TFieldType t) {
  return t == TFieldType::SmallInt || t == TFieldType::Integer || t == TFieldType::Float;
}

std::string TrimBlanksRight(std::string s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  s.resize(e);
  return s;
}

// n counts UTF-8 characters, not bytes, and zero or less means no limit. A text of at most n bytes
// cannot have more than n characters, hence the early return.
std::string CutToChars(std::string s, int n) {
  if (n <= 0 || static_cast<int>(s.size()) <= n) return s;
  int chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With n = 2, "año" (4
    // bytes) is cut at the "o", the third start, so both bytes of "ñ" stay.
    bool start = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    if (start) {
      if (chars == n) {
        s.resize(i);
        return s;
      }
      ++chars;
    }
  }
  return s;
}

// Lowers A to Z and the two-byte capitals that begin with 0xC3, so "Ñ" (C3 91) becomes "ñ" (C3
// B1). Other characters keep their case, and the length in bytes does not change.
std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // U+00C0..U+00DE are the capitals of U+00E0..U+00FE, except U+00D7 (multiplication sign).
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return out;
}

Variant TextToFieldValue(const FieldShape& f, const std::string& text) {
  switch (f.type) {
    case TFieldType::String:
    case TFieldType::FixedChar: {
      // Cutting comes before trimming, so blanks that the cut leaves at the end go too: "AB  C" in
      // a FixedChar of size 4 becomes "AB  " and then "AB". A FixedChar of blanks alone ends up
      // Null, while a String keeps them.
      std::string s = CutToChars(text, f.size);
      if (f.type == TFieldType::FixedChar) s = TrimBlanksRight(std::move(s));
      if (s.empty()) return Variant::Null();
      return Variant(std::move(s));
    }
    case TFieldType::Blob:
    case TFieldType::Unknown:
      if (text.empty()) return Variant::Null();
      return Variant(text);
    default:
      break;
  }
  // From here on the column is a number, date or Boolean, for which a blank text means no value
  // rather than a conversion error.
  if (IsBlankText(text)) return Variant::Null();
  switch (f.type) {
    case TFieldType::SmallInt:
    case TFieldType::Integer: {
      int n = 0;
      long long lead = 0;
      // The order matters: a plain integer first, then a pick-list entry, and only then the test
      // for digits that did not fit.
      if (rtl::TryStrToInt(text, n)) return IntegerOfType(f, n);
      if (LeadingWholeNumber(text, lead)) return IntegerOfType(f, lead);
      // Digits beyond the integer range are a range error; anything else is no number.
      if (IsIntegerShape(text))
        RaiseRange(f, rtl::Trim(text), f.type == TFieldType::SmallInt ? -32768 : std::numeric_limits<int32_t>::min(),
                   f.type == TFieldType::SmallInt ? 32767 : std::numeric_limits<int32_t>::max());
      // Called for the conversion error it raises, since the text has already failed as an
      // integer.
      rtl::StrToInt(text);
      return Variant::Null();  // not reached
    }
    case TFieldType::Float: {
      double d = 0;
      long long lead = 0;
      if (rtl::TryStrToFloat(text, d)) return Variant(d);
      if (LeadingWholeNumber(text, lead)) return Variant(static_cast<double>(lead));
      // TryStrToFloat has already refused this text; the call is there to raise the error.
      return Variant(rtl::StrToFloat(text));
    }
    case TFieldType::DateTime:
      return Variant(rtl::StrToDateTime(rtl::Trim(text)));
    case TFieldType::Boolean: {
      bool b = false;
      if (TextToBoolean(text, b)) return Variant(b);
      throw rtl::EConvertError("'" + text + "' is not a valid boolean value");
    }
    default:
      return Variant(text);
  }
}

// Text goes through TextToFieldValue whatever the column, and numbers meant for a text column are
// turned into text first, so the size limit and the rule that empty becomes Null hold for them as
// well.
Variant ToFieldValue(const FieldShape& f, const Variant& v) {
  if (v.IsEmptyOrNull()) return Variant::Null();
  if (v.IsArray()) throw rtl::EVariantError("Invalid variant type conversion");
  if (v.Type() == VarType::String) return TextToFieldValue(f, v.AsString());
  switch (f.type) {
    case TFieldType::String:
    case TFieldType::FixedChar:
    case TFieldType::Blob:
      return TextToFieldValue(f, v.AsString());
    case TFieldType::SmallInt:
    case TFieldType::Integer: {
      if (v.Type() == VarType::Double || v.Type() == VarType::Extended) {
        long double x = v.AsExtended();
        // Converting a floating value outside the 64-bit range to an integer is undefined, so
        // infinities, NaN and huge values are refused before AsInt64. The bound lies just inside
        // 2^63, about 9.223e18; the column's own narrower range is checked afterwards by
        // IntegerOfType.
        if (!std::isfinite(x) || x < -9.2e18L || x > 9.2e18L)
          RaiseRange(f, v.AsString(), f.type == TFieldType::SmallInt ? -32768 : std::numeric_limits<int32_t>::min(),
                     f.type == TFieldType::SmallInt ? 32767 : std::numeric_limits<int32_t>::max());
      }
      return IntegerOfType(f, v.AsInt64());
    }
    case TFieldType::Float:
      return Variant(v.AsFloat());
    case TFieldType::DateTime:
      if (v.Type() == VarType::DateTime) return v;
      return Variant(rtl::TDateTime(v.AsFloat()));
    case TFieldType::Boolean:
      return Variant(v.AsBoolean());
    case TFieldType::Unknown:
      return v;
  }
  return v;
}

// A value already of the column's type is handed back unchanged, which spares a conversion. Unlike
// ToFieldValue, it does not cut text to a size and keeps an empty text as a text instead of making
// it Null. Text that cannot be read as the number or date wanted raises.
Variant FetchedToFieldValue(TFieldType t, Variant v) {
  if (v.IsEmptyOrNull()) return Variant::Null();
  switch (t) {
    case TFieldType::String:
    case TFieldType::Blob:
      if (v.Type() == VarType::String) return v;
      return Variant(v.AsString());
    case TFieldType::FixedChar: {
      return Variant(TrimBlanksRight(v.AsString()));
    }
    case TFieldType::SmallInt:
      if (v.Type() == VarType::SmallInt) return v;
      if (v.Type() == VarType::String) return Variant(static_cast<int16_t>(rtl::StrToInt(rtl::Trim(v.AsString()))));
      return Variant(static_cast<int16_t>(v.AsInteger()));
    case TFieldType::Integer:
      if (v.Type() == VarType::Integer) return v;
      if (v.Type() == VarType::String) return Variant(static_cast<int32_t>(rtl::StrToInt(rtl::Trim(v.AsString()))));
      return Variant(static_cast<int32_t>(v.AsInteger()));
    case TFieldType::Float:
      if (v.Type() == VarType::Double) return v;
      if (v.Type() == VarType::String) return Variant(rtl::StrToFloat(v.AsString()));
      return Variant(v.AsFloat());
    case TFieldType::DateTime: {
      if (v.Type() == VarType::DateTime) return v;
      if (v.Type() == VarType::String) {
        rtl::TDateTime d;
        if (rtl::TryIsoToDateTime(v.AsString(), d)) return Variant(d);
        return Variant(rtl::StrToDateTime(v.AsString()));
      }
      return Variant(rtl::TDateTime(v.AsFloat()));
    }
    case TFieldType::Boolean:
      if (v.Type() == VarType::Boolean) return v;
      if (v.Type() == VarType::String) {
        std::string s = rtl::Trim(v.AsString());
        // Takes "S" and "Y" as true, which TextToBoolean does not know. Any other text, "N" or an
        // empty one included, is false and raises nothing.
        return Variant(rtl::SameText(s, "S") || rtl::SameText(s, "T") || rtl::SameText(s, "True") ||
                       rtl::SameText(s, "Y") || s == "1");
      }
      return Variant(v.AsFloat() != 0);
    case TFieldType::Unknown:
      return v;
  }
  return v;
}

// Tells whether a value can be stored without conversion. For FixedChar the type alone is not
// enough: the stored form has no trailing blanks, so "AB " is refused and "AB" passes.
bool HoldsFieldValue(TFieldType t, const Variant& v) {
  if (!HoldsFieldType(t, v.Type())) return false;
  if (t != TFieldType::FixedChar || v.IsNull()) return true;
  const std::string_view s = v.TextView();
  return s.empty() || s.back() != ' ';
}

// Null matches nothing, not even another Null. A wanted value that cannot be converted is no match
// rather than an error, so a search with unsuitable input finds nothing.
bool KeyMatches(TFieldType t, const Variant& stored, const Variant& wanted, bool caseInsensitive,
                bool partial) {
  if (stored.IsEmptyOrNull() || wanted.IsEmptyOrNull() || wanted.IsArray()) return false;
  if (IsStringType(t) || t == TFieldType::Unknown) {
    std::string s, w;
    try {
      s = TrimBlanksRight(stored.AsString());
      w = wanted.AsString();
    } catch (const rtl::Exception&) {
      return false;
    }
    // A partial key keeps its blanks: they are part of the prefix being typed.
    if (!partial) w = TrimBlanksRight(std::move(w));
    if (caseInsensitive) {
      s = FoldCase(s);
      w = FoldCase(w);
    }
    // compare limits the count to the length of s, so a stored text shorter than the prefix is
    // unequal. An empty prefix matches every text that is not Null. Columns of Unknown type are
    // compared whole even when partial is set.
    if (partial && IsStringType(t)) return s.compare(0, w.size(), w) == 0;
    return s == w;
  }
  if (t == TFieldType::Boolean) {
    try {
      bool w = false;
      if (wanted.Type() == VarType::String) {
        if (!TextToBoolean(wanted.AsString(), w)) return false;
      } else {
        w = wanted.AsBoolean();
      }
      return stored.AsBoolean() == w;
    } catch (const rtl::Exception&) {
      return false;
    }
  }
  // A partial key on a number is a prefix of its text as the row shows it (an identification
  // found by its first digits).
  if (partial && IsNumericType(t)) {
    try {
      const std::string w = rtl::Trim(wanted.AsString());
      // Stored 1234567 is met by "123" and by the number 123. Unlike a text prefix, a blank one
      // matches nothing here.
      return !w.empty() && stored.AsString().compare(0, w.size(), w) == 0;
    } catch (const rtl::Exception&) {
      return false;
    }
  }
  std::optional<double> w = NumberFor(t, wanted);
  if (!w) return false;
  // The stored side is read outside any try block, so a stored value that is not a number raises
  // here, as it does in StoredKey.
  return stored.AsFloat() == *w;
}

namespace {

// The leading letter keeps texts, numbers and Booleans from sharing a key. Trailing blanks are
// dropped as in KeyMatches, so "AB" and "AB " give the same key.
std::optional<std::string> TextKey(const Variant& v) {
  try {
    return "s" + TrimBlanksRight(v.AsString());
  } catch (const rtl::Exception&) {
    return std::nullopt;
  }
}

// Apart from NaN and the two zeros, doubles are equal exactly when their bytes are, so the raw
// bytes can serve as the key. An integer 5 and a float 5.0 both arrive as the same double.
std::optional<std::string> NumberKey(double d) {
  if (d != d) return std::nullopt;  // NaN equals nothing
  if (d == 0) d = 0;                // -0 meets 0
  std::string key(1 + sizeof d, 'n');
  std::memcpy(key.data() + 1, &d, sizeof d);
  return key;
}

}  // namespace

// nullopt means that the row can match no wanted value and may be left out of an index. A failed
// numeric read is not caught, unlike the text and Boolean ones: the exception tells the index
// builder that it cannot stand in for the search row by row.
std::optional<std::string> StoredKey(TFieldType t, const Variant& stored) {
  if (stored.IsEmptyOrNull()) return std::nullopt;
  if (IsStringType(t) || t == TFieldType::Unknown) return TextKey(stored);
  if (t == TFieldType::Boolean) {
    try {
      return std::string(stored.AsBoolean() ? "b1" : "b0");
    } catch (const rtl::Exception&) {
      return std::nullopt;
    }
  }
  return NumberKey(stored.AsFloat());
}

// Mirrors the wanted side of KeyMatches: nullopt stands for a value that no row can match, such as
// Null, an array or the text "abc" against a numeric column. NumberFor turns its conversion errors
// into nullopt too.
std::optional<std::string> WantedKey(TFieldType t, const Variant& wanted) {
  if (wanted.IsEmptyOrNull() || wanted.IsArray()) return std::nullopt;
  if (IsStringType(t) || t == TFieldType::Unknown) return TextKey(wanted);
  if (t == TFieldType::Boolean) {
    try {
      bool w = false;
      if (wanted.Type() == VarType::String) {
        if (!TextToBoolean(wanted.AsString(), w)) return std::nullopt;
      } else {
        w = wanted.AsBoolean();
      }
      return std::string(w ? "b1" : "b0");
    } catch (const rtl::Exception&) {
      return std::nullopt;
    }
  }
  std::optional<double> w = NumberFor(t, wanted);
  if (!w) return std::nullopt;
  return NumberKey(*w);
}

// Gives -1, 0 or 1 for stored below, equal to or above the literal, and nullopt when the two
// cannot be compared. Text is compared byte by byte with case kept, so in a text column "10" comes
// before "9" and "Z" before "a".
std::optional<int> CompareForFilter(TFieldType t, const Variant& stored, const Variant& literal) {
  if (stored.IsEmptyOrNull() || literal.IsEmptyOrNull()) return std::nullopt;
  if (IsStringType(t) || t == TFieldType::Unknown) {
    std::string s = TrimBlanksRight(stored.AsString());
    std::string w = TrimBlanksRight(literal.AsString());
    int c = s.compare(w);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (t == TFieldType::Boolean) {
    bool w = false;
    if (literal.Type() == VarType::String) {
      if (!TextToBoolean(literal.AsString(), w)) return std::nullopt;
    } else {
      w = literal.AsBoolean();
    }
    // False counts as 0 and True as 1, so a stored True against a literal False gives 1.
    return static_cast<int>(stored.AsBoolean()) - static_cast<int>(w);
  }
  std::optional<double> w = NumberFor(t, literal);
  if (!w) return std::nullopt;
  return Sign(stored.AsFloat() - *w);
}

}  // namespace db::detail
