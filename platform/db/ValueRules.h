#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "db/FieldType.h"
#include "rtl/Variant.h"

// Internal to the dataset layer: how values are converted to a field's type and compared.
namespace db::detail {

// What a write needs to know about its field.
struct FieldShape {
  TFieldType type = TFieldType::String;
  int size = 0;                   // characters for strings; 0 = no limit
  std::string_view name;          // for messages; the field's own text, alive while it is
};

inline bool IsStringType(TFieldType t) {
  return t == TFieldType::String || t == TFieldType::FixedChar || t == TFieldType::Blob;
}
bool IsNumericType(TFieldType t);

// Trailing blanks (spaces only) removed: fixed-width text is kept without its padding.
std::string TrimBlanksRight(std::string s);
// At most n UTF-8 characters (not bytes).
std::string CutToChars(std::string s, int n);
// Case folding for comparisons: a-z and the accented letters of Latin-1 (UTF-8), so "Ñ" meets "ñ".
std::string FoldCase(std::string_view s);

// The value a write stores: converted to the field's type, strings cut to size and without
// trailing blanks when fixed, empty text as Null. Raises EConvertError for text that is no
// value of the type and EDatabaseError for a number out of the type's range.
rtl::Variant ToFieldValue(const FieldShape& f, const rtl::Variant& v);
rtl::Variant TextToFieldValue(const FieldShape& f, const std::string& text);
// A value as the server sent it, made the field's type (dates may come as ISO text).
rtl::Variant FetchedToFieldValue(TFieldType t, rtl::Variant v);
// The value already is what FetchedToFieldValue would make of it.
bool HoldsFieldValue(TFieldType t, const rtl::Variant& v);
// The same judged by the value's type alone: true for a value of that type, a fixed-width
// text aside, which must also not end in a blank.
inline bool HoldsFieldType(TFieldType t, rtl::VarType v) {
  using rtl::VarType;
  if (v == VarType::Null) return true;
  switch (t) {
    case TFieldType::SmallInt: return v == VarType::SmallInt;
    case TFieldType::Integer: return v == VarType::Integer;
    case TFieldType::Float: return v == VarType::Double;
    case TFieldType::DateTime: return v == VarType::DateTime;
    case TFieldType::Boolean: return v == VarType::Boolean;
    case TFieldType::String:
    case TFieldType::Blob:
    case TFieldType::FixedChar: return v == VarType::String;
    case TFieldType::Unknown: return v != VarType::Empty;
  }
  return false;
}

// Key match of Locate and Lookup: a Null on either side never matches.
bool KeyMatches(TFieldType t, const rtl::Variant& stored, const rtl::Variant& wanted,
                bool caseInsensitive, bool partial);
// The same exact match as one text a side, for an index: KeyMatches(t, stored, wanted, false, false)
// holds exactly when both keys exist and are equal. Nothing for a value that meets no row;
// StoredKey raises where KeyMatches would (a number column holding text that is no number).
std::optional<std::string> StoredKey(TFieldType t, const rtl::Variant& stored);
std::optional<std::string> WantedKey(TFieldType t, const rtl::Variant& wanted);
// Ordering for filters: <0, 0, >0, or nothing when either side is Null or the two cannot be compared.
std::optional<int> CompareForFilter(TFieldType t, const rtl::Variant& stored,
                                    const rtl::Variant& literal);

}  // namespace db::detail
