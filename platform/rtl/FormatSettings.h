#pragma once
#include <string>

namespace rtl {

// The process-wide format settings, read and changed by the module (the lookup dialog
// sets the short date format when blank).
struct TFormatSettings {
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
};

TFormatSettings& FormatSettings();

}  // namespace rtl
