#pragma once
#include <string>

#include "ui/Graphics.h"

namespace ui {

// A control's font as its stored form gives it. Height is in pixels, negative for the height of
// the characters without their leading (as stored), positive for the whole line.
struct TFont {
  // Empty: the forms' default face.
  std::string Name;
  int Height = -11;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  TColor Color = clWindowText;

  // Points at the forms' 96 pixels an inch.
  int Size() const { return (Height < 0 ? -Height : Height) * 72 / 96; }
  void SetSize(int points) { Height = -(points * 96 + 36) / 72; }
  bool operator==(const TFont&) const = default;
};

}  // namespace ui
