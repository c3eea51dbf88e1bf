#pragma once
#include <QString>

class QWidget;

namespace uiqt {

// Draws the widget with everything on it into a PNG file. Answers false and the reason when the
// picture cannot be made or written.
bool SaveScreenshot(QWidget& widget, const QString& path, QString* error = nullptr);

}  // namespace uiqt
