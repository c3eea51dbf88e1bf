/*
 * Writes prepared pages to a PDF, to numbered JPEG files, or to the printer output, which is a PDF
 * at a configured path. Both formats draw through the same page code.
 */
#include "report/Export.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/PageImage.h"
#include "report/ReportError.h"

namespace report {
namespace {

// One path for the whole process; empty means no printer is configured.
std::string& PrinterOutput() {
  static std::string path;
  return path;
}

}  // namespace

void ExportPdf(const TPreparedReport& report, const std::string& path) {
  EnsureGuiApplication();
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(300);
  // The margins are zero because item positions already count from the paper's corner.
  writer.setPageLayout(QPageLayout(QPageSize(QSizeF(report.page.width, report.page.height), QPageSize::Millimeter),
                                   report.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&writer)) throw EReportError("cannot write the PDF file " + path);
  for (size_t i = 0; i < report.pages.size(); ++i) {
    // The writer opens with its first page, so a new one is needed only between pages.
    if (i > 0) writer.newPage();
    DrawPage(p, report.pages[i], writer.resolution());
  }
  p.end();
}

std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& prefix, int dpi) {
  std::vector<std::string> files;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    QImage img = RenderPage(report, i, dpi);
    std::string file = prefix + std::to_string(i + 1) + ".jpg";
    // A failure on page 3 leaves the files of pages 1 and 2 on disk.
    if (!img.save(QString::fromStdString(file), "JPEG")) throw EReportError("cannot write the image " + file);
    files.push_back(file);
  }
  return files;
}

void SetPrinterOutput(const std::string& pdfPath) { PrinterOutput() = pdfPath; }

void Print(const TPreparedReport& report) {
  if (PrinterOutput().empty()) throw EReportError("no printer is available to print the report");
  ExportPdf(report, PrinterOutput());
}

}  // namespace report
