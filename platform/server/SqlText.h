#pragma once
#include <map>
#include <string>
#include <string_view>

namespace srv {

// For each ":name" parameter of a command text, the column it is compared with or assigned to
// ("col = :p", ":p <> t.col", "set col = :p"), keyed by the parameter's name in lower case.
// Literals, quoted names and comments are skipped. A parameter next to no column is absent.
std::map<std::string, std::string> ParamColumns(std::string_view sql);

}  // namespace srv
