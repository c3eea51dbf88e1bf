#pragma once
#include <string>

#include "report/Template.h"
#include "rtl/Variant.h"

namespace report {

// What an expression can see while a band is laid out.
struct TEvalContext {
  const TReportTemplate& report;
  int page = 1;
};

// One expression: 'literal', 123, Name, Page#, Date, Time, DataSet."FIELD", Trim(x),
// FormatDateTime('fmt', x), [x], joined with '+' (texts concatenate, numbers add).
// Raises EReportError on a malformed expression or an unknown report dataset or field.
rtl::Variant Evaluate(const std::string& expression, const TEvalContext& ctx);

// A memo's text with every [expression] part replaced by its value as text.
std::string ExpandMemo(const TReportObject& memo, const TEvalContext& ctx);

// A memo text that prints `text` as it stands, brackets and quotes included.
std::string LiteralMemoText(const std::string& text);

}  // namespace report
