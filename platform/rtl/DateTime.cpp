/*
 * Converts between calendar dates, clock times, text and a day number held as a double, whose
 * whole part is the day and whose fraction is the time. Decoding and formatting go through
 * SplitValue, which rounds to whole milliseconds once, so the date and the time taken from one
 * value agree. Encoding checks ranges first and joins the parts with Combine, the inverse of that
 * split. Text is read by a small cursor under the process-wide format settings, except ISO text,
 * which has a fixed layout. The replaceable clock behind Now is state shared by the process and
 * guarded by a mutex; it also decides the century of two-digit years and the year of dates typed
 * without one.
 */
#include "rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace rtl {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Day 0 of the scale (30 Dec 1899) counted from 1 Jan 1970.
constexpr int64_t kEpochOffset = 25569;

// Days before each month of a common year.
constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// Day 0 of the scale counted from 1 Jan of year 1 as day 1.
constexpr int64_t kScaleFromYear1 = 693594;

// The scale's day number of a valid date (years 1..9999): whole years, then the year's days.
int64_t DayNumber(int year, int month, int day, bool leap) {
  // Unsigned arithmetic relies on the caller having checked that year is at least 1. For 1 Jan
  // 1970, y is 1969 and days is 718685 + 492 - 19 + 4 + 0 + 1 = 719163, which gives 25569 on the
  // scale.
  const auto y = static_cast<unsigned>(year - 1);
  const unsigned days = y * 365 + y / 4 - y / 100 + y / 400 + static_cast<unsigned>(kDaysBefore[month]) +
                        (month > 2 && leap) + static_cast<unsigned>(day);
  return static_cast<int64_t>(days) - kScaleFromYear1;
}

// Turns days since 1 Jan 1970 into a date with integer arithmetic alone. Years are counted from 1
// March here, so the leap day falls at the end of a year and month lengths follow one formula.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // Moves the origin to 1 March of year 0. For z = 0 the steps give era 4, doe 135080, yoe 369,
  // doy 306 and mp 10, hence 1 January 1970.
  z += 719468;
  // A Gregorian cycle of 400 years has 146097 days. The adjustment for negative z makes the
  // division round down, which keeps doe within 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the year that began the March before, so they belong to the next
  // calendar year.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The day number and the milliseconds of the day, rounded together so that a time just short of
// midnight reads as the next day rather than as 24:00. Before day 0 the fraction counts forward
// from the (negative) day, as the scale has always done.
struct Split {
  int64_t day = 0;
  int64_t ms = 0;
};

// Beyond 31 Dec 9999 (or not a number) there is no date to show.
constexpr double kMaxDay = 2958466.0;

Split SplitValue(TDateTime d) {
  // The check comes before the rounding because llround has no defined result for NaN or for
  // values too large for its type.
  if (!std::isfinite(d.value) || std::fabs(d.value) >= kMaxDay + 1)
    throw EConvertError("Invalid argument to date decode");
  // Works on the magnitude, so the fraction counts forward from a negative day as well: -1.25
  // becomes 108000000 ms, that is day 1 and 21600000 ms, and the sign then goes back on the day
  // alone, giving 06:00 on day -1.
  const long double a = std::fabs(static_cast<long double>(d.value));
  const auto total = static_cast<int64_t>(std::llround(a * kMsPerDay));
  Split s{total / kMsPerDay, total % kMsPerDay};
  if (d.value < 0) s.day = -s.day;
  return s;
}

// Before day 0 the time is subtracted, so that it grows the magnitude: day -1 at 06:00 is -1.25,
// not -0.75. SplitValue depends on this form.
TDateTime Combine(double date, double time) {
  return TDateTime(date < 0 ? date - time : date + time);
}

