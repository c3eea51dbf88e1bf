#pragma once
#include <string>
#include <string_view>

#include "report/Template.h"

namespace report {

// A stored report template: the text of a registered resource (forms/Resources.h), in the syntax
// of the stored form resources with the report's own classes (docs/report-templates.md). The
// template names its report datasets with no dataset behind them; whoever prints supplies them.
// Raises EReportError "<resource> line N: ..." for a missing resource or anything it does not know.
TReportTemplate ReadTemplate(const std::string& resourceName);
TReportTemplate ParseTemplate(const std::string& resourceName, std::string_view text);

}  // namespace report
