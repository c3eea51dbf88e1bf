/*
 * Paints small pictures from character maps in memory and registers them under the names by which
 * they are looked up. A glyph joins a map with two tones, so one drawing serves several images:
 * the closed folder appears in three colours. Paint turns a glyph into pixels at a given offset,
 * and RegisterProductBitmaps uses it for a strip of images and for a single one. The order of
 * kHojas fixes the image numbers in the strip, so moving an entry changes what a number shows.
 */
#include "host/ProductBitmaps.h"

#include <array>
#include <string_view>

#include "ui/Graphics.h"

namespace host {
namespace {

// Side of a picture in pixels. It fixes the number of rows in TPicture but not their length, and
// Paint reads this many characters from each row, so every row must have 16.
constexpr int kSize = 16;
using TPicture = std::array<std::string_view, kSize>;

// '.' is the mask; 'k' the outline; 'l' and 'd' the light and dark tone of the picture.
constexpr TPicture kFolder{
    "................", "................", "..kkkkk.........", ".klllllk........",
    ".kllllllkkkkkkk.", ".kdddddddddddddk", ".kllllllllllllk.", ".kllllllllllllk.",
    ".kllllllllllllk.", ".kllllllllllllk.", ".kllllllllllllk.", ".kllllllllllllk.",
    ".kkkkkkkkkkkkkk.", "................", "................", "................"};
// The dark tone fills the slanted front and the light one the back behind it, whereas the closed
// folder is dark only along one row.
constexpr TPicture kOpenFolder{
    "................", "................", "..kkkkk.........", ".klllllk........",
    ".kllllllkkkkkk..", ".kllllllllllllk.", ".kllkkkkkkkkkkkk", ".kllkddddddddddk",
    ".klkddddddddddk.", ".klkddddddddddk.", ".kkddddddddddk..", ".kkddddddddddk..",
    ".kkkkkkkkkkkkk..", "................", "................", "................"};
// The dark rows stand for lines of writing on the light sheet.
constexpr TPicture kPage{
    "................", "...kkkkkkkk.....", "...kllllllkk....", "...kllllllkdk...",
    "...kllllllkkkk..", "...kldddddlllk..", "...kllllllllllk.", "...kldddddddllk.",
    "...kllllllllllk.", "...kldddddddllk.", "...kllllllllllk.", "...kldddddddllk.",
    "...kllllllllllk.", "...kkkkkkkkkkkk.", "................", "................"};
// The head takes the light tone and the body the dark one, so two greys are enough to tell a
// vacant position from an occupied one.
constexpr TPicture kPerson{
    "................", "......kkkk......", ".....kllllk.....", "....kllllllk....",
    "....kllllllk....", "....kllllllk....", ".....kllllk.....", "......kkkk......",
    "....kkddddkk....", "...kddddddddk...", "..kddddddddddk..", "..kddddddddddk..",
    "..kddddddddddk..", "..kkkkkkkkkkkk..", "................", "................"};
// The light tone is the crown and the dark one its specks and the trunk.
constexpr TPicture kTree{
    "................", "......kkkk......", "....kkllllkk....", "...klllldlllk...",
    "..kllldlllllk...", "..klllllldlllk..", ".kllldllllllllk.", ".klllllllldlllk.",
    "..kllllllllllk..", "...kkkllllkkk...", "......kddk......", "......kddk......",
    "......kddk......", ".....kddddk.....", "....kkkkkkkk....", "................"};

// Points to a map without owning it; the maps are constants at namespace scope, so the pointer
// stays valid.
struct TGlyph {
  const TPicture* picture;
  ui::TColor light;
  ui::TColor dark;
};

// Image k of the strip: the image of a level node whose children are of level k's pair (0 and 1
// yellow folders, 2 and 3 blue, 4 green), 5 a page, 6 a position with its employee, 7 a vacant one.
constexpr TGlyph kHojas[] = {
    {&kFolder, ui::RGB(250, 220, 90), ui::RGB(210, 170, 40)},
    {&kOpenFolder, ui::RGB(250, 220, 90), ui::RGB(230, 190, 60)},
    {&kFolder, ui::RGB(140, 180, 240), ui::RGB(80, 120, 200)},
    {&kOpenFolder, ui::RGB(140, 180, 240), ui::RGB(100, 150, 220)},
    {&kFolder, ui::RGB(150, 210, 120), ui::RGB(90, 160, 70)},
    {&kPage, ui::clWhite, ui::RGB(120, 120, 120)},
    {&kPerson, ui::RGB(240, 200, 160), ui::RGB(40, 110, 190)},
    {&kPerson, ui::RGB(225, 225, 225), ui::RGB(170, 170, 170)},
};
constexpr TGlyph kArbol{&kTree, ui::RGB(60, 170, 70), ui::RGB(130, 80, 30)};

// Draws at columns left to left + 15 and rows 0 to 15; the bitmap must be large enough for that.
void Paint(ui::TBitmap& bitmap, int left, const TGlyph& glyph) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const char c = (*glyph.picture)[std::size_t(y)][std::size_t(x)];
      // Characters other than k, l and d become olive, the mask colour. In the fourth row of
      // kFolder, x = 0 is '.' and gives olive, x = 1 is 'k' and gives black, x = 2 is 'l' and
      // gives the light tone.
      const ui::TColor colour = c == 'k' ? ui::clBlack : c == 'l' ? glyph.light : c == 'd' ? glyph.dark : ui::clOlive;
      bitmap.SetPixel(left + x, y, colour);
    }
}

}  // namespace

void RegisterProductBitmaps() {
  // Eight images of 16 pixels make a strip 128 wide and 16 high; the width follows the table when
  // entries are added.
  ui::TBitmap hojas(kSize * static_cast<int>(std::size(kHojas)), kSize, ui::clOlive);
  // Image k starts at column 16 * k, so image 6 covers columns 96 to 111.
  for (std::size_t k = 0; k < std::size(kHojas); ++k) Paint(hojas, kSize * static_cast<int>(k), kHojas[k]);
  // The bitmap is handed over by move, so hojas must not be used after this.
  ui::RegisterBitmapResource("Hojas", std::move(hojas));
  ui::TBitmap arbol(kSize, kSize, ui::clOlive);
  Paint(arbol, 0, kArbol);
  ui::RegisterBitmapResource("Arbol", std::move(arbol));
}

}  // namespace host