// A function-local static is built on first use, so the clock can be used even while other globals
// are still being initialised.
std::mutex& ClockMutex() {
  static std::mutex m;
  return m;
}
// An empty function means that the system clock applies. Access it only with ClockMutex held.
std::function<TDateTime()>& Clock() {
  static std::function<TDateTime()> clock;
  return clock;
}

TDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // Taken from the same reading as the seconds, so the two parts belong to one instant.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                        static_cast<int>(ms));
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Pads with zeros but never cuts: 7 with two digits gives "07", 123 with two digits gives "123".
void AppendNumber(std::string& out, long long v, int minDigits) {
  std::string t = std::to_string(v);
  if (static_cast<int>(t.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - t.size(), '0');
  out += t;
}

// Walks the pattern and appends to out. Patterns that stand for other patterns (c, t, ddddd)
// recurse with the same value and a higher depth.
void AppendFormat(std::string& out, const std::string& format, TDateTime d, int depth) {
  const TFormatSettings& fs = FormatSettings();
  if (depth > 2) return;  // formats that name themselves end here
  int year, month, day, hour, min, sec, msec;
  // Decoding precedes any output, so a value out of range raises EConvertError even for a pattern
  // of plain text.
  DecodeDate(d, year, month, day);
  DecodeTime(d, hour, min, sec, msec);
  // The last pattern letter seen. Separators and quoted text leave it alone, which is how the mm
  // in "hh:mm" is still known to follow an hour.
  char last = 0;
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      // A quote that is never closed takes the rest of the pattern as literal text.
      const size_t close = format.find(c, i + 1);
      const size_t end = close == std::string::npos ? n : close;
      out.append(format, i + 1, end - i - 1);
      i = close == std::string::npos ? n : close + 1;
      continue;
    }
    if (c == '/') { if (fs.DateSeparator) out += fs.DateSeparator; ++i; continue; }
    if (c == ':') { if (fs.TimeSeparator) out += fs.TimeSeparator; ++i; continue; }
    char token = UpperAscii(c);
    // Bytes other than ASCII letters are copied as they are, so multi-byte characters pass through
    // whole.
    if (token < 'A' || token > 'Z') { out += c; ++i; continue; }
    // A run is made of the identical character, case included: "dd" is one token of two, "Dd" two
    // tokens of one.
    size_t j = i;
    while (j < n && format[j] == c) ++j;
    int count = static_cast<int>(j - i);
    i = j;
    // Since last then becomes N, a second mm in "hh:mm mm" is the month again.
    if (token == 'M' && last == 'H') token = 'N';
    last = token;
    switch (token) {
      case 'Y':
        if (count <= 2) AppendNumber(out, year % 100, 2);
        else AppendNumber(out, year, 4);
        break;
      case 'M':
        if (count <= 2) AppendNumber(out, month, count);
        else if (count == 3) out += fs.ShortMonthNames[static_cast<size_t>(month - 1)];
        else out += fs.LongMonthNames[static_cast<size_t>(month - 1)];
        break;
      case 'D':
        if (count <= 2) AppendNumber(out, day, count);
        else if (count == 3) out += fs.ShortDayNames[static_cast<size_t>(DayOfWeek(d) - 1)];
        else if (count == 4) out += fs.LongDayNames[static_cast<size_t>(DayOfWeek(d) - 1)];
        else if (count == 5) AppendFormat(out, fs.ShortDateFormat, d, depth + 1);
        else AppendFormat(out, fs.LongDateFormat, d, depth + 1);
        break;
      case 'H': AppendNumber(out, hour, std::min(count, 2)); break;
      case 'N': AppendNumber(out, min, std::min(count, 2)); break;
      case 'S': AppendNumber(out, sec, std::min(count, 2)); break;
      case 'Z': AppendNumber(out, msec, std::min(count, 3)); break;
      case 'T':
        AppendFormat(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, d, depth + 1);
        break;
      case 'C':
        AppendFormat(out, fs.ShortDateFormat, d, depth + 1);
        if (hour != 0 || min != 0 || sec != 0 || msec != 0) {
          out += ' ';
          AppendFormat(out, fs.LongTimeFormat, d, depth + 1);
        }
        break;
      default:
        out.append(static_cast<size_t>(count), c);
        break;
    }
  }
}

