#include "qt/Fonts.h"

#include <QApplication>

#include "rtl/SysUtils.h"

namespace uiqt {

QString FaceFor(const std::string& name) {
  struct TFace {
    const char* stored;
    const char* drawn;
  };
  // Debian's fonts-liberation2 has the same widths as these.
  static const TFace faces[] = {{"Arial", "Liberation Sans"},          {"Helvetica", "Liberation Sans"},
                                {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
                                {"Courier New", "Liberation Mono"},      {"Courier", "Liberation Mono"}};
  // The small sans of the forms' dialogs: Liberation Sans at its pixel height matches its widths.
  if (name.empty()) return QStringLiteral("Liberation Sans");
  for (const TFace& f : faces)
    if (rtl::SameText(name, f.stored)) return QString::fromLatin1(f.drawn);
  return QString::fromStdString(name);
}

QFont ToQFont(const ui::TFont& font) {
  QFont f(FaceFor(font.Name));
  f.setStyleHint(QFont::SansSerif);
  // A positive height counts the line's leading too: about a fifth of it.
  const int pixels = font.Height < 0 ? -font.Height : font.Height * 4 / 5;
  // The stored pixels are at the forms' 96 an inch; a point size keeps the fraction a pixel size
  // would round away, and follows the screen's own density.
  f.setPointSizeF((pixels > 0 ? pixels : 11) * 72.0 / 96.0);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  return f;
}

void UseFormsFont() { QApplication::setFont(ToQFont(ui::TFont{})); }

}  // namespace uiqt
