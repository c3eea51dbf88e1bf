// The filter language: any text is refused or parses, and what parses is evaluated over a row of
// each field type, with and without nulls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "db/Filter.h"
#include "rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using db::TFieldType;
  const fuzz::TInput in = fuzz::Split(data, size);
  std::unique_ptr<db::detail::FilterExpr> expr;
  try {
    expr = db::detail::FilterExpr::Parse(in.text);
  } catch (const rtl::Exception&) {
    return 0;
  }
  const TFieldType kinds[] = {TFieldType::Integer, TFieldType::String,  TFieldType::Float, TFieldType::DateTime,
                              TFieldType::Boolean, TFieldType::SmallInt, TFieldType::FixedChar};
  // Paired with kinds by index: values[k] must hold a value fit for kinds[k], so both arrays grow
  // together.
  const rtl::Variant values[] = {rtl::Variant(42), rtl::Variant(std::string("abc")), rtl::Variant(2.5),
                                 rtl::Variant(45000.5), rtl::Variant(true), rtl::Variant(-3),
                                 rtl::Variant(std::string("41 "))};
  const rtl::Variant null;
  std::vector<TFieldType> types;
  std::vector<rtl::Variant> row;
  for (std::size_t k = 0; k < expr->Columns().size(); ++k) {
    const std::size_t pick = (k + in.choice) % std::size(kinds);
    types.push_back(kinds[pick]);
    // The low eight bits of choice mark null columns, repeating after eight. With choice 5, column
    // 0 picks SmallInt and is null, column 1 picks FixedChar and holds "41 ", and column 2 wraps
    // to Integer and is null.
    row.push_back(((in.choice >> (k % 8)) & 1) ? null : values[pick]);
  }
  try {
    // The lambda returns a reference into row, which therefore has to outlive the evaluation. A
    // column outside the row makes at() throw std::out_of_range, which the handler below does not
    // catch.
    expr->Evaluate(types, [&](int column) -> const rtl::Variant& { return row.at(std::size_t(column)); });
  } catch (const rtl::Exception&) {
  }
  return 0;
}
