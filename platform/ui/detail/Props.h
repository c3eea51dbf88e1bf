#pragma once
#include <initializer_list>
#include <string>

#include "rtl/Classes.h"
#include "ui/Graphics.h"

// Internal helpers of the controls' SetProperty/SetEvent.
namespace ui::detail {

inline bool Is(const std::string& name, const char* want) { return rtl::SameName(name, want); }

// Names in the list match exactly; an entry ending in '.' or '*' matches the longer names it
// begins ("Font." matches "Font.Style", "Explicit*" matches "ExplicitLeft").
bool InList(const std::string& name, std::initializer_list<const char*> names);

// A colour given as a number or as its identifier; raises for anything else.
TColor ColorValue(const rtl::TPropValue& value);
// The position of the identifier in names (letter case ignored); raises when absent.
int EnumValue(const rtl::TPropValue& value, std::initializer_list<const char*> names);
// Whether the set value holds the member.
bool SetHas(const rtl::TPropValue& value, const char* member);
// An event handler as the event's own type.
template <class F>
F Handler(const std::any& handler, const std::string& eventName) {
  return rtl::HandlerAs<F>(handler, eventName);
}

}  // namespace ui::detail
