// Separators and the date order seeded from a locale, the person's or a named one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SettingsGuard.h"
#include "rtl/SysUtils.h"

namespace {

using FormatSettingsTest = SettingsGuard;

TEST_F(FormatSettingsTest, ALocaleGivesItsSeparatorsAndDateOrder) {
  struct Case {
    const char* locale;
    char decimal, thousand, moneyDecimal, moneyThousand, date;
    const char* shortDate;
  };
  const rtl::TFormatSettings builtIn;
  const Case cases[] = {
      {"es_CO.UTF-8", ',', '.', ',', '.', '/', "dd/mm/yyyy"},
      // No locale chosen, or one the machine lacks: the built-in settings stand.
      {"C", '.', ',', '.', ',', '/', "dd/mm/yyyy"},
      {"POSIX", '.', ',', '.', ',', '/', "dd/mm/yyyy"},
      {"xx_NINGUNO.UTF-8", '.', ',', '.', ',', '/', "dd/mm/yyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const rtl::TFormatSettings s = rtl::LocaleFormatSettings(c.locale);
    EXPECT_EQ(s.DecimalSeparator, c.decimal);
    EXPECT_EQ(s.ThousandSeparator, c.thousand);
    EXPECT_EQ(s.CurrencyDecimalSeparator, c.moneyDecimal);
    EXPECT_EQ(s.CurrencyThousandSeparator, c.moneyThousand);
    EXPECT_EQ(s.DateSeparator, c.date);
    EXPECT_EQ(s.ShortDateFormat, c.shortDate);
    EXPECT_EQ(s.LongMonthNames, builtIn.LongMonthNames);
  }
}

// Without a name the environment decides, category by category, as the C library does.
TEST_F(FormatSettingsTest, ThePersonsEnvironmentChoosesEachCategory) {
  const char* saved = std::getenv("LC_ALL");
  const std::string restore = saved ? saved : "";
  unsetenv("LC_ALL");
  setenv("LANG", "C", 1);
  setenv("LC_NUMERIC", "es_CO.UTF-8", 1);
  const rtl::TFormatSettings s = rtl::LocaleFormatSettings("");
  unsetenv("LC_NUMERIC");
  if (saved) setenv("LC_ALL", restore.c_str(), 1);
  EXPECT_EQ(s.DecimalSeparator, ',');
  EXPECT_EQ(s.CurrencyDecimalSeparator, '.');

  // What reads and writes decimals follows the settings.
  rtl::FormatSettings() = s;
  EXPECT_EQ(rtl::StrToFloat("35,5"), 35.5);
  EXPECT_EQ(rtl::FloatToStr(35.5), "35,5");
  double read = 0;
  EXPECT_FALSE(rtl::TryStrToFloat("35.5", read));
}

}  // namespace
