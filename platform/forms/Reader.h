#pragma once
#include <string>
#include <vector>

#include "rtl/Classes.h"

// Builds a root's components from its stored form resources (see docs/form-resources.md).
namespace forms {

// Reads one registered resource into root: sets root's properties, creates each declared child
// through the class registry with root as owner and the enclosing object as parent component,
// binds events to root's published methods, fixes references, then calls Loaded() on every
// declared component and on root. Errors raise rtl::Exception "<resource> line N: ...".
void ReadComponentResource(rtl::TComponent* root, const std::string& resourceName);
// Reads the resources in order, an ancestor's before its descendant's ("inherited" entries of a
// later resource refer to components of an earlier one); Loaded() runs once, after the last.
void ReadComponentResources(rtl::TComponent* root, const std::vector<std::string>& resourceNames);

}  // namespace forms
