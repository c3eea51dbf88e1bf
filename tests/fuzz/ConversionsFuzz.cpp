// StrToInt, StrToFloat and StrToDate under a few format settings: a value or EConvertError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in = fuzz::Split(data, size);
  static const char* const kDateFormats[] = {"dd/mm/yyyy", "mm/dd/yy", "yyyy-mm-dd", "d/m/y"};
  // The settings are reached by reference and outlive the call, so all four fields are assigned on
  // every run; otherwise a result would depend on the input before.
  rtl::TFormatSettings& settings = rtl::FormatSettings();
  settings.DecimalSeparator = (in.choice & 1) ? ',' : '.';
  settings.ThousandSeparator = (in.choice & 1) ? '.' : ',';
  settings.DateSeparator = (in.choice & 2) ? '-' : '/';
  // Bits 2 and 3 pick the format: choice 6 gives '.' for decimals, '-' between date parts and
  // index 1, "mm/dd/yy".
  settings.ShortDateFormat = kDateFormats[(in.choice >> 2) & 3];
  // Each conversion has its own try, so a refusal by one doesn't skip the next.
  const auto convert = [&](auto conversion) {
    try {
      conversion(in.text);
    } catch (const rtl::EConvertError&) {
    }
  };
  convert([](const std::string& t) { return rtl::StrToInt(t); });
  convert([](const std::string& t) { return rtl::StrToFloat(t); });
  convert([](const std::string& t) { return rtl::StrToDate(t); });
  convert([](const std::string& t) { return rtl::StrToDateTime(t); });
  return 0;
}
