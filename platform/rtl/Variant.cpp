/*
 * Implements a value that carries a type tag and converts itself on request. The tag decides which
 * member holds the value: whole numbers use i_, floating-point numbers and dates share f_, and
 * array items sit behind a shared pointer. The As methods switch on the tag and raise
 * EVariantError when there is no conversion; Null and arrays raise in each of them, while Empty
 * reads as false, zero or empty text. Writable indexing gives the array its own copy of the items
 * first if they are shared, so the other holders do not see the change.
 */
#include "rtl/Variant.h"

#include <cmath>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace rtl {

namespace {

const char* TypeName(VarType t) {
  switch (t) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Boolean: return "Boolean";
    case VarType::SmallInt: return "Smallint";
    case VarType::Integer: return "Integer";
    case VarType::Double: return "Double";
    case VarType::Extended: return "Extended";
    case VarType::String: return "String";
    case VarType::DateTime: return "Date";
    case VarType::Array: return "Array Variant";
  }
  return "Unknown";
}

[[noreturn]] void RaiseConvert(VarType from, const char* to) {
  throw EVariantError(std::string("Could not convert variant of type (") + TypeName(from) + ") into type (" +
                      to + ")");
}

[[noreturn]] void RaiseNotArray() { throw EVariantError("Variant is not an array"); }

// Round half to even, independent of the floating-point rounding mode.
long double RoundBankers(long double x) {
  // floor makes the difference lie from 0 up to 1 for negative numbers too. On a tie the even
  // neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is odd, so it gives -2.
  const long double fl = std::floor(x);
  const long double diff = x - fl;
  if (diff > 0.5L) return fl + 1;
  if (diff < 0.5L) return fl;
  return std::fmod(fl, 2.0L) == 0 ? fl : fl + 1;
}

// Dates belong here because their day number is kept in f_.
bool IsFloatKind(VarType t) { return t == VarType::Double || t == VarType::Extended || t == VarType::DateTime; }
bool IsIntKind(VarType t) { return t == VarType::SmallInt || t == VarType::Integer; }

}  // namespace

Variant::Variant(bool v) : type_(VarType::Boolean), b_(v) {}
Variant::Variant(int16_t v) : type_(VarType::SmallInt), i_(v) {}
Variant::Variant(int32_t v) : type_(VarType::Integer), i_(v) {}
Variant::Variant(int64_t v) {
  // Values outside 32 bits are stored as Double, so 3000000000 is no Integer variant, and beyond
  // 2^53 the low digits may be rounded.
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
    type_ = VarType::Integer;
    i_ = v;
  } else {
    type_ = VarType::Double;
    f_ = static_cast<double>(v);
  }
}
Variant::Variant(double v) : type_(VarType::Double), f_(v) {}
Variant::Variant(long double v) : type_(VarType::Extended), f_(v) {}
// A null pointer becomes empty text, since std::string must not be built from null.
Variant::Variant(const char* v) : type_(VarType::String), s_(v ? v : "") {}
Variant::Variant(std::string v) : type_(VarType::String), s_(std::move(v)) {}
Variant::Variant(TDateTime v) : type_(VarType::DateTime), f_(v.value) {}

Variant Variant::Null() {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}

Variant Variant::Array(int low, int high) {
  // high may be one below low, which makes an array without items; bounds 1 and 3 make three.
  if (high < low - 1) throw EVariantError("Invalid variant array bounds");
  Variant v;
  v.type_ = VarType::Array;
  v.low_ = low;
  v.items_ = std::make_shared<std::vector<Variant>>(static_cast<size_t>(high - low + 1));
  return v;
}

Variant Variant::ArrayOf(std::vector<Variant> items) {
  Variant v;
  v.type_ = VarType::Array;
  v.items_ = std::make_shared<std::vector<Variant>>(std::move(items));
  return v;
}

// Goes by the tag alone: dates, booleans and text holding a number do not count.
bool Variant::IsNumeric() const { return IsIntKind(type_) || type_ == VarType::Double || type_ == VarType::Extended; }

