/*
 * Converts values between the client's variants and the engine's storage kinds, guided by the
 * column's type. Reading goes through one template, Convert, which writes to a sink, so filling a
 * row and building a single variant follow the same rules. A stored value that does not fit its
 * column is passed on as it is, while writing, through ToColumnValue, raises EDatabaseError when a
 * conversion fails or a checked limit is exceeded. Dates are written by DateTimeText and
 * recognised by TryDateTimeFromText, so the shapes of the two must stay in step. For columns
 * without a declared type, TypeGuess gathers evidence value by value and is asked for its result
 * at the end.
 */
#include "server/ValueCodec.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace srv {
namespace {

using db::TFieldType;

// Succeeds only when the whole trimmed text is one integer that fits 64 bits: " 42 " gives 42,
// while "42a", "4.2" and an overflowing number return false, and the caller then keeps the text.
bool ParseInteger(std::string_view s, int64_t& out) {
  std::string t = rtl::Trim(s);
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size();
}

bool ParseReal(std::string_view s, double& out) {
  std::string t = rtl::Trim(s);
  if (t.empty()) return false;
  // from_chars ignores the locale, so the decimal separator is a point whatever the system
  // settings; comparing p with the end refuses trailing characters, as in "1.5x".
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size();
}

// The shape the database stores: digits and separators at fixed places.
bool HasDateShape(std::string_view s) {
  // Both helpers test the index against the size first, so a position past the end counts as a
  // mismatch instead of being read.
  auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  auto at = [&](size_t i, char c) { return i < s.size() && s[i] == c; };
  if (s.size() < 10) return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!digit(i)) return false;
  if (!at(4, '-') || !at(7, '-')) return false;
  if (s.size() == 10) return true;
  // Lengths 11 to 18 end here: a time is either absent or complete to the seconds.
  if (s.size() < 19 || !at(10, ' ') || !at(13, ':') || !at(16, ':')) return false;
  for (size_t i : {11, 12, 14, 15, 17, 18})
    if (!digit(i)) return false;
  if (s.size() == 19) return true;
  // A point needs at least one digit after it, so "2024-03-05 10:20:30." is refused.
  if (!at(19, '.') || s.size() == 20) return false;
  for (size_t i = 20; i < s.size(); ++i)
    if (!digit(i)) return false;
  return true;
}

std::string TypeName(TFieldType t) {
  switch (t) {
    case TFieldType::SmallInt: return "smallint";
    case TFieldType::Integer: return "integer";
    default: return "";
  }
}

// Being noreturn, it can end a catch block in functions that return a value, with no fall-through
// into the next case.
[[noreturn]] void BadValue(const rtl::Variant& v, std::string_view column) {
  throw rtl::EDatabaseError("El valor '" + v.DebugText() + "' no es válido para " + std::string(column));
}

// A failed conversion is turned into an EDatabaseError that names the column. With Limits::Check
// 40000 is refused for a smallint but accepted for an integer; with Limits::Ignore the full 64-bit
// number goes through.
int64_t CheckedInteger(const rtl::Variant& v, TFieldType type, Limits limits, std::string_view column) {
  int64_t n = 0;
  try {
    n = v.AsInt64();
  } catch (const rtl::Exception&) {
    BadValue(v, column);
  }
  if (limits == Limits::Check) {
    bool fits = type == TFieldType::SmallInt ? (n >= INT16_MIN && n <= INT16_MAX) : (n >= INT32_MIN && n <= INT32_MAX);
    if (!fits)
      throw rtl::EDatabaseError("El valor " + std::to_string(n) + " no cabe en " + std::string(column) +
                                " (" + TypeName(type) + ")");
  }
  return n;
}

