#pragma once
#include <cstdint>
#include <cstring>
#include <new>
#include <memory>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "DateTime.h"

namespace rtl {

enum class VarType : uint8_t { Empty, Null, Boolean, SmallInt, Integer, Double, Extended, String, DateTime, Array };

// A value of one of the runtime's variant types. Null and Empty are distinct from 0 and "";
// conversions that cannot be made raise EVariantError.
// 24 bytes: texts up to kSmallText bytes are kept in place; longer texts and arrays are shared
// behind a pointer (never changed in place, arrays copied on write). A value moved from is Empty.
class Variant {
 public:
  static constexpr size_t kSmallText = 22;

  Variant() noexcept { raw_[kTypeAt] = static_cast<uint8_t>(VarType::Empty); }
  // Numbers, dates and small texts copy as bytes; only a shared payload takes a call.
  Variant(const Variant& other) {
    std::memcpy(raw_, other.raw_, sizeof raw_);
    if (other.HoldsPointer()) SharePayload(other);
  }
  Variant(Variant&& other) noexcept {
    std::memcpy(raw_, other.raw_, sizeof raw_);
    if (other.HoldsPointer()) TakePayload(other);
    other.SetType(VarType::Empty);
  }
  Variant& operator=(const Variant& other) {
    if (this != &other) *this = Variant(other);
    return *this;
  }
  Variant& operator=(Variant&& other) noexcept {
    if (this != &other) {
      if (HoldsPointer()) ReleasePayload();
      new (this) Variant(std::move(other));
    }
    return *this;
  }
  ~Variant() {
    if (HoldsPointer()) ReleasePayload();
  }

  Variant(bool v) : Variant(VarType::Boolean) { Put(v); }
  Variant(int16_t v) : Variant(VarType::SmallInt) { Put(static_cast<int64_t>(v)); }
  Variant(int32_t v) : Variant(VarType::Integer) { Put(static_cast<int64_t>(v)); }
  Variant(int64_t v);  // kept as Integer when it fits, else as Double
  Variant(double v) : Variant(VarType::Double) { Put(v); }
  Variant(long double v);
  Variant(const char* v);
  Variant(std::string v);
  Variant(TDateTime v) : Variant(VarType::DateTime) { Put(v.value); }
  // Any other integer type (long long, unsigned, ...) as Variant(int64_t); a char as one-letter text.
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int16_t> &&
             !std::is_same_v<T, int32_t> && !std::is_same_v<T, int64_t>)
  Variant(T v) : Variant() {
    if constexpr (std::is_same_v<T, char>) {
      *this = Variant(std::string(1, v));
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
      *this = v > static_cast<T>(std::numeric_limits<int64_t>::max()) ? Variant(static_cast<double>(v))
                                                                      : Variant(static_cast<int64_t>(v));
    } else {
      *this = Variant(static_cast<int64_t>(v));
    }
  }

  static Variant Null() { return Variant(VarType::Null); }
  // A String of these bytes.
  static Variant FromText(std::string_view text) {
    Variant v(VarType::String);
    v.SetText(text, nullptr);
    return v;
  }
  // Empty, Null, Booleans, SmallInt, Integer, Double and DateTime are 8 bytes and their type,
  // for compact storage.
  static constexpr bool IsScalarType(VarType t) {
    return t <= VarType::Double || t == VarType::DateTime;
  }
  uint64_t ScalarBits() const { return Get<uint64_t>(); }  // IsScalarType(Type()) only
  static Variant FromScalarBits(VarType t, uint64_t bits) {
    Variant v(t);
    v.Put(bits);
    return v;
  }
  // An array with bounds low..high of Empty elements; an empty array is 0..-1.
  static Variant Array(int low, int high);
  static Variant ArrayOf(std::vector<Variant> items);  // bounds 0..n-1

  VarType Type() const { return static_cast<VarType>(raw_[kTypeAt]); }
  bool IsEmpty() const { return Type() == VarType::Empty; }
  bool IsNull() const { return Type() == VarType::Null; }
  bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
  bool IsArray() const { return Type() == VarType::Array; }
  bool IsNumeric() const;  // SmallInt, Integer, Double, Extended (Boolean not)

