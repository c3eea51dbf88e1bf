#pragma once
#include <initializer_list>
#include <string>

#include "rtl/Classes.h"

// What a component's SetProperty, SetEvent and SetReference share to read the values of a stored
// resource.
namespace rtl {

// The property's name is want (letter case ignored).
inline bool Is(const std::string& name, const char* want) { return SameName(name, want); }

// Names in the list match exactly; an entry ending in '.' or '*' matches the longer names it
// begins ("Font." matches "Font.Style", "Explicit*" matches "ExplicitLeft").
bool InList(const std::string& name, std::initializer_list<const char*> names);

// The position of the identifier in names (letter case ignored); raises when absent.
int EnumValue(const TPropValue& value, std::initializer_list<const char*> names);
// Whether the set value holds the member.
bool SetHas(const TPropValue& value, const char* member);

[[noreturn]] void RaiseWrongReference(const TComponent& target, const char* refusal);

// A reference as the class the property takes: nullptr for none; for a component of another
// class raises "<its name> <refusal>" (refusal as "is not a data source").
template <class T>
T* ReferenceAs(TComponent* target, const char* refusal) {
  if (!target) return nullptr;
  if (T* t = dynamic_cast<T*>(target)) return t;
  RaiseWrongReference(*target, refusal);
}

}  // namespace rtl