bool Variant::AsBoolean() const {
  switch (type_) {
    case VarType::Empty: return false;
    case VarType::Boolean: return b_;
    case VarType::SmallInt:
    case VarType::Integer: return i_ != 0;
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return f_ != 0;
    case VarType::String: {
      // The words are tried before the number, in any case. Text such as 0 is then false and 2 is
      // true; text that is neither raises.
      if (SameText(s_, "True")) return true;
      if (SameText(s_, "False")) return false;
      double d;
      if (TryStrToFloat(s_, d)) return d != 0;
      break;
    }
    default: break;
  }
  RaiseConvert(type_, "Boolean");
}

int64_t Variant::AsInt64() const {
  constexpr long double kMin = static_cast<long double>(std::numeric_limits<int64_t>::min());
  constexpr long double kMax = static_cast<long double>(std::numeric_limits<int64_t>::max());
  long double x = 0;
  switch (type_) {
    case VarType::Empty: return 0;
    // True converts to -1, not 1; AsExtended and AsDateTime keep to the same value.
    case VarType::Boolean: return b_ ? -1 : 0;
    case VarType::SmallInt:
    case VarType::Integer: return i_;
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: x = f_; break;
    case VarType::String: {
      int i;
      // Text that fits an int is taken exactly; larger or fractional text goes through double and
      // is rounded like the floating-point kinds.
      if (TryStrToInt(s_, i)) return i;
      double d;
      if (!TryStrToFloat(s_, d)) RaiseConvert(type_, "Int64");
      x = d;
      break;
    }
    default: RaiseConvert(type_, "Int64");
  }
  // NaN must be stopped here, because it would pass both range comparisons below.
  if (!std::isfinite(x)) RaiseConvert(type_, "Int64");
  x = RoundBankers(x);
  // The upper test uses >= because kMax rounds up to 2^63 where long double is no wider than
  // double, and that value does not fit int64_t.
  if (x < kMin || x >= kMax) RaiseConvert(type_, "Int64");
  return static_cast<int64_t>(x);
}

int32_t Variant::AsInteger() const {
  int64_t v = 0;
  try {
    v = AsInt64();
  } catch (const EVariantError&) {
    // Raised anew so that the message names Integer instead of Int64 as the target.
    RaiseConvert(type_, "Integer");
  }
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    RaiseConvert(type_, "Integer");
  return static_cast<int32_t>(v);
}

long double Variant::AsExtended() const {
  switch (type_) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return b_ ? -1 : 0;
    case VarType::SmallInt:
    case VarType::Integer: return static_cast<long double>(i_);
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return f_;
    case VarType::String: {
      double d;
      // Text is parsed as double, so the result has no more than double precision.
      if (TryStrToFloat(s_, d)) return d;
      break;
    }
    default: break;
  }
  RaiseConvert(type_, "Extended");
}

double Variant::AsFloat() const {
  if (type_ == VarType::String) {
    double d;
    if (TryStrToFloat(s_, d)) return d;
  } else if (type_ != VarType::Null && type_ != VarType::Array) {
    return static_cast<double>(AsExtended());
  }
  RaiseConvert(type_, "Double");
}

std::string Variant::AsString() const {
  switch (type_) {
    case VarType::Empty: return {};
    case VarType::Boolean: return b_ ? "True" : "False";
    case VarType::SmallInt:
    case VarType::Integer: return IntToStr(i_);
    // The cast picks the double overload. As long double, where that type is wider, 0.1 would show
    // the extra digits of its binary value.
    case VarType::Double: return FloatToStr(static_cast<double>(f_));
    case VarType::Extended: return FloatToStr(f_);
    case VarType::String: return s_;
    case VarType::DateTime: {
      const TDateTime d(static_cast<double>(f_));
      // A value without a time part is written as a date alone, so midnight does not appear in the
      // text.
      return TimeOf(d).value == 0 ? DateToStr(d) : DateTimeToStr(d);
    }
    default: break;
  }
  RaiseConvert(type_, "String");
}

