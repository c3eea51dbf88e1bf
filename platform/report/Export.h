#pragma once
#include <string>
#include <vector>

#include "report/PreparedReport.h"

namespace report {

// Writes every page into one PDF file; raises EReportError when the file cannot be written.
void ExportPdf(const TPreparedReport& report, const std::string& path);

// One JPEG per page, "<prefix>1.jpg", "<prefix>2.jpg", ...; returns the files written.
std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& prefix, int dpi = 96);

// Printing hands the pages to the configured printer output, a PDF file (no print spooler is
// assumed on the hosts); with none configured, Print raises EReportError saying so.
void SetPrinterOutput(const std::string& pdfPath);
void Print(const TPreparedReport& report);

}  // namespace report
