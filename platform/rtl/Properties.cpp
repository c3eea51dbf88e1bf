/*
 * Matches property names against lists and decodes identifier and set values, raising Exception
 * when a value is of the wrong kind or its identifier is not listed.
 */
#include "rtl/Properties.h"

#include <cstring>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace rtl {

bool InList(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    std::size_t len = std::strlen(n);
    if (len && (n[len - 1] == '.' || n[len - 1] == '*')) {
      // The dot counts as part of the prefix while the star does not: "Font." compares 5
      // characters and "Explicit*" compares 8. The name must be longer than that, so "Explicit"
      // alone does not match "Explicit*".
      std::size_t keep = n[len - 1] == '*' ? len - 1 : len;
      if (name.size() > keep &&
          SameText(std::string_view(name).substr(0, keep), std::string_view(n, keep)))
        return true;
    } else if (SameName(name, n)) {
      return true;
    }
  }
  return false;
}

int EnumValue(const TPropValue& value, std::initializer_list<const char*> names) {
  if (value.kind == TPropValue::Kind::Ident) {
    int k = 0;
    for (const char* n : names) {
      if (SameName(value.s, n)) return k;
      ++k;
    }
    throw Exception("Invalid property value " + value.s);
  }
  throw Exception("Invalid property value");
}

void RaiseWrongReference(const TComponent& target, const char* refusal) {
  throw Exception(target.Name() + " " + refusal);
}

bool SetHas(const TPropValue& value, const char* member) {
  if (value.kind != TPropValue::Kind::Set) throw Exception("Invalid property value");
  for (const auto& m : value.set)
    if (SameName(m, member)) return true;
  return false;
}

}  // namespace rtl
