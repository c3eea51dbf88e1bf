#pragma once
#include <functional>
#include <string>

namespace rtl {

// Day number whose day 0 is 30 December 1899; the fraction is the time of day.
struct TDateTime {
  double value = 0.0;
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double v) : value(v) {}
  friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.value == b.value; }
  friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.value <=> b.value; }
};

TDateTime EncodeDate(int year, int month, int day);         // raises EConvertError on a bad date
TDateTime EncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
// The same without raising: false on a bad date or time.
bool TryEncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec, TDateTime& out);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec);
bool IsValidDate(int year, int month, int day);
TDateTime Date();  // today, time 0
TDateTime Now();   // local date and time
TDateTime DateOf(TDateTime d);  // time part dropped
TDateTime TimeOf(TDateTime d);  // date part dropped
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime d);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Replaces the clock behind Now() and Date() (tests fix the day); ResetClock restores local time.
void SetClock(std::function<TDateTime()> clock);
void ResetClock();

// Patterns: d dd ddd dddd m mm mmm mmmm (M as m) yy yyyy (Y as y) h hh n nn s ss z zzz,
// "/" = date separator, ":" = time separator, quoted text literal; m or mm right after h or hh
// is minutes; ddddd / dddddd = short / long date, c = short date and long time (time left out at
// midnight), t / tt = short / long time; an empty format means c.
std::string FormatDateTime(const std::string& format, TDateTime d);
// Under the process-wide short date format.
std::string DateToStr(TDateTime d);
std::string DateTimeToStr(TDateTime d);
TDateTime StrToDate(const std::string& text);       // raises EConvertError naming the text
TDateTime StrToDateTime(const std::string& text);   // date, optionally followed by a time
bool TryStrToDate(const std::string& text, TDateTime& out);
bool TryStrToDateTime(const std::string& text, TDateTime& out);
// Reads ISO text "yyyy-mm-dd[ hh:nn:ss[.zzz]]" (or with a 'T'), as the database stores dates;
// the server alone writes them.
bool TryIsoToDateTime(const std::string& text, TDateTime& out);

}  // namespace rtl
