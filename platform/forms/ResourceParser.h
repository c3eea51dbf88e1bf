#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Classes.h"

// The syntax tree of one stored resource text: the component reader builds components from it,
// and the report engine reads its templates, which are written in the same text, from it.
namespace forms {

struct PropertyNode {
  std::string name;  // possibly dotted: Font.Style, Items.Strings
  rtl::TPropValue value;
  int line = 0;
};

// "object Name: TClass ... end" or "inherited Name: TClass ... end".
struct ObjectNode {
  bool inherited = false;
  std::string name;  // empty for an unnamed "object TClass"
  std::string className;
  int line = 0;
  std::vector<PropertyNode> properties;
  std::vector<ObjectNode> children;
};

// Parses the whole text (UTF-8, one top-level object); raises rtl::Exception
// "<resourceName> line N: ..." for malformed text.
ObjectNode ParseResource(const std::string& resourceName, std::string_view text);

}  // namespace forms

namespace forms::detail {
using forms::ObjectNode;
using forms::ParseResource;
using forms::PropertyNode;
}  // namespace forms::detail
