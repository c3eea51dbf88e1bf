#pragma once
#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>
#include <QString>

#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Graphics.h"

class QKeyEvent;

// Conversions between the model's values and Qt's.
namespace uiqt {

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// Positions in text: the model counts characters, Qt counts UTF-16 units.
int ToQtPosition(const QString& text, int characters);
int FromQtPosition(const QString& text, int units);

// The colour as drawn: system colours take their usual desktop values.
QColor ToQColor(ui::TColor color);
Qt::Alignment ToQtAlignment(ui::TAlignment a);
// The picture with its transparent colour (when set) made transparent.
QImage ToQImage(const ui::TBitmap& bitmap);

// The model's key code for a Qt key, 0 for keys the model does not know.
std::uint16_t ToVirtualKey(int qtKey);
ui::TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace uiqt
