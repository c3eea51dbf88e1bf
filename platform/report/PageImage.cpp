/*
 * Draws prepared pages with Qt on the device behind a painter, scaling millimetres to dots.
 * RenderPage supplies a white image as that device, while other callers bring a painter of their
 * own to DrawPage. EnsureGuiApplication has to come before any drawing of text, and the font
 * substitutions are in place before the first font is made.
 */
#include "report/PageImage.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageSize>

#include <cstdlib>

#include "report/ReportError.h"

namespace report {
namespace {

// Once per process, before the first font is made.
void SubstituteFonts() {
  static const bool done = [] {
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"), {QStringLiteral("Liberation Sans Narrow")});
    return true;
  }();
  (void)done;
}

}  // namespace

void EnsureGuiApplication() {
  SubstituteFonts();
  if (qGuiApp) return;
  // Qt allows one application object per process, so an existing one without gui support cannot be
  // replaced here.
  if (QCoreApplication::instance()) throw EReportError("the report exports need a QGuiApplication");
  // The final 0 keeps a platform already set in the environment. It must run before the
  // application is constructed, which is when Qt reads the variable.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QGuiApplication keeps referring to argc and argv, so they are static like the application
  // itself.
  static int argc = 1;
  static char name[] = "zn_report";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

QPageLayout PaperLayout(const TPageSetup& page) {
  // Width and height describe the paper unturned; the orientation does the turning.
  return QPageLayout(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter),
                     page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void DrawPage(QPainter& p, const TPreparedPage& page, double dpi) {
  SubstituteFonts();
  // Dots per millimetre: at 96 dpi, 10 mm become about 37.8 dots.
  const double k = dpi / 25.4;
  auto rect = [k](const TItem& it) { return QRectF(it.left * k, it.top * k, it.width * k, it.height * k); };
  for (const auto& it : page.items) {
    // The colour holds red in its lowest byte, so 0x0000FF is red; a negative value means no fill.
    // Filling comes first so that the content lands on top.
    if (it.color >= 0)
      p.fillRect(rect(it), QColor(it.color & 0xFF, (it.color >> 8) & 0xFF, (it.color >> 16) & 0xFF));
    switch (it.kind) {
      case TObjectKind::Memo: {
        QFont f(QString::fromStdString(it.fontName));
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(it.fontSize);
        f.setBold(it.bold);
        p.setFont(f);
        int align = Qt::AlignVCenter | (it.align == TAlign::Center  ? Qt::AlignHCenter
                                        : it.align == TAlign::Right ? Qt::AlignRight
                                                                    : Qt::AlignLeft);
        // A memo keeps its text inside its frame, a hair off its sides, as the columns were drawn.
        const QRectF frame = rect(it);
        const double inset = 0.5 * k;
        // Saving and restoring limits the clip to this memo; otherwise the items after it would be
        // cut to its frame.
        p.save();
        p.setClipRect(frame);
        p.drawText(frame.adjusted(inset, 0, -inset, 0), align, QString::fromStdString(it.text));
        p.restore();
        break;
      }
      case TObjectKind::Picture: {
        QImage img;
        if (!it.picture.empty() &&
            img.loadFromData(reinterpret_cast<const uchar*>(it.picture.data()), static_cast<int>(it.picture.size())))
        {
          // The picture is fitted whole and centred: 200 x 100 pixels in a 50 x 50 frame are drawn
          // as 50 x 25.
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

QImage RenderPage(const TPreparedReport& report, size_t page, int dpi) {
  EnsureGuiApplication();
  const double k = dpi / 25.4;
  QImage img(static_cast<int>(report.page.PaperWidth() * k), static_cast<int>(report.page.PaperHeight() * k),
             QImage::Format_RGB32);
  img.fill(Qt::white);
  // Point-sized fonts scale with the image's own resolution, so it must match dpi before the
  // painter starts, or text would not fit the millimetre layout. 96 dpi gives 3779 dots per metre.
  img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
  img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
  QPainter p(&img);
  // An index past the last page throws std::out_of_range.
  DrawPage(p, report.pages.at(page), dpi);
  return img;
}

}  // namespace report
