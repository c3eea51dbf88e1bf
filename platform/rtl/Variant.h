#pragma once
#include <cstdint>
#include <memory>
#include <string>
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

  // Conversions with the runtime's rules. Empty converts to 0 / "" / false; Null raises
  // (except AsString on Null raises too: callers that want "" test IsNull first).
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

  // Value equality: numbers across numeric types, texts exactly, Null only equals Null.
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
// Null becomes def (the module's explicit "null reads as ..." places).
inline std::string VarToStr(const Variant& v) { return v.IsEmptyOrNull() ? std::string() : v.AsString(); }

}  // namespace rtl
