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

}  // namespace rtl
