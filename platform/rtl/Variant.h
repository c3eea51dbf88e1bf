#pragma once
#include <cstdint>
#include <memory>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "DateTime.h"

namespace rtl {

enum class VarType { Empty, Null, Boolean, SmallInt, Integer, Double, Extended, String, DateTime, Array };

// A value of one of the runtime's variant types. Null and Empty are distinct from 0 and "";
// conversions that cannot be made raise EVariantError.
class Variant {
 public:
  Variant() = default;  // Empty (unassigned)
  Variant(bool v);
  Variant(int16_t v);
  Variant(int32_t v);
  Variant(int64_t v);  // kept as Integer when it fits, else as Double
  Variant(double v);
  Variant(long double v);
  Variant(const char* v);
  Variant(std::string v);
  Variant(TDateTime v);
  // Any other integer type (long long, unsigned, ...) as Variant(int64_t); a char as one-letter text.
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int16_t> &&
             !std::is_same_v<T, int32_t> && !std::is_same_v<T, int64_t>)
  Variant(T v) {
    if constexpr (std::is_same_v<T, char>) {
      *this = Variant(std::string(1, v));
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
      *this = v > static_cast<T>(std::numeric_limits<int64_t>::max()) ? Variant(static_cast<double>(v))
                                                                      : Variant(static_cast<int64_t>(v));
    } else {
      *this = Variant(static_cast<int64_t>(v));
    }
  }

  static Variant Null();
  // An array with bounds low..high of Empty elements; an empty array is 0..-1.
  static Variant Array(int low, int high);
  static Variant ArrayOf(std::vector<Variant> items);  // bounds 0..n-1

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null; }
  bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
  bool IsArray() const { return type_ == VarType::Array; }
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
  VarType type_ = VarType::Empty;
  bool b_ = false;
  int64_t i_ = 0;
  long double f_ = 0;  // Double, Extended and DateTime
  std::string s_;
  int low_ = 0;
  std::shared_ptr<std::vector<Variant>> items_;  // copied on write
  void Detach();
};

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
