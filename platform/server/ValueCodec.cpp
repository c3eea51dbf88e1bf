#include "server/ValueCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace srv {
namespace {

using db::TFieldType;

bool ParseInteger(std::string_view s, int64_t& out) {
  std::string t = rtl::Trim(s);
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size();
}

bool ParseReal(std::string_view s, double& out) {
  std::string t = rtl::Trim(s);
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size();
}

rtl::Variant IntegerVariant(int64_t v, TFieldType type) {
  if (type == TFieldType::SmallInt && v >= INT16_MIN && v <= INT16_MAX) return rtl::Variant(static_cast<int16_t>(v));
  if (v >= INT32_MIN && v <= INT32_MAX) return rtl::Variant(static_cast<int32_t>(v));
  return rtl::Variant(v);
}

// The shape the database stores: digits and separators at fixed places.
bool HasDateShape(std::string_view s) {
  auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  auto at = [&](size_t i, char c) { return i < s.size() && s[i] == c; };
  if (s.size() < 10) return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!digit(i)) return false;
  if (!at(4, '-') || !at(7, '-')) return false;
  if (s.size() == 10) return true;
  if (s.size() < 19 || !at(10, ' ') || !at(13, ':') || !at(16, ':')) return false;
  for (size_t i : {11, 12, 14, 15, 17, 18})
    if (!digit(i)) return false;
  if (s.size() == 19) return true;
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

[[noreturn]] void BadValue(const rtl::Variant& v, std::string_view column) {
  throw rtl::EDatabaseError("El valor '" + v.DebugText() + "' no es válido para " + std::string(column));
}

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

// Where a converted value goes: a variant, or the row being built (a text copied once, from
// where the engine holds it).
struct VariantSink {
  rtl::Variant result;
  void Value(rtl::Variant v) { result = std::move(v); }
  void InPlace(std::string_view text) { result = rtl::Variant::FromText(text); }
};
struct RowSink {
  db::detail::TRowBuilder& row;
  void Value(const rtl::Variant& v) { row.Value(v); }
  void InPlace(std::string_view text) { row.Text(text); }
};

// Two digits at p, or -1.
int TwoDigits(const char* p) {
  const unsigned a = static_cast<unsigned char>(p[0]) - unsigned{'0'};
  const unsigned b = static_cast<unsigned char>(p[1]) - unsigned{'0'};
  return a > 9 || b > 9 ? -1 : static_cast<int>(a * 10 + b);
}

}  // namespace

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