  // Conversions with the runtime's rules. Empty converts to 0 / "" / false; Null raises, AsString
  // included (callers that want "" test IsNull first or use VarToStr). Boolean True reads as -1 as a
  // number; texts read as numbers by StrToInt/StrToFloat and as Booleans by "True"/"False" or a number.
  bool AsBoolean() const;
  int32_t AsInteger() const;   // floats are rounded (banker's), texts parsed
  int64_t AsInt64() const;
  double AsFloat() const;
  long double AsExtended() const;
  std::string AsString() const;  // numbers in shortest text, dates by the short date format
  // The text of a String without a copy; valid while the value lives unchanged. Others raise.
  std::string_view TextView() const {
    if (Type() != VarType::String) RaiseNotText();
    if (raw_[kSizeAt] == kLongText) return *TextPtr();
    return std::string_view(reinterpret_cast<const char*>(raw_), raw_[kSizeAt]);
  }
  TDateTime AsDateTime() const;

  // Array access; raises EVariantError when not an array or out of bounds.
  int LowBound() const;
  int HighBound() const;
  Variant& operator[](int index);
  const Variant& operator[](int index) const;

  // Value equality: numbers and dates across numeric types by value, texts exactly, Booleans with
  // Booleans, arrays element by element; Empty only equals Empty, Null only equals Null.
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }
  // Text for traces and messages: "Null", "Empty", or AsString.
  std::string DebugText() const;

 private:
  using Text = std::shared_ptr<const std::string>;
  using Items = std::shared_ptr<std::vector<Variant>>;
  // Byte layout: payload from 0 (a number, a long double, a shared pointer, or the small text),
  // the small text's length (kLongText for a shared one) at kSizeAt, the type at kTypeAt.
  static constexpr size_t kSizeAt = 22, kTypeAt = 23, kLowAt = 16;
  static constexpr uint8_t kLongText = 0xFF;
  static_assert(sizeof(long double) <= kSizeAt && sizeof(Text) <= kLowAt && sizeof(Items) <= kLowAt);

  explicit Variant(VarType t) noexcept { raw_[kTypeAt] = static_cast<uint8_t>(t); }
  void SetType(VarType t) { raw_[kTypeAt] = static_cast<uint8_t>(t); }
  bool HoldsPointer() const {
    return IsArray() || (Type() == VarType::String && raw_[kSizeAt] == kLongText);
  }
  template <class T>
  T Get() const {
    T v;
    std::memcpy(&v, raw_, sizeof v);
    return v;
  }
  template <class T>
  void Put(T v) {
    std::memcpy(raw_, &v, sizeof v);
  }
  Text& TextPtr() { return *std::launder(reinterpret_cast<Text*>(raw_)); }
  const Text& TextPtr() const { return *std::launder(reinterpret_cast<const Text*>(raw_)); }
  Items& ItemsPtr() { return *std::launder(reinterpret_cast<Items*>(raw_)); }
  const Items& ItemsPtr() const { return *std::launder(reinterpret_cast<const Items*>(raw_)); }
  int Low() const {
    int v;
    std::memcpy(&v, raw_ + kLowAt, sizeof v);
    return v;
  }
  int64_t IntValue() const { return Get<int64_t>(); }
  bool BoolValue() const { return Get<bool>(); }
  long double FloatValue() const;  // Double, Extended, DateTime
  // A text that fits stays in place; a longer one is shared, taken over from `owned` when given.
  void SetText(std::string_view text, std::string* owned) {
    if (text.size() > kSmallText) return ShareText(text, owned);
    if (!text.empty()) std::memcpy(raw_, text.data(), text.size());
    raw_[kSizeAt] = static_cast<uint8_t>(text.size());
  }
  void ShareText(std::string_view text, std::string* owned);
  [[noreturn]] void RaiseNotText() const;
  // The shared pointer of a long text or an array, over bytes copied from other.
  void SharePayload(const Variant& other);
  void TakePayload(Variant& other) noexcept;
  void ReleasePayload() noexcept;
  void Detach();

  alignas(8) unsigned char raw_[24] = {};
};
static_assert(sizeof(Variant) == 24);

// Short names used by the module code.
inline Variant Null() { return Variant::Null(); }
inline Variant Unassigned() { return Variant(); }
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline bool VarIsArray(const Variant& v) { return v.IsArray(); }
inline Variant VarArrayOf(std::vector<Variant> items) { return Variant::ArrayOf(std::move(items)); }
// Null and Empty read as "" (the module's explicit "null reads as ..." places).
inline std::string VarToStr(const Variant& v) { return v.IsEmptyOrNull() ? std::string() : v.AsString(); }

}  // namespace rtl
