/*
 * Writes laid-out pages to files, either one PDF painted page after page by a single painter or a
 * separate JPEG image per page. Both end in DrawPage, so the two differ only in device and
 * resolution. A file that cannot be opened or saved raises EReportError, and JPEGs written before
 * the failing one stay on disk.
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

void ExportPdf(const TPreparedReport& report, const std::string& path, const TPdfInfo& info) {
  EnsureGuiApplication();
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(300);
  writer.setTitle(QString::fromStdString(info.title.empty() ? report.title : info.title));
  if (!info.author.empty()) writer.setCreator(QString::fromStdString(info.author));
  writer.setPageLayout(PaperLayout(report.page));
  QPainter p;
  if (!p.begin(&writer)) throw EReportError("No se puede escribir el archivo PDF " + path);
  for (size_t i = 0; i < report.pages.size(); ++i) {
    // The writer starts with its first page open, so a new one is begun only between pages.
    if (i > 0) writer.newPage();
    DrawPage(p, report.pages[i], writer.resolution());
  }
  p.end();
}

std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& path, int dpi) {
  std::vector<std::string> files;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    QImage img = RenderPage(report, i, dpi);
    std::string file = JpegPageFile(path, i + 1);
    if (!img.save(QString::fromStdString(file), "JPEG", 90)) throw EReportError("No se puede escribir la imagen " + file);
    files.push_back(file);
  }
  return files;
}

}  // namespace report
