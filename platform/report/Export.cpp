#include "report/Export.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/ReportError.h"

namespace report {
namespace {

std::string& PrinterOutput() {
  static std::string path;
  return path;
}

// Fonts need a gui application; a headless caller (a tool, a test) gets one made here.
void EnsureGuiApplication() {
  if (qGuiApp) return;
  if (QCoreApplication::instance()) throw EReportError("the report exports need a QGuiApplication");
  static int argc = 1;
  static char name[] = "zn_report";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// Draws one page on a painter whose device has `dpi` dots per inch, origin at the paper corner.
void DrawPage(QPainter& p, const TPreparedPage& page, double dpi) {
  const double k = dpi / 25.4;
  auto rect = [k](const TItem& it) { return QRectF(it.left * k, it.top * k, it.width * k, it.height * k); };
  for (const auto& it : page.items) {
    if (it.color >= 0)
      p.fillRect(rect(it), QColor(it.color & 0xFF, (it.color >> 8) & 0xFF, (it.color >> 16) & 0xFF));
    switch (it.kind) {
      case TObjectKind::Memo: {
        QFont f = p.font();
        f.setPointSizeF(it.fontSize);
        f.setBold(it.bold);
        p.setFont(f);
        int align = Qt::AlignVCenter | (it.align == TAlign::Center  ? Qt::AlignHCenter
                                        : it.align == TAlign::Right ? Qt::AlignRight
                                                                    : Qt::AlignLeft);
        p.drawText(rect(it), align, QString::fromStdString(it.text));
        break;
      }
      case TObjectKind::Picture: {
        QImage img;
        if (!it.picture.empty() &&
            img.loadFromData(reinterpret_cast<const uchar*>(it.picture.data()), static_cast<int>(it.picture.size())))
        {
          QSizeF fit = QSizeF(img.size()).scaled(rect(it).size(), Qt::KeepAspectRatio);
          QRectF target(QPointF(), fit);
          target.moveCenter(rect(it).center());
          p.drawImage(target, img);
        }
        break;
      }
      case TObjectKind::Line:
        p.drawLine(QPointF(it.left * k, it.top * k), QPointF((it.left + it.width) * k, (it.top + it.height) * k));
        break;
    }
  }
}

}  // namespace

void ExportPdf(const TPreparedReport& report, const std::string& path) {
  EnsureGuiApplication();
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QSizeF(report.page.width, report.page.height), QPageSize::Millimeter),
                                   report.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&writer)) throw EReportError("cannot write the PDF file " + path);
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) writer.newPage();
    DrawPage(p, report.pages[i], writer.resolution());
  }
  p.end();
}

std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& prefix, int dpi) {
  EnsureGuiApplication();
  std::vector<std::string> files;
  const double k = dpi / 25.4;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    QImage img(static_cast<int>(report.page.PaperWidth() * k), static_cast<int>(report.page.PaperHeight() * k),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    {
      QPainter p(&img);
      DrawPage(p, report.pages[i], dpi);
    }
    std::string file = prefix + std::to_string(i + 1) + ".jpg";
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
