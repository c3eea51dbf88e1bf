/*
 * Renders the widget into a pixmap and writes it as PNG, stopping at the first failure; the reason
 * is stored only when error is given.
 */
#include "qt/Screenshot.h"

#include <QPixmap>
#include <QWidget>

namespace uiqt {

bool SaveScreenshot(QWidget& widget, const QString& path, QString* error) {
  widget.ensurePolished();
  const QPixmap picture = widget.grab();
  if (picture.isNull()) {
    if (error) *error = QStringLiteral("the window has no picture (zero size?)");
    return false;
  }
  if (!picture.save(path, "PNG")) {
    if (error) *error = QStringLiteral("cannot write ") + path;
    return false;
  }
  return true;
}

}  // namespace uiqt
