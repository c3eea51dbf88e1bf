#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/FieldType.h"
#include "rtl/Variant.h"

// Internal to the dataset layer: the filter expressions of datasets, such as "cod_arbo > 0",
// "cod_arbo = 4 and (rmt_nive = 120 or nom_arbo = 'X')", "fec_reti is null".
namespace db::detail {

struct FilterNode;

class FilterExpr {
 public:
  // Raises EDatabaseError "Malformed filter expression: <reason> in '<text>'"; an empty or blank
  // text gives an expression that every row passes.
  static std::unique_ptr<FilterExpr> Parse(const std::string& text);
  ~FilterExpr();

  // Column names in order of first use; Evaluate's callbacks are indexed by this list.
  const std::vector<std::string>& Columns() const { return columns_; }
  bool Empty() const { return root_ == nullptr; }
  // Comparisons with a Null value are false, except "is null".
  bool Evaluate(const std::vector<TFieldType>& types,
                const std::function<rtl::Variant(int column)>& value) const;

 private:
  FilterExpr();
  std::unique_ptr<FilterNode> root_;
  std::vector<std::string> columns_;
  friend class FilterParser;
};

}  // namespace db::detail