// Where a converted value goes: a variant, or the row being built (a number as its 8 bytes, a
// text copied once, from where the engine holds it).
struct VariantSink {
  // Both sinks offer the same three calls, so Convert compiles against either: Scalar for values
  // held in 8 bytes, Value for a variant already made, InPlace for text that still belongs to
  // someone else.
  rtl::Variant result;
  void Value(rtl::Variant v) { result = std::move(v); }
  void Scalar(rtl::VarType type, uint64_t bits) { result = rtl::Variant::FromScalarBits(type, bits); }
  void InPlace(std::string_view text) { result = rtl::Variant::FromText(text); }
};
struct RowSink {
  db::detail::TRowBuilder& row;
  void Value(const rtl::Variant& v) { row.Value(v); }
  void Scalar(rtl::VarType type, uint64_t bits) { row.Scalar(type, bits); }
  void InPlace(std::string_view text) { row.Text(text); }
};

// The scalars as the variant of their type holds them.
template <class Sink>
void PutInteger(Sink& out, int64_t v, TFieldType type) {
  // Picks the narrowest type that holds the number, starting from the column's own, so an
  // oversized value is widened, not cut: in a smallint column 7 stays SmallInt, 40000 becomes
  // Integer and 3000000000 becomes Double.
  if (type == TFieldType::SmallInt && v >= INT16_MIN && v <= INT16_MAX)
    return out.Scalar(rtl::VarType::SmallInt, static_cast<uint64_t>(v));
  if (v >= INT32_MIN && v <= INT32_MAX) return out.Scalar(rtl::VarType::Integer, static_cast<uint64_t>(v));
  out.Scalar(rtl::VarType::Double, std::bit_cast<uint64_t>(static_cast<double>(v)));
}
template <class Sink>
void PutDouble(Sink& out, double v) {
  out.Scalar(rtl::VarType::Double, std::bit_cast<uint64_t>(v));
}
template <class Sink>
void PutDate(Sink& out, double v) {
  out.Scalar(rtl::VarType::DateTime, std::bit_cast<uint64_t>(v));
}
template <class Sink>
void PutBoolean(Sink& out, bool v) {
  out.Scalar(rtl::VarType::Boolean, v ? 1 : 0);
}

