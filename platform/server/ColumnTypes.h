#pragma once
#include <optional>
#include <string_view>

#include "db/FieldType.h"

namespace srv {

// A column's field type and size as the client dataset builds its field from it.
struct ColumnType {
  db::TFieldType type = db::TFieldType::String;
  int size = 0;  // characters for String and FixedChar
  friend bool operator==(const ColumnType&, const ColumnType&) = default;
};

// Width given to text without a declared size.
inline constexpr int kUnsizedTextWidth = 255;

// The field type of a declared column type ("SMALLINT", "VARCHAR(12)", "NUMERIC(12,2)", ...);
// nullopt for an empty declaration (an expression).
std::optional<ColumnType> ColumnTypeFromDecl(std::string_view declType);

}  // namespace srv
