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

// A text handed over as the engine holds it.
void InPlace(std::string_view text, db::detail::TRowValue& out) { out.text = text; }
void Value(rtl::Variant v, db::detail::TRowValue& out) {
  out.value = std::move(v);
  out.text.reset();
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
  auto digits = [&](size_t at, size_t width, int& v) {
    v = 0;
    for (size_t i = at; i < at + width; ++i) {
      const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
      if (d > 9) return false;
      v = v * 10 + static_cast<int>(d);
    }
    return true;
  };
  int y, m, d, h = 0, n = 0, s = 0;
  if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, m) || text[7] != '-' || !digits(8, 2, d)) return false;
  if (size == 19 && (text[10] != ' ' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, n) ||
                     text[16] != ':' || !digits(17, 2, s)))
    return false;
  // The encoding checks the date and the time itself; a bad one is rare (a text written by hand).
  try {
    out = rtl::EncodeDateTime(y, m, d, h, n, s, 0);
  } catch (const rtl::EConvertError&) {
    return false;
  }
  return true;
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void ToRowValue(const SqlValueView& v, const ColumnType& type, db::detail::TRowValue& out) {
  if (v.kind == SqlValueKind::Null) return Value(rtl::Variant::Null(), out);
  switch (type.type) {
    case TFieldType::SmallInt:
    case TFieldType::Integer: {
      int64_t n = 0;
      if (v.kind == SqlValueKind::Integer) return Value(IntegerVariant(v.integer, type.type), out);
      if (v.kind == SqlValueKind::Float && std::nearbyint(v.real) == v.real && std::fabs(v.real) < 9e15)
        return Value(IntegerVariant(static_cast<int64_t>(v.real), type.type), out);
      if (v.kind == SqlValueKind::Float) return Value(rtl::Variant(v.real), out);
      if (ParseInteger(v.text, n)) return Value(IntegerVariant(n, type.type), out);
      return InPlace(v.text, out);
    }
    case TFieldType::Float: {
      double d = 0;
      if (v.kind == SqlValueKind::Integer) return Value(rtl::Variant(static_cast<double>(v.integer)), out);
      if (v.kind == SqlValueKind::Float) return Value(rtl::Variant(v.real), out);
      if (ParseReal(v.text, d)) return Value(rtl::Variant(d), out);
      return InPlace(v.text, out);
    }
    case TFieldType::DateTime: {
      rtl::TDateTime d;
      if (v.kind == SqlValueKind::Integer) return Value(rtl::Variant(rtl::TDateTime(static_cast<double>(v.integer))), out);
      if (v.kind == SqlValueKind::Float) return Value(rtl::Variant(rtl::TDateTime(v.real)), out);
      if (TryDateTimeFromText(v.text, d)) return Value(rtl::Variant(d), out);
      return InPlace(v.text, out);
    }
    case TFieldType::Boolean:
      if (v.kind == SqlValueKind::Integer) return Value(rtl::Variant(v.integer != 0), out);
      if (v.kind == SqlValueKind::Float) return Value(rtl::Variant(v.real != 0), out);
      return InPlace(v.text, out);
    case TFieldType::FixedChar:
    case TFieldType::String:
    case TFieldType::Blob:
    case TFieldType::Unknown: {
      if (v.kind == SqlValueKind::Integer) {
        if (type.type == TFieldType::Unknown) return Value(IntegerVariant(v.integer, TFieldType::Integer), out);
        return Value(rtl::Variant(std::to_string(v.integer)), out);
      }
      if (v.kind == SqlValueKind::Float) {
        if (type.type == TFieldType::Unknown) return Value(rtl::Variant(v.real), out);
        return Value(rtl::Variant(rtl::FloatToStr(v.real)), out);
      }
      return InPlace(type.type == TFieldType::FixedChar ? rtl::TrimRightView(v.text) : v.text, out);
    }
  }
  return InPlace(v.text, out);
}

rtl::Variant ToVariant(const SqlValueView& v, const ColumnType& type) {
  db::detail::TRowValue r;
  ToRowValue(v, type, r);
  return r.text ? rtl::Variant::FromText(*r.text) : std::move(r.value);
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