// The stored shapes are read eight bytes at a time: a word of the text, little-endian.
static_assert(std::endian::native == std::endian::little);
// Goes through memcpy because p may have any alignment; the caller guarantees 8 readable bytes.
uint64_t Word(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// True when the bytes of w under mask are all ASCII digits: the high nibble 3, and still 3 after
// adding 6 (a digit at most 9). A byte that carries into its neighbour already failed the first.
bool Digits(uint64_t w, uint64_t mask) {
  // For example '9' is 0x39 and 0x39 + 6 = 0x3F keeps the high nibble 3, while ':' is 0x3A and
  // becomes 0x40, which fails. Bytes outside the mask are zeroed in the added constant and ignored
  // in both comparisons.
  const uint64_t high = 0xF0F0F0F0F0F0F0F0ULL & mask, three = 0x3030303030303030ULL & mask;
  return (w & high) == three && ((w + (0x0606060606060606ULL & mask)) & high) == three;
}

// Gives the value of the digit at character i, since the low nibble of '0' to '9' is the digit
// itself; it means something only after Digits has accepted that byte.
unsigned Byte(uint64_t w, int i) { return static_cast<unsigned>(w >> (8 * i)) & 0x0F; }

// "YYYY-MM-" and "HH:MM:SS": where the digits are, and the separators that must stand between.
constexpr uint64_t kDateDigits = 0x00FFFF00FFFFFFFFULL, kDateDashes = 0xFF0000FF00000000ULL;
// Character i of the text sits at bit 8 * i, so the dashes at positions 4 and 7 are shifted by 32
// and 56.
constexpr uint64_t kDashes = (uint64_t{'-'} << 56) | (uint64_t{'-'} << 32);
constexpr uint64_t kTimeDigits = 0xFFFF00FFFF00FFFFULL, kTimeColons = 0x0000FF0000FF0000ULL;
// The colons of "HH:MM:SS" stand at positions 2 and 5, hence the shifts 16 and 40.
constexpr uint64_t kColons = (uint64_t{':'} << 40) | (uint64_t{':'} << 16);
constexpr uint64_t kMidnight = 0x30303A30303A3030ULL;  // "00:00:00"

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS", both read at once; the encoding checks the numbers.
bool ReadStoredDate(const char* p, bool withTime, rtl::TDateTime& out) {
  // The caller guarantees 10 characters, or 19 with a time: this word covers 0 to 7, the day is
  // read apart at 8 and 9, and the time word covers 11 to 18.
  const uint64_t date = Word(p);
  if ((date & kDateDashes) != kDashes || !Digits(date, kDateDigits)) return false;
  // The subtraction is unsigned, so a character below '0' wraps to a huge number and the single
  // test against 9 catches both sides.
  const unsigned d1 = static_cast<unsigned char>(p[8]) - unsigned{'0'}, d2 = static_cast<unsigned char>(p[9]) - unsigned{'0'};
  if (d1 > 9 || d2 > 9) return false;
  // The four year digits at once: pairs of digits, then the pairs (the first digit lies lowest).
  uint64_t pairs = date & 0x0F0F0F0FULL;
  // For "2024" the bytes are 2, 0, 2, 4 from the lowest. This step leaves 2 * 10 + 0 = 20 in the
  // low half and 2 * 10 + 4 = 24 in the high half; the next gives 20 * 100 + 24 = 2024. No pair
  // exceeds 99, so nothing carries into a neighbour.
  pairs = (pairs * 10 + (pairs >> 8)) & 0x00FF00FFULL;
  const auto year = static_cast<int>((pairs * 100 + (pairs >> 16)) & 0xFFFFULL);
  const auto month = static_cast<int>(Byte(date, 5) * 10 + Byte(date, 6)), day = static_cast<int>(d1 * 10 + d2);
  int h = 0, n = 0, s = 0;
  if (withTime) {
    if (p[10] != ' ') return false;
    const uint64_t time = Word(p + 11);
    // A midnight time matches in one comparison and leaves h, n and s at zero, skipping the digit
    // checks.
    if (time != kMidnight) {
      if ((time & kTimeColons) != kColons || !Digits(time, kTimeDigits)) return false;
      h = static_cast<int>(Byte(time, 0) * 10 + Byte(time, 1));
      n = static_cast<int>(Byte(time, 3) * 10 + Byte(time, 4));
      s = static_cast<int>(Byte(time, 6) * 10 + Byte(time, 7));
    }
  }
  return rtl::TryEncodeDateTime(year, month, day, h, n, s, 0, out);
}

}  // namespace

// The time is written even at midnight, and milliseconds only when they are not zero, so a date
// with whole seconds has 19 characters and is read back by the fixed-place path.
std::string DateTimeText(rtl::TDateTime d) {
  int y, m, day, h, n, s, ms;
  rtl::DecodeDate(d, y, m, day);
  rtl::DecodeTime(d, h, n, s, ms);
  char buf[40];
  if (ms != 0)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, m, day, h, n, s, ms);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, day, h, n, s);
  return buf;
}

namespace {
// Any other length: a fraction of a second, or no date at all.
[[gnu::noinline]] bool ReadOtherDateShape(std::string_view text, rtl::TDateTime& out) {
  // The shape is tested first, so ordinary text is refused before a string is built for the
  // parser. Lengths 10 and 19 are handled by the caller, which leaves only texts with a fraction
  // to pass.
  return HasDateShape(text) && rtl::TryIsoToDateTime(std::string(text), out);
}
}  // namespace

