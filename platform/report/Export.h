#pragma once
#include <string>
#include <vector>

#include "report/PageOutput.h"
#include "report/PreparedReport.h"

namespace report {

// Writes every page into one PDF file; raises EReportError when the file cannot be written.
void ExportPdf(const TPreparedReport& report, const std::string& path, const TPdfInfo& info = {});

// One JPEG per page, named by JpegPageFile(path, n); returns the files written.
std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& path, int dpi = 96);

}  // namespace report
