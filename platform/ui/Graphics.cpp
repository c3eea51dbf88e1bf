#include "ui/Graphics.h"

#include <map>
#include <mutex>

#include "rtl/Classes.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace ui {
namespace {

struct NamedColor {
  const char* name;
  TColor value;
};

constexpr NamedColor kColors[] = {
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
    {"clMedGray", clMedGray}, {"clNone", clNone}, {"clDefault", clDefault},
    {"clScrollBar", clScrollBar}, {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption}, {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu}, {"clWindow", clWindow}, {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText}, {"clWindowText", clWindowText}, {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace}, {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk}, {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight}, {"clMenuBar", clMenuBar},
};

// Usual desktop values of the system colours, by index.
constexpr TColor kSystemRgb[31] = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
    RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
    RGB(215, 228, 242), RGB(0, 120, 215),   RGB(240, 240, 240),
};

struct BitmapRegistry {
  std::mutex lock;
  std::map<std::string, TBitmap> byName;  // keyed by upper-cased name
};

// The registry is built on the first call, so code that registers bitmaps during static
// initialisation finds it ready.
BitmapRegistry& Bitmaps() {
  static BitmapRegistry registry;
  return registry;
}

}  // namespace

// Leaves color untouched when the name is unknown, so a caller can keep a default in it.
bool IdentToColor(const std::string& ident, TColor& color) {
  for (const auto& c : kColors)
    if (rtl::SameName(ident, c.name)) {
      color = c.value;
      return true;
    }
  return false;
}

TColor ColorValue(const rtl::TPropValue& value) {
  if (value.kind == rtl::TPropValue::Kind::Int) return static_cast<TColor>(value.i);
  if (value.kind == rtl::TPropValue::Kind::Ident) {
    TColor c = clNone;
    if (IdentToColor(value.s, c)) return c;
    throw rtl::Exception("Invalid color value " + value.s);
  }
  throw rtl::Exception("Invalid color value");
}

// The first table entry with the value gives the name. Other values come back as decimal text,
// which IdentToColor does not read.
std::string ColorToString(TColor color) {
  for (const auto& c : kColors)
    if (c.value == color) return c.name;
  return std::to_string(color);
}

TColor ColorToRGB(TColor color) {
  if (IsSystemColor(color)) {
    // The low byte of a system colour is its index into the 31 desktop values; an index of 31 or
    // more gives black.
    int index = int(std::uint32_t(color) & 0xFF);
    return index < 31 ? kSystemRgb[index] : clBlack;
  }
  if (color == clNone || color == clDefault) return clWhite;
  // Keeps the low 24 bits, which hold the three colour channels, and drops the top byte.
  return color & 0xFFFFFF;
}

TBitmap::TBitmap(int width, int height, TColor fill) { SetSize(width, height, fill); }

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  // Pixels lie row by row: in a bitmap 4 wide, the point (1, 2) is at 2 * 4 + 1 = 9. The range
  // check above is needed because x = 4 would otherwise read the start of the next row.
  return pixels_[std::size_t(y) * width_ + x];
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * width_ + x] = c;
}

// Refills the whole bitmap, so earlier pixels are lost even if the size stays the same. Negative
// sizes count as 0.
void TBitmap::SetSize(int width, int height, TColor fill) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(std::size_t(width_) * height_, fill);
}

// The copy has the size asked for, even where the rectangle leaves the source. Taking 3 columns
// from x = 3 of a bitmap 4 wide gives one real column and two of clNone.
TBitmap TBitmap::Copy(int x, int y, int width, int height) const {
  TBitmap part(width, height, clNone);
  for (int row = 0; row < part.height_; ++row)
    for (int col = 0; col < part.width_; ++col) part.SetPixel(col, row, Pixel(x + col, y + row));
  part.TransparentColor = TransparentColor;
  part.Transparent = Transparent;
  return part;
}

void RegisterBitmapResource(const std::string& name, TBitmap bitmap) {
  auto& r = Bitmaps();
  std::lock_guard guard(r.lock);
  // Registering a name again replaces the bitmap in place, so a pointer found earlier then shows
  // the new one.
  r.byName[rtl::UpperCase(name)] = std::move(bitmap);
}

void UnregisterBitmapResource(const std::string& name) {
  auto& r = Bitmaps();
  std::lock_guard guard(r.lock);
  r.byName.erase(rtl::UpperCase(name));
}

// The pointer leads into the map and outlives the lock. Registering other names does not move the
// entry, but unregistering this one ends the pointer's life.
const TBitmap* FindBitmapResource(const std::string& name) {
  auto& r = Bitmaps();
  std::lock_guard guard(r.lock);
  auto it = r.byName.find(rtl::UpperCase(name));
  return it == r.byName.end() ? nullptr : &it->second;
}

}  // namespace ui