// The length alone selects the path and also guarantees the characters ReadStoredDate reads.
// Blanks are not trimmed here: "2024-03-05 " has 11 characters and is refused, so a caller that
// tolerates blanks must trim first.
bool TryDateTimeFromText(std::string_view text, rtl::TDateTime& out) {
  const size_t size = text.size();
  // The shapes the database writes are read at their fixed places; a fraction goes the long way.
  if (size == 10 || size == 19) return ReadStoredDate(text.data(), size == 19, out);
  return ReadOtherDateShape(text, out);
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "ñandú" gives 5 although it
// takes 7 bytes.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

namespace {

// One conversion rule for both sinks, instantiated per column type so that a fetch runs only
// the checks of its column's type.
template <TFieldType T, class Sink>
void Convert(const SqlValueView& v, Sink& out) {
  // Null is settled before the column's type matters, so the branches below deal only with real
  // values. In each of them, what is neither Integer nor Float is taken from v.text.
  if (v.kind == SqlValueKind::Null) return out.Scalar(rtl::VarType::Null, 0);
  if constexpr (T == TFieldType::SmallInt || T == TFieldType::Integer) {
    int64_t n = 0;
    if (v.kind == SqlValueKind::Integer) return PutInteger(out, v.integer, T);
    // A whole float becomes an integer (3.0 gives 3), while 2.5 stays a double. The bound lies
    // just under 2^53, where doubles still hold every integer exactly, and it also stops infinity
    // from reaching the cast; NaN fails the equality.
    if (v.kind == SqlValueKind::Float && std::nearbyint(v.real) == v.real && std::fabs(v.real) < 9e15)
      return PutInteger(out, static_cast<int64_t>(v.real), T);
    if (v.kind == SqlValueKind::Float) return PutDouble(out, v.real);
    if (ParseInteger(v.text, n)) return PutInteger(out, n, T);
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::Float) {
    double d = 0;
    if (v.kind == SqlValueKind::Integer) return PutDouble(out, static_cast<double>(v.integer));
    if (v.kind == SqlValueKind::Float) return PutDouble(out, v.real);
    if (ParseReal(v.text, d)) return PutDouble(out, d);
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::DateTime) {
    rtl::TDateTime d;
    // A number in a date column is taken directly as the numeric value of the date-time, with no
    // parsing.
    if (v.kind == SqlValueKind::Integer) return PutDate(out, static_cast<double>(v.integer));
    if (v.kind == SqlValueKind::Float) return PutDate(out, v.real);
    if (TryDateTimeFromText(v.text, d)) return PutDate(out, d.value);
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::Boolean) {
    if (v.kind == SqlValueKind::Integer) return PutBoolean(out, v.integer != 0);
    if (v.kind == SqlValueKind::Float) return PutBoolean(out, v.real != 0);
    // Text in a boolean column is not interpreted: "true" or "1" reaches the client as text.
    return out.InPlace(v.text);
  } else {  // texts, blobs and values of no known type
    if (v.kind == SqlValueKind::Integer) {
      // With no known type the value's own kind decides, so 7 stays a number; in a text or blob
      // column the same 7 becomes the text "7".
      if (T == TFieldType::Unknown) return PutInteger(out, v.integer, TFieldType::Integer);
      return out.Value(rtl::Variant(std::to_string(v.integer)));
    }
    if (v.kind == SqlValueKind::Float) {
      if (T == TFieldType::Unknown) return PutDouble(out, v.real);
      return out.Value(rtl::Variant(rtl::FloatToStr(v.real)));
    }
    // Trimming only shortens the view, so a fixed-width text still reaches the sink without an
    // intermediate copy.
    return out.InPlace(T == TFieldType::FixedChar ? rtl::TrimRightView(v.text) : v.text);
  }
}

template <TFieldType T>
void ReadAs(const SqlValueView& v, db::detail::TRowBuilder& row) {
  RowSink sink{row};
  Convert<T>(v, sink);
}

template <TFieldType T>
rtl::Variant AsVariant(const SqlValueView& v) {
  VariantSink sink;
  Convert<T>(v, sink);
  // The explicit move is needed because a member of a local object is not moved automatically on
  // return.
  return std::move(sink.result);
}

}  // namespace

// Pairs the column's type with its Convert instantiation. This switch and the one in ToVariant
// must map each type alike, or a value read into a row would differ from the same value read as a
// variant.
ColumnReader ReaderFor(const ColumnType& type) {
  using Direct = ColumnReader::Direct;
  switch (type.type) {
    case TFieldType::SmallInt: return {Direct::SmallInt, &ReadAs<TFieldType::SmallInt>};
    case TFieldType::Integer: return {Direct::Integer, &ReadAs<TFieldType::Integer>};
    case TFieldType::Float: return {Direct::Float, &ReadAs<TFieldType::Float>};
    case TFieldType::DateTime: return {Direct::Date, &ReadAs<TFieldType::DateTime>};
    case TFieldType::Boolean: return {Direct::None, &ReadAs<TFieldType::Boolean>};
    case TFieldType::FixedChar: return {Direct::None, &ReadAs<TFieldType::FixedChar>};
    case TFieldType::String: return {Direct::Text, &ReadAs<TFieldType::String>};
    case TFieldType::Blob: return {Direct::Text, &ReadAs<TFieldType::Blob>};
    case TFieldType::Unknown: break;
  }
  return {Direct::None, &ReadAs<TFieldType::Unknown>};
}

rtl::Variant ToVariant(const SqlValueView& v, const ColumnType& type) {
  switch (type.type) {
    case TFieldType::SmallInt: return AsVariant<TFieldType::SmallInt>(v);
    case TFieldType::Integer: return AsVariant<TFieldType::Integer>(v);
    case TFieldType::Float: return AsVariant<TFieldType::Float>(v);
    case TFieldType::DateTime: return AsVariant<TFieldType::DateTime>(v);
    case TFieldType::Boolean: return AsVariant<TFieldType::Boolean>(v);
    case TFieldType::FixedChar: return AsVariant<TFieldType::FixedChar>(v);
    case TFieldType::String: return AsVariant<TFieldType::String>(v);
    case TFieldType::Blob: return AsVariant<TFieldType::Blob>(v);
    case TFieldType::Unknown: break;
  }
  return AsVariant<TFieldType::Unknown>(v);
}

rtl::Variant ToVariant(SqlValue v, const ColumnType& type) {
  // The view borrows v's text; v is a by-value parameter, so it stays alive throughout the
  // conversion.
  return ToVariant(SqlValueView{v.kind, v.integer, v.real, v.text}, type);
}

// Empty and Null both become a database null, and booleans become 1 or 0. An array leaves the
// switch and raises.
SqlValue FromVariant(const rtl::Variant& v) {
  using rtl::VarType;
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null: return SqlValue::Null();
    case VarType::Boolean: return SqlValue::Int(v.AsBoolean() ? 1 : 0);
    case VarType::SmallInt:
    case VarType::Integer: return SqlValue::Int(v.AsInt64());
    case VarType::Double:
    case VarType::Extended: return SqlValue::Float(v.AsFloat());
    case VarType::String: return SqlValue::Text(v.AsString());
    case VarType::DateTime: return SqlValue::Text(DateTimeText(v.AsDateTime()));
    case VarType::Array: break;
  }
  throw rtl::EDatabaseError("Un arreglo no puede enviarse como valor de una columna o un parámetro");
}

