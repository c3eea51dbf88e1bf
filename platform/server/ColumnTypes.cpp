/*
 * Turns a declared SQL type into a field type and size by looking for words in the text before the
 * parenthesis. The first test that matches wins, so their order matters. SizeOf takes the size
 * from the full declaration, and a type no test knows becomes text of the unsized width.
 */
#include "server/ColumnTypes.h"

#include <cctype>
#include <string>

#include "rtl/SysUtils.h"

namespace srv {
namespace {

// First whole number inside the parentheses: 12 of "VARCHAR(12)", 12 of "NUMERIC(12,2)".
int SizeOf(std::string_view decl, int fallback) {
  auto open = decl.find('(');
  if (open == std::string_view::npos) return fallback;
  int n = 0;
  bool any = false;
  size_t start = open + 1;
  while (start < decl.size() && decl[start] == ' ') ++start;
  for (size_t i = start; i < decl.size() && std::isdigit(static_cast<unsigned char>(decl[i])); ++i) {
    n = n * 10 + (decl[i] - '0');
    any = true;
    // Stopping past a million keeps n clear of int overflow: the largest value it can reach is
    // 10,000,009.
    if (n > 1'000'000) break;
  }
  // VARCHAR() and VARCHAR(0) both take the fallback, so a size is never zero.
  return any && n > 0 ? n : fallback;
}

}  // namespace

std::optional<ColumnType> ColumnTypeFromDecl(std::string_view declType) {
  using db::TFieldType;
  std::string decl = rtl::UpperCase(rtl::Trim(declType));
  if (decl.empty()) return std::nullopt;
  std::string base = decl.substr(0, decl.find('('));
  auto has = [&](const char* word) { return base.find(word) != std::string::npos; };

  if (has("CHAR")) {
    if (has("VAR") || has("VARYING")) return ColumnType{TFieldType::String, SizeOf(decl, kUnsizedTextWidth)};
    return ColumnType{TFieldType::FixedChar, SizeOf(decl, 1)};
  }
  if (has("TEXT") || has("CLOB") || has("STRING")) return ColumnType{TFieldType::String, kUnsizedTextWidth};
  if (has("BOOL")) return ColumnType{TFieldType::Boolean, 0};
  if (has("BLOB") || has("BYTEA") || has("BINARY")) return ColumnType{TFieldType::Blob, 0};
  if (has("DATE") || has("TIME")) return ColumnType{TFieldType::DateTime, 0};
  // Must come before the INT test, which these words would also match; BIGINT falls through to
  // that one.
  if (has("SMALLINT") || has("INT2") || has("TINYINT")) return ColumnType{TFieldType::SmallInt, 0};
  if (has("INT")) return ColumnType{TFieldType::Integer, 0};
  if (has("FLOA") || has("DOUB") || has("REAL") || has("NUMERIC") || has("DECIMAL") || has("NUMBER") ||
      has("MONEY"))
    return ColumnType{TFieldType::Float, 0};
  return ColumnType{TFieldType::String, kUnsizedTextWidth};
}

}  // namespace srv
