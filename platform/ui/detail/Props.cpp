/*
 * Matches property names and converts stored values for the controls' setters. The converters
 * check the value's kind before reading it and raise on a mismatch, while InList and a missing set
 * member simply give false.
 */
#include "ui/detail/Props.h"

#include <cstring>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace ui::detail {

bool InList(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    std::size_t len = std::strlen(n);
    // The dot counts as part of the prefix but the star does not: "Font." compares 5 characters,
    // "Explicit*" compares 8. The name must be longer than that, so "Explicit" alone does not
    // match "Explicit*".
    if (len && (n[len - 1] == '.' || n[len - 1] == '*')) {
      std::size_t keep = n[len - 1] == '*' ? len - 1 : len;
      if (name.size() > keep &&
          rtl::SameText(std::string_view(name).substr(0, keep), std::string_view(n, keep)))
        return true;
    } else if (rtl::SameName(name, n)) {
      return true;
    }
  }
  return false;
}

TColor ColorValue(const rtl::TPropValue& value) {
  if (value.kind == rtl::TPropValue::Kind::Int) return static_cast<TColor>(value.i);
  if (value.kind == rtl::TPropValue::Kind::Ident) {
    TColor c = clNone;
    if (IdentToColor(value.s, c)) return c;
    throw rtl::Exception("Invalid color value " + value.s);
  }
  throw rtl::Exception("Invalid color value");
}

int EnumValue(const rtl::TPropValue& value, std::initializer_list<const char*> names) {
  if (value.kind == rtl::TPropValue::Kind::Ident) {
    int k = 0;
    // The list's order decides the result: the second name gives 1.
    for (const char* n : names) {
      if (rtl::SameName(value.s, n)) return k;
      ++k;
    }
    throw rtl::Exception("Invalid property value " + value.s);
  }
  throw rtl::Exception("Invalid property value");
}

bool SetHas(const rtl::TPropValue& value, const char* member) {
  if (value.kind != rtl::TPropValue::Kind::Set) throw rtl::Exception("Invalid property value");
  for (const auto& m : value.set)
    if (rtl::SameName(m, member)) return true;
  return false;
}

}  // namespace ui::detail
