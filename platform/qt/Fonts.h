#pragma once
#include <string>

#include <QFont>

#include "ui/Font.h"

namespace uiqt {

// The face drawn for a stored face name: for the classic faces one of the same metrics, so that
// the widths stored with the forms fit their texts; the forms' default face for none.
QString FaceFor(const std::string& name);
// The stored font at its stored pixel height, with its style.
QFont ToQFont(const ui::TFont& font);
// The forms' default font for everything the application shows, its dialogs included.
void UseFormsFont();

}  // namespace uiqt
