// StrToInt, StrToFloat and StrToDate under a few format settings: a value or EConvertError.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in = fuzz::Split(data, size);
  static const char* const kDateFormats[] = {"dd/mm/yyyy", "mm/dd/yy", "yyyy-mm-dd", "d/m/y"};
  rtl::TFormatSettings& settings = rtl::FormatSettings();
  settings.DecimalSeparator = (in.choice & 1) ? ',' : '.';
  settings.ThousandSeparator = (in.choice & 1) ? '.' : ',';
  settings.DateSeparator = (in.choice & 2) ? '-' : '/';
  settings.ShortDateFormat = kDateFormats[(in.choice >> 2) & 3];
  try {
    rtl::StrToInt(in.text);
  } catch (const rtl::EConvertError&) {
  }
  try {
    rtl::StrToFloat(in.text);
  } catch (const rtl::EConvertError&) {
  }
  try {
    rtl::StrToDate(in.text);
  } catch (const rtl::EConvertError&) {
  }
  try {
    rtl::StrToDateTime(in.text);
  } catch (const rtl::EConvertError&) {
  }
  return 0;
}