SqlValue ToColumnValue(const rtl::Variant& v, const ColumnType& type, Limits limits, std::string_view column) {
  // Null is accepted for every column type and under either Limits; whether the column allows it
  // is not checked here.
  if (v.IsEmptyOrNull()) return SqlValue::Null();
  if (v.IsArray()) return FromVariant(v);  // raises
  switch (type.type) {
    case TFieldType::SmallInt:
    case TFieldType::Integer:
      return SqlValue::Int(CheckedInteger(v, type.type, limits, column));
    case TFieldType::Float:
      try {
        return SqlValue::Float(v.AsFloat());
      } catch (const rtl::Exception&) {
        BadValue(v, column);
      }
    case TFieldType::Boolean:
      try {
        return SqlValue::Int(v.AsBoolean() ? 1 : 0);
      } catch (const rtl::Exception&) {
        BadValue(v, column);
      }
    case TFieldType::DateTime: {
      rtl::TDateTime d;
      // The date forms are tried in order: a date-time as it is, a number as its date value, a
      // text in the stored shape, and finally the variant's own conversion. All end in
      // DateTimeText, so "2024-03-05" is sent as "2024-03-05 00:00:00" and compares equal to a
      // stored midnight.
      if (v.Type() == rtl::VarType::DateTime) return SqlValue::Text(DateTimeText(v.AsDateTime()));
      if (v.IsNumeric()) return SqlValue::Text(DateTimeText(rtl::TDateTime(v.AsFloat())));
      if (v.Type() == rtl::VarType::String && TryDateTimeFromText(rtl::Trim(v.AsString()), d))
        return SqlValue::Text(DateTimeText(d));
      try {
        return SqlValue::Text(DateTimeText(v.AsDateTime()));
      } catch (const rtl::Exception&) {
        BadValue(v, column);
      }
    }
    case TFieldType::Blob:
      return SqlValue::Blob(v.AsString());
    case TFieldType::String:
    case TFieldType::FixedChar: {
      // A date going into a text column takes the stored date form, not whatever AsString would
      // give.
      std::string text = v.Type() == rtl::VarType::DateTime ? DateTimeText(v.AsDateTime()) : v.AsString();
      // Trimming comes before the length check, so padding does not count: "AB   " fits a fixed
      // column of 2.
      if (type.type == TFieldType::FixedChar) text = rtl::TrimRight(text);
      // The limit is in characters, not bytes, and a size of zero or less means no limit.
      if (limits == Limits::Check && type.size > 0 && Utf8Length(text) > static_cast<size_t>(type.size))
        throw rtl::EDatabaseError("El texto '" + text + "' excede los " + std::to_string(type.size) +
                                  " caracteres de " + std::string(column));
      return SqlValue::Text(std::move(text));
    }
    case TFieldType::Unknown:
      return FromVariant(v);
  }
  return FromVariant(v);
}

