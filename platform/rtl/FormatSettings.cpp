#include "rtl/FormatSettings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace rtl {
namespace {

// The locale name a category resolves to, as the C library resolves it.
std::string NameFor(const std::string& given, const char* category) {
  if (!given.empty()) return given;
  for (const char* var : {"LC_ALL", category, "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "C";
}

bool Neutral(const std::string& name) {
  return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// A locale of one category, freed on leaving.
class TLocale {
 public:
  TLocale(int mask, const std::string& name) : loc_(Neutral(name) ? nullptr : newlocale(mask, name.c_str(), nullptr)) {}
  ~TLocale() {
    if (loc_) freelocale(loc_);
  }
  TLocale(const TLocale&) = delete;
  TLocale& operator=(const TLocale&) = delete;
  explicit operator bool() const { return loc_ != nullptr; }
  std::string Info(nl_item item) const { return nl_langinfo_l(item, loc_); }

 private:
  locale_t loc_;
};

// A separator the settings can hold: one byte; a wider one (a narrow no-break space) reads as a
// blank, none at all as none.
void Separator(const std::string& text, char& into, bool grouping) {
  if (text.size() == 1) into = text[0];
  else if (!text.empty() && grouping) into = ' ';
  else if (text.empty() && grouping) into = '\0';
}

}  // namespace

TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

TFormatSettings LocaleFormatSettings(const std::string& localeName, TFormatSettings settings) {
  if (TLocale numeric(LC_NUMERIC_MASK, NameFor(localeName, "LC_NUMERIC")); numeric) {
    Separator(numeric.Info(RADIXCHAR), settings.DecimalSeparator, false);
    Separator(numeric.Info(THOUSEP), settings.ThousandSeparator, true);
  }
  if (TLocale money(LC_MONETARY_MASK, NameFor(localeName, "LC_MONETARY")); money) {
    Separator(money.Info(MON_DECIMAL_POINT), settings.CurrencyDecimalSeparator, false);
    Separator(money.Info(MON_THOUSANDS_SEP), settings.CurrencyThousandSeparator, true);
  }
  if (TLocale time(LC_TIME_MASK, NameFor(localeName, "LC_TIME")); time) {
    // "%d/%m/%y" gives dd/mm/yyyy with '/'.
    const std::string format = time.Info(D_FMT);
    std::string order;
    char separator = '\0';
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
      if (format[i] != '%') {
        if (!separator) separator = format[i];
        continue;
      }
      const char c = format[++i];
      if (c == 'd' || c == 'e') order += "dd";
      else if (c == 'm') order += "mm";
      else if (c == 'y' || c == 'Y') order += "yyyy";
      else continue;
      order += '/';
    }
    if (order.size() == 11 && separator) {
      settings.ShortDateFormat = order.substr(0, 10);
      settings.DateSeparator = separator;
    }
  }
  return settings;
}

}  // namespace rtl
