#pragma once
#include <array>
#include <string>

namespace rtl {

// The process-wide format settings, read and changed by the module (the lookup dialog
// sets the short date format when blank).
struct TFormatSettings {
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  // Money (currency fields' display text).
  char CurrencyDecimalSeparator = '.';
  char CurrencyThousandSeparator = ',';
  // A two-digit year is read within this many years before the current one.
  int TwoDigitYearCenturyWindow = 50;
  // Names for mmm/mmmm (January first) and ddd/dddd (Sunday first).
  std::array<std::string, 12> ShortMonthNames{"ene", "feb", "mar", "abr", "may", "jun",
                                              "jul", "ago", "sep", "oct", "nov", "dic"};
  std::array<std::string, 12> LongMonthNames{"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                             "julio", "agosto", "septiembre", "octubre",
                                             "noviembre", "diciembre"};
  std::array<std::string, 7> ShortDayNames{"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
  std::array<std::string, 7> LongDayNames{"domingo", "lunes", "martes", "miércoles",
                                          "jueves", "viernes", "sábado"};
};

TFormatSettings& FormatSettings();

// The settings as a locale has them: separators of numbers (LC_NUMERIC) and money (LC_MONETARY),
// the date separator and the order of day, month and year (LC_TIME; the year always with four
// digits). An empty name stands for the person's environment (LC_ALL, then LC_<category>, then
// LANG). A category whose locale is C or POSIX, or is not installed, keeps what settings had.
TFormatSettings LocaleFormatSettings(const std::string& localeName, TFormatSettings settings = {});

}  // namespace rtl