// Numbers are taken as day numbers: 1.5 is noon on 31 December 1899. Text must parse as a date,
// optionally with a time; a plain number in text is not tried as a day number.
TDateTime Variant::AsDateTime() const {
  switch (type_) {
    case VarType::Empty: return TDateTime(0);
    case VarType::Boolean: return TDateTime(b_ ? -1 : 0);
    case VarType::SmallInt:
    case VarType::Integer: return TDateTime(static_cast<double>(i_));
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return TDateTime(static_cast<double>(f_));
    case VarType::String: {
      TDateTime d;
      if (TryStrToDateTime(s_, d)) return d;
      break;
    }
    default: break;
  }
  RaiseConvert(type_, "Date");
}

int Variant::LowBound() const {
  if (!IsArray()) RaiseNotArray();
  return low_;
}

int Variant::HighBound() const {
  if (!IsArray()) RaiseNotArray();
  // An array without items reports one below its low bound, so a loop from low to high does not
  // run.
  return low_ + static_cast<int>(items_->size()) - 1;
}

const Variant& Variant::operator[](int index) const {
  if (!IsArray()) RaiseNotArray();
  // Widened before subtracting, so that extreme indexes cannot overflow int.
  const long long k = static_cast<long long>(index) - low_;
  if (k < 0 || k >= static_cast<long long>(items_->size()))
    throw EVariantError("Variant or safe array index out of bounds");
  return (*items_)[static_cast<size_t>(k)];
}

Variant& Variant::operator[](int index) {
  // The cast selects the const overload; without it this method would call itself forever.
  // Checking before Detach means a bad index raises without copying the items.
  static_cast<const Variant&>(*this)[index];  // checks
  Detach();
  return (*items_)[static_cast<size_t>(index - low_)];
}

void Variant::Detach() {
  if (items_ && items_.use_count() > 1) items_ = std::make_shared<std::vector<Variant>>(*items_);
}

bool operator==(const Variant& a, const Variant& b) {
  const VarType ta = a.type_, tb = b.type_;
  // Empty equals only Empty and Null equals only Null.
  if (ta == VarType::Empty || tb == VarType::Empty || ta == VarType::Null || tb == VarType::Null)
    return ta == tb;
  if (ta == VarType::Array || tb == VarType::Array) {
    // The low bound counts too: equal items starting at 0 and at 1 make different arrays.
    if (ta != tb || a.low_ != b.low_ || a.items_->size() != b.items_->size()) return false;
    for (size_t i = 0; i < a.items_->size(); ++i)
      if ((*a.items_)[i] != (*b.items_)[i]) return false;
    return true;
  }
  // No conversion takes place between text and other kinds, so the text 1 is not equal to the
  // number 1.
  if (ta == VarType::String || tb == VarType::String) return ta == tb && a.s_ == b.s_;
  if (ta == VarType::Boolean || tb == VarType::Boolean) return ta == tb && a.b_ == b.b_;
  if (IsIntKind(ta) && IsIntKind(tb)) return a.i_ == b.i_;
  // What remains is a number or date on each side, with at least one kept in f_; Integer 2 equals
  // Double 2.0 and also the date with day number 2.
  const long double x = IsFloatKind(ta) ? a.f_ : static_cast<long double>(a.i_);
  const long double y = IsFloatKind(tb) ? b.f_ : static_cast<long double>(b.i_);
  return x == y;
}

// Gives names to Empty and Null and writes arrays item by item, calling itself for nested ones, as
// in [1, Null]; AsString would return nothing for Empty and raise for the other two.
std::string Variant::DebugText() const {
  switch (type_) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Array: {
      std::string out = "[";
      for (size_t i = 0; i < items_->size(); ++i) {
        if (i) out += ", ";
        out += (*items_)[i].DebugText();
      }
      return out + "]";
    }
    default: return AsString();
  }
}

}  // namespace rtl