bool TryDateTimeFromText(std::string_view text, rtl::TDateTime& out) {
  const size_t size = text.size();
  if (size != 10 && size != 19) return HasDateShape(text) && rtl::TryIsoToDateTime(std::string(text), out);
  // The shapes the database writes are read at their fixed places; a fraction goes the long way.
  const char* p = text.data();
  const int c = TwoDigits(p), y = TwoDigits(p + 2), m = TwoDigits(p + 5), d = TwoDigits(p + 8);
  if ((c | y | m | d) < 0 || p[4] != '-' || p[7] != '-') return false;
  int h = 0, n = 0, s = 0;
  if (size == 19) {
    h = TwoDigits(p + 11), n = TwoDigits(p + 14), s = TwoDigits(p + 17);
    if ((h | n | s) < 0 || p[10] != ' ' || p[13] != ':' || p[16] != ':') return false;
  }
  // The encoding checks the date and the time itself; a bad one is rare (a text written by hand).
  return rtl::TryEncodeDateTime(c * 100 + y, m, d, h, n, s, 0, out);
}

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
  if (v.kind == SqlValueKind::Null) return out.Value(rtl::Variant::Null());
  if constexpr (T == TFieldType::SmallInt || T == TFieldType::Integer) {
    int64_t n = 0;
    if (v.kind == SqlValueKind::Integer) return out.Value(IntegerVariant(v.integer, T));
    if (v.kind == SqlValueKind::Float && std::nearbyint(v.real) == v.real && std::fabs(v.real) < 9e15)
      return out.Value(IntegerVariant(static_cast<int64_t>(v.real), T));
    if (v.kind == SqlValueKind::Float) return out.Value(rtl::Variant(v.real));
    if (ParseInteger(v.text, n)) return out.Value(IntegerVariant(n, T));
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::Float) {
    double d = 0;
    if (v.kind == SqlValueKind::Integer) return out.Value(rtl::Variant(static_cast<double>(v.integer)));
    if (v.kind == SqlValueKind::Float) return out.Value(rtl::Variant(v.real));
    if (ParseReal(v.text, d)) return out.Value(rtl::Variant(d));
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::DateTime) {
    rtl::TDateTime d;
    if (v.kind == SqlValueKind::Integer) return out.Value(rtl::Variant(rtl::TDateTime(static_cast<double>(v.integer))));
    if (v.kind == SqlValueKind::Float) return out.Value(rtl::Variant(rtl::TDateTime(v.real)));
    if (TryDateTimeFromText(v.text, d)) return out.Value(rtl::Variant(d));
    return out.InPlace(v.text);
  } else if constexpr (T == TFieldType::Boolean) {
    if (v.kind == SqlValueKind::Integer) return out.Value(rtl::Variant(v.integer != 0));
    if (v.kind == SqlValueKind::Float) return out.Value(rtl::Variant(v.real != 0));
    return out.InPlace(v.text);
  } else {  // texts, blobs and values of no known type
    if (v.kind == SqlValueKind::Integer) {
      if (T == TFieldType::Unknown) return out.Value(IntegerVariant(v.integer, TFieldType::Integer));
      return out.Value(rtl::Variant(std::to_string(v.integer)));
    }
    if (v.kind == SqlValueKind::Float) {
      if (T == TFieldType::Unknown) return out.Value(rtl::Variant(v.real));
      return out.Value(rtl::Variant(rtl::FloatToStr(v.real)));
    }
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
  return std::move(sink.result);
}

}  // namespace

ColumnReader ReaderFor(const ColumnType& type) {
  switch (type.type) {
    case TFieldType::SmallInt: return &ReadAs<TFieldType::SmallInt>;
    case TFieldType::Integer: return &ReadAs<TFieldType::Integer>;
    case TFieldType::Float: return &ReadAs<TFieldType::Float>;
    case TFieldType::DateTime: return &ReadAs<TFieldType::DateTime>;
    case TFieldType::Boolean: return &ReadAs<TFieldType::Boolean>;
    case TFieldType::FixedChar: return &ReadAs<TFieldType::FixedChar>;
    case TFieldType::String: return &ReadAs<TFieldType::String>;
    case TFieldType::Blob: return &ReadAs<TFieldType::Blob>;
    case TFieldType::Unknown: break;
  }
  return &ReadAs<TFieldType::Unknown>;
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
  return ToVariant(SqlValueView{v.kind, v.integer, v.real, v.text}, type);
}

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
      std::string text = v.Type() == rtl::VarType::DateTime ? DateTimeText(v.AsDateTime()) : v.AsString();
      if (type.type == TFieldType::FixedChar) text = rtl::TrimRight(text);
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

void TypeGuess::See(const SqlValue& v) {
  if (v.kind == SqlValueKind::Null) return;
  any_ = true;
  rtl::TDateTime d;
  switch (v.kind) {
    case SqlValueKind::Integer:
      allDate_ = false;
      if (v.integer < INT32_MIN || v.integer > INT32_MAX) allInteger_ = false;
      break;
    case SqlValueKind::Float:
      allDate_ = false;
      allInteger_ = false;
      break;
    case SqlValueKind::Text:
      allInteger_ = allNumber_ = false;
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
  if (!any_) return {TFieldType::String, kUnsizedTextWidth};
  if (anyBlob_) return {TFieldType::Blob, 0};
  if (allInteger_) return {TFieldType::Integer, 0};
  if (allNumber_) return {TFieldType::Float, 0};
  if (allDate_) return {TFieldType::DateTime, 0};
  return {TFieldType::String, static_cast<int>(std::max<size_t>(longest_, kUnsizedTextWidth))};
}

}  // namespace srv
