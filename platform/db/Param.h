#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/FieldType.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"

namespace db {

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

// One ":name" of a command text with its value. The typed setters fix the type sent to the
// server; Value keeps a declared type and gives an untyped parameter the value's own type.
class TParam {
 public:
  explicit TParam(std::string name = {}, TFieldType type = TFieldType::Unknown, TParamType paramType = ptInput);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TFieldType DataType() const { return type_; }
  // Declares the type; Unknown makes the parameter untyped again.
  void SetDataType(TFieldType type);
  TParamType ParamType() const { return paramType_; }
  void SetParamType(TParamType t) { paramType_ = t; }

  const rtl::Variant& Value() const { return value_; }
  void SetValue(const rtl::Variant& value);
  // Reads: Null reads as 0 / "" / 30 Dec 1899.
  int16_t AsSmallInt() const;
  void SetAsSmallInt(int16_t v);
  int32_t AsInteger() const;
  void SetAsInteger(int32_t v);
  double AsFloat() const;
  void SetAsFloat(double v);
  std::string AsString() const;
  void SetAsString(const std::string& v);
  rtl::TDateTime AsDateTime() const;
  void SetAsDateTime(rtl::TDateTime v);
  bool AsBoolean() const;
  void SetAsBoolean(bool v);
  // Never set, or Null.
  bool IsNull() const { return value_.IsEmptyOrNull(); }
  // Null, keeping the type.
  void Clear() { value_ = rtl::Variant::Null(); }

  // The value as sent: converted to the declared type, text without trailing blanks.
  ParamValue ToParamValue(const std::string& spelling) const;

 private:
  std::string name_;
  TFieldType type_ = TFieldType::Unknown;
  bool untyped_ = true;  // the type follows the values given through SetValue
  TParamType paramType_ = ptInput;
  rtl::Variant value_;
};

// The parameters of a command text, in order of first appearance; names match without regard
// to letter case.
class TParams {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError for an index out of range.
  TParam* Items(int index) const;
  TParam* operator[](int index) const { return Items(index); }
  TParam* FindParam(const std::string& name) const;
  // Raises EDatabaseError "Parameter 'x' not found".
  TParam* ParamByName(const std::string& name) const;
  TParam* CreateParam(TFieldType type, const std::string& name, TParamType paramType = ptInput);
  void Clear() { items_.clear(); }
  // Makes the list the text's parameters; those whose names stay keep their object, type and value.
  void ParseSQL(const std::string& text);

 private:
  std::vector<std::unique_ptr<TParam>> items_;
};

namespace detail {
// The parameter names of a command text as written, one entry per occurrence; text inside
// quotes and "::" are not parameters.
std::vector<std::string> ScanParamNames(const std::string& text);
}  // namespace detail

}  // namespace db
