#pragma once
#include <optional>
#include <string>
#include <vector>

// Named resources compiled into the program: the stored form texts (and any other embedded file),
// registered by the code that zn_embed_resources() generates, or by tests.
namespace forms {

// Registers (or replaces) the resource under its name; names are matched with letter case ignored.
void RegisterResource(const std::string& name, std::string text);
// The resource's bytes, or nothing when no resource has that name.
std::optional<std::string> FindResource(const std::string& name);
// Names of every registered resource, sorted.
std::vector<std::string> ResourceNames();

}  // namespace forms

// Declares the registration function that zn_embed_resources(TARGET t ...) generates for t.
// A static library's resources are registered only if its object is linked in: call
// zn_register_resources_t() once from code that is (a constructor of the unit, an entry point).
#define ZN_DECLARE_RESOURCES(target) extern "C" void zn_register_resources_##target()