// A cursor over the text being read, with the scanning steps dates and times are made of.
struct Scanner {
  const std::string& s;
  size_t pos = 0;

  void Blanks() {
    while (pos < s.size() && s[pos] == ' ') ++pos;
  }
  // Reads one to four digits and fails on a fifth. The digit count is reported because it tells a
  // two-digit year from a padded one and gives the scale of a fraction. A failed read does not
  // move the cursor back.
  bool Number(int& value, int& digits) {
    Blanks();
    const size_t start = pos;
    long long v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 4) v = v * 10 + (s[pos++] - '0');
    digits = static_cast<int>(pos - start);
    if (digits == 0 || (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')) return false;
    value = static_cast<int>(v);
    return true;
  }
  bool Char(char c) {
    Blanks();
    // A zero character stands for a separator that is not set and matches nothing.
    if (c != 0 && pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  bool AtEnd() {
    Blanks();
    return pos >= s.size();
  }
};

enum class DateOrder { DMY, MDY, YMD };

// The first d, m or y outside quotes decides the order, so "yyyy-mm-dd" gives YMD; a pattern with
// none of them counts as day first.
DateOrder OrderOf(const std::string& format) {
  bool quoted = false;
  char quote = 0;
  for (char c : format) {
    if (quoted) { if (c == quote) quoted = false; continue; }
    if (c == '"' || c == '\'') { quoted = true; quote = c; continue; }
    switch (UpperAscii(c)) {
      case 'D': return DateOrder::DMY;
      case 'M': return DateOrder::MDY;
      case 'Y': return DateOrder::YMD;
      default: break;
    }
  }
  return DateOrder::DMY;
}

int CurrentYear() {
  int y, m, d;
  DecodeDate(Now(), y, m, d);
  return y;
}

bool ScanDate(Scanner& sc, TDateTime& out) {
  const TFormatSettings& fs = FormatSettings();
  const DateOrder order = OrderOf(fs.ShortDateFormat);
  int n1, n2, n3, l1, l2, l3;
  if (!sc.Number(n1, l1) || !sc.Char(fs.DateSeparator) || !sc.Number(n2, l2)) return false;
  int y, m, d, yearDigits;
  if (sc.Char(fs.DateSeparator)) {
    if (!sc.Number(n3, l3)) return false;
    switch (order) {
      case DateOrder::MDY: y = n3; yearDigits = l3; m = n1; d = n2; break;
      case DateOrder::DMY: y = n3; yearDigits = l3; m = n2; d = n1; break;
      default: y = n1; yearDigits = l1; m = n2; d = n3; break;
    }
    // Goes by the digits typed, so "0030" stays year 30. With the current year 2024 and a window
    // of 50, base is 1974: 80 becomes 1980, while 30 becomes 1930, falls before base and moves to
    // 2030. A window of 0 keeps the current century.
    if (yearDigits <= 2) {
      const int window = fs.TwoDigitYearCenturyWindow;
      const int base = CurrentYear() - window;
      y += base / 100 * 100;
      if (window > 0 && y < base) y += 100;
    }
  } else {
    // Two numbers alone mean a day and month of the current year; year-first order reads them as
    // month, then day.
    y = CurrentYear();
    if (order == DateOrder::DMY) { d = n1; m = n2; }
    else { m = n1; d = n2; }
  }
  // Accepts one more separator after a complete three-part date.
  sc.Char(fs.DateSeparator);
  if (!IsValidDate(y, m, d)) return false;
  out = EncodeDate(y, m, d);
  return true;
}

bool ScanTime(Scanner& sc, TDateTime& out) {
  const TFormatSettings& fs = FormatSettings();
  int hour, min = 0, sec = 0, digits;
  double fraction = 0;
  if (!sc.Number(hour, digits)) return false;
  if (sc.Char(fs.TimeSeparator)) {
    if (!sc.Number(min, digits)) return false;
    if (sc.Char(fs.TimeSeparator)) {
      if (!sc.Number(sec, digits)) return false;
      if (sc.Char(fs.DecimalSeparator)) {
        int ms;
        if (!sc.Number(ms, digits)) return false;
        // Scales by the digits typed: "5" is half a second, "05" a twentieth.
        fraction = ms / std::pow(10.0, digits);
      }
    }
  }
  if (hour > 23 || min > 59 || sec > 59) return false;
  out = EncodeTime(hour, min, sec, static_cast<int>(std::lround(fraction * 1000)) % 1000);
  return true;
}

}  // namespace

namespace {
// Called inside the library too (a fetch checks every stored date), where the exported
// functions are not inlined.
bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int MonthDays(int month, bool leap) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // DaysInMonth passes its month unchecked, so a bad one yields 0 instead of reading outside the
  // table.
  if (month < 1 || month > 12) return 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}
int MonthDays(int year, int month) { return MonthDays(month, Leap(year)); }
bool ValidDate(int year, int month, int day, bool leap) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= MonthDays(month, leap);
}
bool ValidDate(int year, int month, int day) { return ValidDate(year, month, day, Leap(year)); }
}  // namespace

