#pragma once
#include "report/PreparedReport.h"
#include "report/Template.h"

namespace report {

// Lays the template out into pages. The master data band walks its report dataset with the
// dataset's own First/Next, so every row fires the dataset's scroll events; the dataset is
// opened when closed, never closed, and left on the row where the walk ended.
TPreparedReport Prepare(TReportTemplate& report);

}  // namespace report
