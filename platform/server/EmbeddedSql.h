#pragma once
#include <string_view>

namespace srv {

// The SQL scripts built into the library (schema.sql and demo.sql of this folder), so that
// neither the tool nor the tests need the source tree at run time.
std::string_view SchemaSql();
std::string_view DemoSql();

}  // namespace srv
