#pragma once
#include <string_view>

namespace ui {

// Compares two UTF-8 texts the way the user's locale sorts them, letter case ignored
// (accented capitals included). Without a usable user locale, accents count only to break ties.
// Negative, zero or positive.
int LocaleCompareText(std::string_view a, std::string_view b);

}  // namespace ui