// The all* flags start true and are only ever cleared, so the order of the values does not matter.
// Nulls return before any_ is set and have no say in the type.
void TypeGuess::See(const SqlValue& v) {
  if (v.kind == SqlValueKind::Null) return;
  any_ = true;
  rtl::TDateTime d;
  switch (v.kind) {
    case SqlValueKind::Integer:
      allDate_ = false;
      // allNumber_ is left standing, so a column holding 5 and 3000000000 is guessed as Float
      // instead of Integer.
      if (v.integer < INT32_MIN || v.integer > INT32_MAX) allInteger_ = false;
      break;
    case SqlValueKind::Float:
      allDate_ = false;
      allInteger_ = false;
      break;
    case SqlValueKind::Text:
      allInteger_ = allNumber_ = false;
      // Once one value has ruled out dates, later texts are no longer parsed.
      if (allDate_ && !TryDateTimeFromText(v.text, d)) allDate_ = false;
      longest_ = std::max(longest_, Utf8Length(v.text));
      break;
    case SqlValueKind::Blob:
      anyBlob_ = true;
      allInteger_ = allNumber_ = allDate_ = false;
      break;
    case SqlValueKind::Null: break;
  }
}

ColumnType TypeGuess::Result() const {
  // This test must come first: with no values seen the all* flags are still true and would report
  // Integer.
  if (!any_) return {TFieldType::String, kUnsizedTextWidth};
  if (anyBlob_) return {TFieldType::Blob, 0};
  // Integers satisfy allNumber_ too, so the narrower type is asked first. A mix such as 5 and
  // "2024-03-05" clears all three flags and ends as String.
  if (allInteger_) return {TFieldType::Integer, 0};
  if (allNumber_) return {TFieldType::Float, 0};
  if (allDate_) return {TFieldType::DateTime, 0};
  // The width grows with the longest text seen but never drops below kUnsizedTextWidth.
  return {TFieldType::String, static_cast<int>(std::max<size_t>(longest_, kUnsizedTextWidth))};
}

}  // namespace srv
