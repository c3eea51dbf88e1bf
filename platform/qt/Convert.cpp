/*
 * Translates text positions, colours, pictures, keys and alignments between the model's forms and
 * Qt's, without keeping state between calls. The two position functions walk the string from its
 * start, one character a step, and agree wherever a position lies between characters. ToQImage
 * unpacks each pixel in the same byte order as ToQColor.
 */
#include "qt/Convert.h"

namespace uiqt {

// A high surrogate with a unit after it is one character of two units: in "a", an emoji, "b" (4
// units), character 2 is unit 3. A count past the end stops at the text's length; zero or less
// gives 0.
int ToQtPosition(const QString& text, int characters) {
  int units = 0;
  for (int k = 0; k < characters && units < text.size(); ++k)
    units += (text[units].isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
  return units;
}

// A position inside a surrogate pair counts the whole pair: with "a" and an emoji, units 2 and 3
// both give 2 characters.
int FromQtPosition(const QString& text, int units) {
  int characters = 0;
  for (int u = 0; u < units && u < text.size(); ++characters)
    u += (text[u].isHighSurrogate() && u + 1 < text.size()) ? 2 : 1;
  return characters;
}

QColor ToQColor(ui::TColor color) {
  const ui::TColor rgb = ui::ColorToRGB(color);
  // Red sits in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255.
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QImage ToQImage(const ui::TBitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  const bool masked = bitmap.TransparentColor != ui::clNone;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const ui::TColor c = bitmap.Pixel(x, y);
      // Compared as stored, before ColorToRGB, so a pixel is masked by its stored value and not by
      // the colour it resolves to.
      if (c == ui::clNone || (masked && c == bitmap.TransparentColor)) {
        image.setPixel(x, y, qRgba(0, 0, 0, 0));
        continue;
      }
      const ui::TColor rgb = ui::ColorToRGB(c);
      image.setPixel(x, y, qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    }
  return image;
}

std::uint16_t ToVirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return ui::VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::VK_RETURN;
    case Qt::Key_Escape: return ui::VK_ESCAPE;
    case Qt::Key_Space: return ui::VK_SPACE;
    case Qt::Key_PageUp: return ui::VK_PRIOR;
    case Qt::Key_PageDown: return ui::VK_NEXT;
    case Qt::Key_End: return ui::VK_END;
    case Qt::Key_Home: return ui::VK_HOME;
    case Qt::Key_Left: return ui::VK_LEFT;
    case Qt::Key_Up: return ui::VK_UP;
    case Qt::Key_Right: return ui::VK_RIGHT;
    case Qt::Key_Down: return ui::VK_DOWN;
    case Qt::Key_Insert: return ui::VK_INSERT;
    case Qt::Key_Delete: return ui::VK_DELETE;
    default: break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return std::uint16_t(ui::VK_F1 + (qtKey - Qt::Key_F1));
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return std::uint16_t(qtKey);  // the model's codes for digits and letters are their ASCII codes
  return 0;
}

ui::TShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
  ui::TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ui::ssShift;
  if (modifiers & Qt::AltModifier) s |= ui::ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ui::ssCtrl;
  return s;
}

Qt::Alignment ToQtAlignment(ui::TAlignment a) {
  switch (a) {
    case ui::taRightJustify: return Qt::AlignRight;
    case ui::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace uiqt
