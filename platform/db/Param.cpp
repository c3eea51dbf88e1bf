/*
 * Keeps the parameters of an SQL text and hands out their values in the form their types ask for.
 * ParseSQL rebuilds the list from the names ScanParamNames finds, and the setters fill the
 * parameters. Value and type are held side by side and may differ until ToParamValue converts the
 * value. A typed setter fixes the type, whereas SetValue lets the type of an untyped parameter
 * follow the value.
 */
#include "db/Param.h"

#include <algorithm>

#include "db/ValueRules.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace db {
namespace {

using rtl::Variant;
using rtl::VarType;

TFieldType TypeOfValue(const Variant& v) {
  switch (v.Type()) {
    case VarType::SmallInt: return TFieldType::SmallInt;
    case VarType::Integer: return TFieldType::Integer;
    case VarType::Double:
    case VarType::Extended: return TFieldType::Float;
    case VarType::String: return TFieldType::String;
    case VarType::DateTime: return TFieldType::DateTime;
    case VarType::Boolean: return TFieldType::Boolean;
    default: return TFieldType::Unknown;
  }
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

TParam::TParam(std::string name, TFieldType type, TParamType paramType)
    : name_(std::move(name)), type_(type), untyped_(type == TFieldType::Unknown), paramType_(paramType) {}

// Setting Unknown makes the parameter untyped again, so later values choose its type.
void TParam::SetDataType(TFieldType type) {
  type_ = type;
  untyped_ = type == TFieldType::Unknown;
}

// untyped_ stays set here, so the type follows later values: an Integer and then a String leave it
// String, while Null keeps the type reached so far. A typed parameter keeps its type and stores
// the value unconverted.
void TParam::SetValue(const Variant& value) {
  value_ = value.IsEmpty() ? Variant::Null() : value;
  if (untyped_ && !value_.IsNull()) type_ = TypeOfValue(value_);
}

// Clears untyped_, as the other typed setters do, so a later SetValue no longer changes the type.
void TParam::SetAsSmallInt(int16_t v) {
  type_ = TFieldType::SmallInt;
  untyped_ = false;
  value_ = Variant(v);
}

void TParam::SetAsInteger(int32_t v) {
  type_ = TFieldType::Integer;
  untyped_ = false;
  value_ = Variant(v);
}

void TParam::SetAsFloat(double v) {
  type_ = TFieldType::Float;
  untyped_ = false;
  value_ = Variant(v);
}

void TParam::SetAsString(const std::string& v) {
  type_ = TFieldType::String;
  untyped_ = false;
  value_ = Variant(v);
}

void TParam::SetAsDateTime(rtl::TDateTime v) {
  type_ = TFieldType::DateTime;
  untyped_ = false;
  value_ = Variant(v);
}

void TParam::SetAsBoolean(bool v) {
  type_ = TFieldType::Boolean;
  untyped_ = false;
  value_ = Variant(v);
}

int16_t TParam::AsSmallInt() const { return IsNull() ? 0 : static_cast<int16_t>(value_.AsInteger()); }
int32_t TParam::AsInteger() const { return IsNull() ? 0 : value_.AsInteger(); }
double TParam::AsFloat() const { return IsNull() ? 0 : value_.AsFloat(); }
std::string TParam::AsString() const { return rtl::VarToStr(value_); }
rtl::TDateTime TParam::AsDateTime() const { return IsNull() ? rtl::TDateTime(0) : value_.AsDateTime(); }
bool TParam::AsBoolean() const { return IsNull() ? false : value_.AsBoolean(); }

// The name comes from spelling, not name_, and the type goes along even when the value is Null.
ParamValue TParam::ToParamValue(const std::string& spelling) const {
  ParamValue p;
  p.name = spelling;
  p.type = type_;
  if (IsNull()) {
    p.value = Variant::Null();
    return p;
  }
  switch (type_) {
    case TFieldType::SmallInt: p.value = Variant(static_cast<int16_t>(value_.AsInteger())); break;
    case TFieldType::Integer: p.value = Variant(value_.AsInteger()); break;
    case TFieldType::Float: p.value = Variant(value_.AsFloat()); break;
    case TFieldType::DateTime: p.value = Variant(value_.AsDateTime()); break;
    case TFieldType::Boolean: p.value = Variant(value_.AsBoolean()); break;
    case TFieldType::String:
    case TFieldType::FixedChar: p.value = Variant(detail::TrimBlanksRight(value_.AsString())); break;
    default:
      p.value = value_.Type() == VarType::String ? Variant(detail::TrimBlanksRight(value_.AsString())) : value_;
      break;
  }
  return p;
}

TParam* TParams::Items(int index) const {
  if (index < 0 || index >= Count())
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[index].get();
}

TParam* TParams::FindParam(const std::string& name) const {
  for (const auto& p : items_)
    if (rtl::SameText(p->Name(), name)) return p.get();
  return nullptr;
}

TParam* TParams::ParamByName(const std::string& name) const {
  TParam* p = FindParam(name);
  if (!p) throw rtl::EDatabaseError("Parameter '" + name + "' not found");
  return p;
}

// Adds without looking for an equal name; FindParam then returns the earlier one. The returned
// pointer survives growth of the list, since the vector holds pointers.
TParam* TParams::CreateParam(TFieldType type, const std::string& name, TParamType paramType) {
  items_.push_back(std::make_unique<TParam>(name, type, paramType));
  return items_.back().get();
}

// Parameters named again move over with value, type and address intact; the others are destroyed
// when items_ is replaced, and pointers to them become invalid. The new order is that of first use
// in the text.
void TParams::ParseSQL(const std::string& text) {
  std::vector<std::unique_ptr<TParam>> next;
  for (const std::string& name : detail::ScanParamNames(text)) {
    auto seen = std::find_if(next.begin(), next.end(),
                             [&](const auto& p) { return rtl::SameText(p->Name(), name); });
    if (seen != next.end()) continue;  // a name used twice is one parameter
    // Entries already moved to next are null here, hence the test of p before its name.
    auto kept = std::find_if(items_.begin(), items_.end(),
                             [&](const auto& p) { return p && rtl::SameText(p->Name(), name); });
    if (kept != items_.end()) next.push_back(std::move(*kept));
    else next.push_back(std::make_unique<TParam>(name));
  }
  items_ = std::move(next);
}

std::vector<std::string> detail::ScanParamNames(const std::string& text) {
  std::vector<std::string> names;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;  // a doubled quote closes and reopens: still inside
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if (c != ':') continue;
    // A doubled colon starts no parameter: in a::b both colons are skipped.
    if (i + 1 < text.size() && text[i + 1] == ':') {
      ++i;
      continue;
    }
    size_t b = i + 1, e = b;
    while (e < text.size() && IsNameChar(text[e])) ++e;
    if (e > b) {
      names.push_back(text.substr(b, e - b));
      // The loop's ++i then lands just after the name: for :ab at 0, e is 3, so i becomes 2 and
      // then 3.
      i = e - 1;
    }
  }
  return names;
}

}  // namespace db