bool IsLeapYear(int year) { return Leap(year); }
int DaysInMonth(int year, int month) { return MonthDays(year, month); }

bool IsValidDate(int year, int month, int day) { return ValidDate(year, month, day); }

TDateTime EncodeDate(int year, int month, int day) {
  const bool leap = Leap(year);
  if (!ValidDate(year, month, day, leap)) throw EConvertError("Invalid argument to date encode");
  return TDateTime(static_cast<double>(DayNumber(year, month, day, leap)));
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    throw EConvertError("Invalid argument to time encode");
  const int64_t ms = ((static_cast<int64_t>(hour) * 60 + min) * 60 + sec) * 1000 + msec;
  // 18:00 is 64800000 ms, which gives 0.75.
  return TDateTime(static_cast<double>(ms) / kMsPerDay);
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
  return Combine(EncodeDate(year, month, day).value, EncodeTime(hour, min, sec, msec).value);
}

// On failure out keeps its former value. The leap flag is worked out once and serves both the
// check and the day number.
bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& out) {
  const bool leap = Leap(year);
  if (!ValidDate(year, month, day, leap) || hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 ||
      msec < 0 || msec > 999)
    return false;
  const int64_t ms = ((static_cast<int64_t>(hour) * 60 + min) * 60 + sec) * 1000 + msec;
  const double date = static_cast<double>(DayNumber(year, month, day, leap));
  out = ms == 0 ? TDateTime(date) : Combine(date, static_cast<double>(ms) / kMsPerDay);
  return true;
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
  CivilFromDays(SplitValue(d).day - kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec) {
  int64_t ms = SplitValue(d).ms;
  msec = static_cast<int>(ms % 1000);
  ms /= 1000;
  sec = static_cast<int>(ms % 60);
  ms /= 60;
  min = static_cast<int>(ms % 60);
  hour = static_cast<int>(ms / 60);
}

int DayOfWeek(TDateTime d) {
  // The second modulo keeps the result positive for days before day 0: day 0 gives 7, day 1 gives
  // 1 and day -8 gives 6, a Friday.
  const int64_t day = SplitValue(d).day;
  // Day 0 was a Saturday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

void SetClock(std::function<TDateTime()> clock) {
  std::lock_guard lock(ClockMutex());
  Clock() = std::move(clock);
}

void ResetClock() { SetClock({}); }

TDateTime Now() {
  // The clock is copied under the lock and called after its release, so a clock that itself calls
  // Now or SetClock does not block on the mutex.
  std::function<TDateTime()> clock;
  {
    std::lock_guard lock(ClockMutex());
    clock = Clock();
  }
  return clock ? clock() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }

TDateTime DateOf(TDateTime d) { return TDateTime(static_cast<double>(SplitValue(d).day)); }

// The result is never negative: -1.25 gives 0.25.
TDateTime TimeOf(TDateTime d) { return TDateTime(static_cast<double>(SplitValue(d).ms) / kMsPerDay); }

std::string FormatDateTime(const std::string& format, TDateTime d) {
  std::string out;
  AppendFormat(out, format.empty() ? std::string("c") : format, d, 0);
  return out;
}

std::string DateToStr(TDateTime d) { return FormatDateTime(FormatSettings().ShortDateFormat, d); }

std::string DateTimeToStr(TDateTime d) { return FormatDateTime("c", d); }

bool TryStrToDate(const std::string& text, TDateTime& out) {
  Scanner sc{text};
  TDateTime d;
  if (!ScanDate(sc, d) || !sc.AtEnd()) return false;
  out = d;
  return true;
}

TDateTime StrToDate(const std::string& text) {
  TDateTime d;
  if (!TryStrToDate(text, d)) throw EConvertError("'" + text + "' is not a valid date");
  return d;
}

bool TryStrToDateTime(const std::string& text, TDateTime& out) {
  {
    Scanner sc{text};
    TDateTime date, time;
    // The end of text is tested before a time is tried; with a date alone, time keeps its default
    // of 0.
    if (ScanDate(sc, date) && (sc.AtEnd() || (ScanTime(sc, time) && sc.AtEnd()))) {
      out = Combine(date.value, time.value);
      return true;
    }
  }
  // The failed attempt may have consumed digits, so a new cursor starts from the beginning. A time
  // alone yields a value on day 0.
  Scanner sc{text};
  TDateTime time;
  if (ScanTime(sc, time) && sc.AtEnd()) {
    out = time;
    return true;
  }
  return false;
}

TDateTime StrToDateTime(const std::string& text) {
  TDateTime d;
  if (!TryStrToDateTime(text, d)) throw EConvertError("'" + text + "' is not a valid date and time");
  return d;
}

bool TryIsoToDateTime(const std::string& text, TDateTime& out) {
  size_t p = 0;
  // Takes exactly count digits, so "2024-3-05" is refused.
  auto digits = [&](int count, int& v) {
    if (p + static_cast<size_t>(count) > text.size()) return false;
    v = 0;
    for (int k = 0; k < count; ++k) {
      const char c = text[p++];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    return true;
  };
  auto lit = [&](char c) { return p < text.size() && text[p] == c ? (++p, true) : false; };
  int y, m, d, h = 0, n = 0, s = 0, ms = 0;
  if (!digits(4, y) || !lit('-') || !digits(2, m) || !lit('-') || !digits(2, d)) return false;
  if (!IsValidDate(y, m, d)) return false;
  if (p < text.size()) {
    if (!lit(' ') && !lit('T')) return false;
    if (!digits(2, h) || !lit(':') || !digits(2, n)) return false;
    if (lit(':')) {
      if (!digits(2, s)) return false;
      if (lit('.')) {
        // Any number of fraction digits; milliseconds are kept.
        const size_t start = p;
        // The first digit is worth 100 ms, the next 10, and so on; the cast drops what is below a
        // millisecond, so ".1239" gives 123.
        double scale = 100, frac = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
          frac += (text[p++] - '0') * scale;
          scale /= 10;
        }
        if (p == start) return false;
        ms = static_cast<int>(frac);
      }
    }
    if (p != text.size() || h > 23 || n > 59 || s > 59) return false;
  }
  out = EncodeDateTime(y, m, d, h, n, s, ms);
  return true;
}

}  // namespace rtl
