/*
 * Implements shared payloads, conversions, array access and equality for the variant. The type
 * byte decides how the raw bytes are read, so conversions look at it first and raise EVariantError
 * for a type they cannot convert. AsInteger narrows the result of AsInt64, and AsFloat goes
 * through AsExtended except for texts. Copies of a long text or an array share one block through a
 * shared_ptr, and the writing index operator first gives its value a block of its own.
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
  // The argument must be finite; AsInt64 rules out NaN and infinities before calling.
  const long double fl = std::floor(x);
  const long double diff = x - fl;
  if (diff > 0.5L) return fl + 1;
  if (diff < 0.5L) return fl;
  // On a tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3, gives
  // -2.
  return std::fmod(fl, 2.0L) == 0 ? fl : fl + 1;
}

// DateTime belongs here because its value is stored as a double, which lets operator== compare
// dates with numbers.
bool IsFloatKind(VarType t) { return t == VarType::Double || t == VarType::Extended || t == VarType::DateTime; }
bool IsIntKind(VarType t) { return t == VarType::SmallInt || t == VarType::Integer; }

}  // namespace

Variant::Variant(int64_t v) : Variant() {
  // Values outside the 32-bit range become a Double, which holds every integer only up to 2^53:
  // 9007199254740993 is kept as 9007199254740992.
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
    SetType(VarType::Integer);
    Put(v);
  } else {
    SetType(VarType::Double);
    Put(static_cast<double>(v));
  }
}
Variant::Variant(long double v) : Variant(VarType::Extended) { Put(v); }
// A null pointer gives an empty String, not a Null.
Variant::Variant(const char* v) : Variant(VarType::String) { SetText(v ? std::string_view(v) : std::string_view(), nullptr); }
// v is passed both as the text and as its owner, so a long text is moved into the shared block
// instead of copied.
Variant::Variant(std::string v) : Variant(VarType::String) { SetText(v, &v); }

// text may be a view of *owned, so it is not used once owned is given. The raw bytes must hold no
// live pointer at this point, because placement new does not release one.
void Variant::ShareText(std::string_view text, std::string* owned) {
  new (raw_) Text(owned ? std::make_shared<const std::string>(std::move(*owned))
                        : std::make_shared<const std::string>(text));
  // This mark makes HoldsPointer() true, so that copying and destruction treat the bytes as a
  // shared pointer.
  raw_[kSizeAt] = kLongText;
}

// The copy constructor has already copied the bytes, but a copied pointer holds no reference of
// its own. Constructing over it takes one; otherwise the block would be released once too often.
void Variant::SharePayload(const Variant& other) {
  if (other.IsArray())
    new (raw_) Items(other.ItemsPtr());
  else
    new (raw_) Text(other.TextPtr());
}

// Moves the reference across and ends the life of the source pointer. The move constructor then
// marks other Empty, so its destructor does not release the pointer again.
void Variant::TakePayload(Variant& other) noexcept {
  if (other.IsArray()) {
    new (raw_) Items(std::move(other.ItemsPtr()));
    other.ItemsPtr().~Items();
  } else {
    new (raw_) Text(std::move(other.TextPtr()));
    other.TextPtr().~Text();
  }
}

void Variant::ReleasePayload() noexcept {
  if (IsArray())
    ItemsPtr().~Items();
  else
    TextPtr().~Text();
  // Comes last, because the type byte selects which destructor runs above.
  SetType(VarType::Empty);
}

long double Variant::FloatValue() const {
  return Type() == VarType::Extended ? Get<long double>() : static_cast<long double>(Get<double>());
}

void Variant::RaiseNotText() const { RaiseConvert(Type(), "String"); }




Variant Variant::Array(int low, int high) {
  // A high one below low is allowed and means no elements: Array(1, 0) has LowBound 1 and
  // HighBound 0.
  if (high < low - 1) throw EVariantError("Invalid variant array bounds");
  Variant v = ArrayOf(std::vector<Variant>(static_cast<size_t>(high - low + 1)));
  // Overwrites the low bound 0 that ArrayOf stored; the bound lies behind the shared pointer in
  // the raw bytes.
  std::memcpy(v.raw_ + kLowAt, &low, sizeof low);
  return v;
}

Variant Variant::ArrayOf(std::vector<Variant> items) {
  Variant v(VarType::Array);
  new (v.raw_) Items(std::make_shared<std::vector<Variant>>(std::move(items)));
  const int low = 0;
  std::memcpy(v.raw_ + kLowAt, &low, sizeof low);
  return v;
}

bool Variant::IsNumeric() const {
  const VarType t = Type();
  return IsIntKind(t) || t == VarType::Double || t == VarType::Extended;
}

bool Variant::AsBoolean() const {
  switch (Type()) {
    case VarType::Empty: return false;
    case VarType::Boolean: return BoolValue();
    case VarType::SmallInt:
    case VarType::Integer: return IntValue() != 0;
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return FloatValue() != 0;
    case VarType::String: {
      if (SameText(TextView(), "True")) return true;
      if (SameText(TextView(), "False")) return false;
      double d;
      // Numeric text counts as well: "0" is false and "2" is true, while other words raise.
      if (TryStrToFloat(std::string(TextView()), d)) return d != 0;
      break;
    }
    default: break;
  }
  RaiseConvert(Type(), "Boolean");
}

int64_t Variant::AsInt64() const {
  constexpr long double kMin = static_cast<long double>(std::numeric_limits<int64_t>::min());
  constexpr long double kMax = static_cast<long double>(std::numeric_limits<int64_t>::max());
  long double x = 0;
  switch (Type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return BoolValue() ? -1 : 0;
    case VarType::SmallInt:
    case VarType::Integer: return IntValue();
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: x = FloatValue(); break;
    case VarType::String: {
      int i;
      // Whole numbers in int range end here. Other numeric text goes through double and the
      // rounding below, so "3000000000" is accepted and "2.5" gives 2.
      if (TryStrToInt(std::string(TextView()), i)) return i;
      double d;
      if (!TryStrToFloat(std::string(TextView()), d)) RaiseConvert(Type(), "Int64");
      x = d;
      break;
    }
    default: RaiseConvert(Type(), "Int64");
  }
  if (!std::isfinite(x)) RaiseConvert(Type(), "Int64");
  x = RoundBankers(x);
  // The upper bound is exclusive because kMax rounds up to 2^63 where long double is no wider than
  // double, and casting that value to int64_t is undefined.
  if (x < kMin || x >= kMax) RaiseConvert(Type(), "Int64");
  return static_cast<int64_t>(x);
}

int32_t Variant::AsInteger() const {
  int64_t v = 0;
  try {
    v = AsInt64();
  } catch (const EVariantError&) {
    // Raised anew so that the message names Integer, the type asked for, instead of Int64.
    RaiseConvert(Type(), "Integer");
  }
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    RaiseConvert(Type(), "Integer");
  return static_cast<int32_t>(v);
}

long double Variant::AsExtended() const {
  switch (Type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return BoolValue() ? -1 : 0;
    case VarType::SmallInt:
    case VarType::Integer: return static_cast<long double>(IntValue());
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return FloatValue();
    case VarType::String: {
      double d;
      // Text is parsed as a double, so the wider result carries no more than double precision.
      if (TryStrToFloat(std::string(TextView()), d)) return d;
      break;
    }
    default: break;
  }
  RaiseConvert(Type(), "Extended");
}

double Variant::AsFloat() const {
  // Texts are parsed here so that a failure names Double in the message; Null and arrays go
  // straight to the same raise.
  if (Type() == VarType::String) {
    double d;
    if (TryStrToFloat(std::string(TextView()), d)) return d;
  } else if (Type() != VarType::Null && Type() != VarType::Array) {
    return static_cast<double>(AsExtended());
  }
  RaiseConvert(Type(), "Double");
}

std::string Variant::AsString() const {
  switch (Type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return BoolValue() ? "True" : "False";
    case VarType::SmallInt:
    case VarType::Integer: return IntToStr(IntValue());
    case VarType::Double: return FloatToStr(static_cast<double>(FloatValue()));
    case VarType::Extended: return FloatToStr(FloatValue());
    case VarType::String: return std::string(TextView());
    case VarType::DateTime: {
      const TDateTime d(static_cast<double>(FloatValue()));
      // A value without a time part is written as a date alone.
      return TimeOf(d).value == 0 ? DateToStr(d) : DateTimeToStr(d);
    }
    default: break;
  }
  RaiseConvert(Type(), "String");
}

TDateTime Variant::AsDateTime() const {
  switch (Type()) {
    case VarType::Empty: return TDateTime(0);
    case VarType::Boolean: return TDateTime(BoolValue() ? -1 : 0);
    case VarType::SmallInt:
    case VarType::Integer: return TDateTime(static_cast<double>(IntValue()));
    case VarType::Double:
    case VarType::Extended:
    case VarType::DateTime: return TDateTime(static_cast<double>(FloatValue()));
    case VarType::String: {
      TDateTime d;
      if (TryStrToDateTime(std::string(TextView()), d)) return d;
      break;
    }
    default: break;
  }
  RaiseConvert(Type(), "Date");
}

int Variant::LowBound() const {
  if (!IsArray()) RaiseNotArray();
  return Low();
}

int Variant::HighBound() const {
  if (!IsArray()) RaiseNotArray();
  return Low() + static_cast<int>(ItemsPtr()->size()) - 1;
}

const Variant& Variant::operator[](int index) const {
  if (!IsArray()) RaiseNotArray();
  // Subtracted in 64 bits, since an extreme index and a low bound of opposite sign could overflow
  // int.
  const long long k = static_cast<long long>(index) - Low();
  if (k < 0 || k >= static_cast<long long>(ItemsPtr()->size()))
    throw EVariantError("Variant or safe array index out of bounds");
  return (*ItemsPtr())[static_cast<size_t>(k)];
}

// Use the returned reference at once: if this Variant is copied later, both share the block again
// and a write through the old reference would reach both.
Variant& Variant::operator[](int index) {
  static_cast<const Variant&>(*this)[index];  // checks
  Detach();
  return (*ItemsPtr())[static_cast<size_t>(index - Low())];
}

void Variant::Detach() {
  // Copies one level only. Nested arrays stay shared until they are indexed for writing
  // themselves.
  if (ItemsPtr() && ItemsPtr().use_count() > 1) ItemsPtr() = std::make_shared<std::vector<Variant>>(*ItemsPtr());
}

bool operator==(const Variant& a, const Variant& b) {
  const VarType ta = a.Type(), tb = b.Type();
  if (ta == VarType::Empty || tb == VarType::Empty || ta == VarType::Null || tb == VarType::Null)
    return ta == tb;
  if (ta == VarType::Array || tb == VarType::Array) {
    // Bounds count as well as contents, so an array 0..2 differs from an array 1..3 with the same
    // elements.
    if (ta != tb || a.Low() != b.Low() || a.ItemsPtr()->size() != b.ItemsPtr()->size()) return false;
    for (size_t i = 0; i < a.ItemsPtr()->size(); ++i)
      if ((*a.ItemsPtr())[i] != (*b.ItemsPtr())[i]) return false;
    return true;
  }
  if (ta == VarType::String || tb == VarType::String) return ta == tb && a.TextView() == b.TextView();
  // True does not equal -1, although it converts to that number.
  if (ta == VarType::Boolean || tb == VarType::Boolean) return ta == tb && a.BoolValue() == b.BoolValue();
  if (IsIntKind(ta) && IsIntKind(tb)) return a.IntValue() == b.IntValue();
  // Mixed numeric types meet in long double, so Integer 3 equals Double 3.0 and a DateTime of
  // value 3.
  const long double x = IsFloatKind(ta) ? a.FloatValue() : static_cast<long double>(a.IntValue());
  const long double y = IsFloatKind(tb) ? b.FloatValue() : static_cast<long double>(b.IntValue());
  return x == y;
}

std::string Variant::DebugText() const {
  switch (Type()) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    // Arrays are written element by element, as AsString would raise for them; nested ones
    // recurse, giving text such as "[1, Null, [2]]".
    case VarType::Array: {
      std::string out = "[";
      for (size_t i = 0; i < ItemsPtr()->size(); ++i) {
        if (i) out += ", ";
        out += (*ItemsPtr())[i].DebugText();
      }
      return out + "]";
    }
    default: return AsString();
  }
}

}  // namespace rtl
