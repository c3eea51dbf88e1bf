/*
 * Implements the page output with Qt: page images are copied into the ui bitmap type, exports are
 * forwarded to the free functions, and printing paints on a QPrinter. Pages on screen, in files
 * and on paper thus come from the same DrawPage.
 */
#include "report/QtPageOutput.h"

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/Export.h"
#include "report/PageImage.h"
#include "report/ReportError.h"

namespace report {

ui::TBitmap TQtPageOutput::RenderPage(const TPreparedReport& report, std::size_t page, int dpi) {
  // The loop below reads each scan line as QRgb values, which needs a 32-bit format.
  const QImage img = report::RenderPage(report, page, dpi).convertToFormat(QImage::Format_RGB32);
  ui::TBitmap b(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) b.SetPixel(x, y, ui::RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return b;
}

void TQtPageOutput::ExportPdf(const TPreparedReport& report, const TPdfInfo& info, const std::string& path) {
  report::ExportPdf(report, path, info);
}

std::vector<std::string> TQtPageOutput::ExportJpeg(const TPreparedReport& report, const std::string& path) {
  // The namespace qualifier matters: a plain ExportJpeg would find this method and call itself.
  return report::ExportJpeg(report, path);
}

void TQtPageOutput::Print(const TPreparedReport& report) {
  EnsureGuiApplication();
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  // A file target needs no printer, so a missing default printer is an error only when
  // printToFile_ is empty.
  if (printToFile_.empty() && system.isNull())
    throw EReportError("No hay ninguna impresora instalada: no se puede imprimir el reporte");
  QPrinter printer(system, QPrinter::HighResolution);
  if (!printToFile_.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printToFile_));
  }
  printer.setDocName(QString::fromStdString(report.title));
  // Item positions count from the paper corner, so the origin must lie there and not at the
  // printer's margins.
  printer.setFullPage(true);
  // Set before the painter begins, so that the first page already has this paper.
  printer.setPageLayout(PaperLayout(report.page));
  QPainter p;
  if (!p.begin(&printer))
    throw EReportError("No se puede imprimir en la impresora " + printer.printerName().toStdString());
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    DrawPage(p, report.pages[i], printer.resolution());
  }
  p.end();
}

std::string TQtPageOutput::ChooseExportFile(const std::string& format, const std::string& suggestedName) {
  // QFileDialog is a widget and needs a QApplication. Under a plain QGuiApplication, such as
  // EnsureGuiApplication makes, the answer is empty, which callers treat like a cancelled dialog.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
  const bool pdf = format == "pdf";
  const QString filter = pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("JPEG (*.jpg *.jpeg)");
  const QString suggested = QString::fromStdString(suggestedName) + (pdf ? ".pdf" : ".jpg");
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Exportar"), suggested, filter)
      .toStdString();
}

}  // namespace report
