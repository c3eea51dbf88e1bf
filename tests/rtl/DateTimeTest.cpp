/*
 * Checks the date-time value, a count of days whose fraction is the time of day, through encoding,
 * decoding, formatting and parsing. Plain tests cover the arithmetic and the ISO text; those that
 * read or change the format settings or the clock run on the DateTimeTest fixture. Several tests
 * go both ways, so that writing and reading have to agree.
 */
#include "rtl/DateTime.h"

#include <gtest/gtest.h>

#include <array>

#include "SettingsGuard.h"
#include "rtl/Exceptions.h"

using namespace rtl;

namespace {

using DateTimeTest = SettingsGuard;

TEST(DateScale, DayNumbersFromThe30thOfDecember1899) {
  struct Case { int y, m, d; double day; };
  // Day 60 is 28 February 1900 and day 61 is 1 March: 1900 has no 29th. The last two entries are
  // the ends of the scale, years 1 and 9999.
  const Case cases[] = {
      {1899, 12, 30, 0},  {1899, 12, 31, 1},  {1900, 1, 1, 2},      {1900, 2, 28, 60},
      {1900, 3, 1, 61},   {2000, 2, 29, 36585}, {2024, 2, 29, 45351}, {2026, 12, 26, 46382},
      {1899, 12, 29, -1}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d).value, c.day) << c.y << "-" << c.m << "-" << c.d;
    int y, m, d;
    DecodeDate(TDateTime(c.day), y, m, d);
    EXPECT_EQ((std::array{y, m, d}), (std::array{c.y, c.m, c.d})) << c.day;
  }
  // Every day of the scale: decoding (its own algorithm) and encoding meet.
  for (int day = -693593; day <= 2958465; ++day) {
    int y, m, d;
    DecodeDate(TDateTime(day), y, m, d);
    // Stops at the first mismatch; the loop covers 3,652,059 days and would otherwise flood the
    // output.
    ASSERT_EQ(EncodeDate(y, m, d).value, day) << y << "-" << m << "-" << d;
  }
  // Sunday is 1 and Saturday 7. 46382 is exactly 6626 weeks after day 0, so it is a Saturday too,
  // and day -1 is a Friday, 6. In C++ the remainder of a negative day is negative, so days before
  // 0 need care.
  EXPECT_EQ(DayOfWeek(TDateTime(0)), 7);       // a Saturday
  EXPECT_EQ(DayOfWeek(TDateTime(46382)), 7);
  EXPECT_EQ(DayOfWeek(TDateTime(-1)), 6);
}

TEST(DateScale, LeapYearsAndBadDates) {
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by both.
  EXPECT_FALSE(IsValidDate(1900, 2, 29));
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  EXPECT_TRUE(IsValidDate(2024, 2, 29));
  EXPECT_FALSE(IsValidDate(2023, 2, 29));
  EXPECT_FALSE(IsValidDate(2026, 4, 31));
  EXPECT_FALSE(IsValidDate(2026, 13, 1));
  EXPECT_FALSE(IsValidDate(0, 1, 1));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

// The non-raising encoding answers what the raising one does, before day 0 too.
TEST(DateScale, TryEncodeAgreesWithEncode) {
  // The first five are valid, the ends of the scale among them. The other seven each have one
  // field out of range, such as hour 24 or year 0.
  const std::array<int, 7> cases[] = {
      {2024, 2, 29, 0, 0, 0, 0},    {1899, 12, 29, 6, 0, 0, 0}, {1800, 1, 1, 0, 0, 0, 0},
      {9999, 12, 31, 23, 59, 59, 999}, {1, 1, 1, 12, 0, 0, 0},   {2023, 2, 29, 0, 0, 0, 0},
      {2026, 4, 31, 0, 0, 0, 0},    {2026, 1, 1, 24, 0, 0, 0},  {2026, 1, 1, 0, 60, 0, 0},
      {2026, 1, 1, 0, 0, 60, 0},    {2026, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    // No valid case encodes to -7, so a success that failed to write its result would show in the
    // comparison.
    TDateTime tried(-7);
    const bool ok = TryEncodeDateTime(c[0], c[1], c[2], c[3], c[4], c[5], c[6], tried);
    try {
      // The raising version decides what is expected: if it throws, the other must have returned
      // false.
      const TDateTime encoded = EncodeDateTime(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
      EXPECT_TRUE(ok);
      EXPECT_EQ(tried.value, encoded.value);
    } catch (const EConvertError&) {
      EXPECT_FALSE(ok);
    }
  }
}

TEST(DateScale, TimeOfDayRoundsToTheMillisecond) {
  const TDateTime t = EncodeDateTime(2026, 12, 26, 13, 45, 30, 250);
  int h, n, s, ms;
  DecodeTime(t, h, n, s, ms);
  EXPECT_EQ((std::array{h, n, s, ms}), (std::array{13, 45, 30, 250}));
  EXPECT_EQ(DateOf(t).value, 46382);

  // A hair before midnight is midnight of the next day, never 24:00.
  const TDateTime late(46382 + 1 - 1e-10);
  int y, m, d;
  DecodeDate(late, y, m, d);
  DecodeTime(late, h, n, s, ms);
  EXPECT_EQ((std::array{y, m, d, h, n, s, ms}), (std::array{2026, 12, 27, 0, 0, 0, 0}));
  EXPECT_EQ(DateOf(late).value, 46383);

  // Before day 0 the fraction still counts forward from the day: -1.25 is 29/12/1899 06:00.
  DecodeDate(TDateTime(-1.25), y, m, d);
  DecodeTime(TDateTime(-1.25), h, n, s, ms);
  EXPECT_EQ((std::array{y, m, d, h}), (std::array{1899, 12, 29, 6}));
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0).value, -1.25);
  // Far beyond what an integer day can hold, so it must be refused before any conversion.
  EXPECT_THROW(DecodeDate(TDateTime(1e300), y, m, d), EConvertError);
}

TEST_F(DateTimeTest, FormatDateTimePatterns) {
  const TDateTime t = EncodeDateTime(2026, 12, 26, 9, 5, 7, 45);
  struct Case { const char* format; const char* text; };
  // mm means minutes right after an hour and the month elsewhere: hh:mm gives 09:05, but mm hh
  // gives 12 09. Quoted text is copied as it stands, and an unclosed quote runs to the end. An
  // empty pattern acts like c.
  const Case cases[] = {
      {"dd/mm/yyyy", "26/12/2026"}, {"dd/MM/yyyy", "26/12/2026"}, {"d/m/yy", "26/12/26"},
      {"YY", "26"},                 {"yyyy", "2026"},             {"YYYY", "2026"},
      {"y", "26"},                  {"yyyymmdd", "20261226"},     {"hh:nn:ss", "09:05:07"},
      {"h:n:s", "9:5:7"},           {"hh:mm", "09:05"},           {"h.mm", "9.05"},
      {"mm hh", "12 09"},           {"zzz", "045"},               {"z", "45"},
      {"mmm", "dic"},               {"mmmm", "diciembre"},        {"ddd", "sáb"},
      {"dddd", "sábado"},           {"'Hoy es' dd", "Hoy es 26"}, {"\"mm\" mm", "mm 12"},
      {"ddddd", "26/12/2026"},      {"c", "26/12/2026 09:05:07"}, {"", "26/12/2026 09:05:07"},
      {"tt", "09:05:07"},           {"t", "09:05"},               {"yyyy-mm-dd", "2026-12-26"},
      {"'sin cerrar", "sin cerrar"}, {"x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, t), c.text) << c.format;

  // yyyy pads the year to four digits even here, while d and m do not pad.
  EXPECT_EQ(FormatDateTime("d/m/yyyy", EncodeDate(1, 2, 3)), "3/2/0001");
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 12, 26)), "26/12/2026");  // midnight leaves the time out

  // The slash and colon in a pattern are placeholders for these separators, not literal
  // characters.
  FormatSettings().DateSeparator = '-';
  FormatSettings().TimeSeparator = '.';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", t), "26-12-2026 09.05");
}

TEST_F(DateTimeTest, StrToDateReadsTheShortDateOrder) {
  // The fixed clock supplies a missing year and places two-digit ones. With 2026 the window runs
  // from 1976 to 2075, so 76 gives 1976 and 75 gives 2075; 0026 has four digits and stays year 26.
  FixClock(EncodeDateTime(2026, 6, 15, 10, 0, 0, 0));
  struct Case { const char* format; const char* text; int y, m, d; };
  const Case cases[] = {
      {"dd/mm/yyyy", "26/12/2026", 2026, 12, 26}, {"dd/mm/yyyy", " 1/2/2026 ", 2026, 2, 1},
      {"dd/mm/yyyy", "26/12", 2026, 12, 26},      {"dd/mm/yyyy", "26/12/2026/", 2026, 12, 26},
      {"dd/mm/yyyy", "1/1/26", 2026, 1, 1},       {"dd/mm/yyyy", "1/1/76", 1976, 1, 1},
      {"dd/mm/yyyy", "1/1/75", 2075, 1, 1},       {"dd/mm/yyyy", "1/1/0026", 26, 1, 1},
      {"dd/mm/yyyy", "29/02/2024", 2024, 2, 29},  {"mm/dd/yyyy", "12/26/2026", 2026, 12, 26},
      {"yyyy/mm/dd", "2026/12/26", 2026, 12, 26}, {"'el' d/m/y", "26/12/2026", 2026, 12, 26},
  };
  for (const Case& c : cases) {
    FormatSettings().ShortDateFormat = c.format;
    EXPECT_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.format << " " << c.text;
  }
  // Undoes the last format of the loop before the refusals are tried.
  FormatSettings().ShortDateFormat = "dd/mm/yyyy";
  // One trailing separator is accepted after a full date, as above, but not after day and month
  // alone. A time after the date is refused too; StrToDateTime is the one that takes it.
  for (const char* bad : {"", "abc", "26", "31/02/2026", "29/02/2023", "26-12-2026", "26/12/2026x",
                          "26/12/20260", "26/12/", "26/13/2026", "0/12/2026", "26/12/2026 10:00"}) {
    TDateTime d;
    EXPECT_FALSE(TryStrToDate(bad, d)) << bad;
  }
  try {
    StrToDate("30/02/2026");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'30/02/2026' is not a valid date");
  }
  // A date written under the settings reads back.
  const TDateTime d = EncodeDate(1999, 3, 7);
  EXPECT_EQ(StrToDate(DateToStr(d)), d);
}

TEST_F(DateTimeTest, StrToDateTimeTakesAnOptionalTime) {
  EXPECT_EQ(StrToDateTime("26/12/2026 13:45:30"), EncodeDateTime(2026, 12, 26, 13, 45, 30, 0));
  // The digits after the point are a decimal fraction of a second: .25 is 250 milliseconds, not
  // 25.
  EXPECT_EQ(StrToDateTime("26/12/2026 13:45:30.25"), EncodeDateTime(2026, 12, 26, 13, 45, 30, 250));
  EXPECT_EQ(StrToDateTime("26/12/2026"), EncodeDate(2026, 12, 26));
  // A time alone falls on day 0, so the value is just the fraction.
  EXPECT_EQ(StrToDateTime("13:45"), EncodeTime(13, 45, 0, 0));
  EXPECT_THROW(StrToDateTime("26/12/2026 25:00"), EConvertError);
  EXPECT_THROW(StrToDateTime("26/12/2026 10:00 x"), EConvertError);
  // Whole seconds, because the text written has no milliseconds and could not give them back.
  const TDateTime t = EncodeDateTime(2026, 12, 26, 13, 45, 30, 0);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t);
}

TEST_F(DateTimeTest, InjectedClockFixesNowAndDate) {
  const TDateTime at = EncodeDateTime(2026, 12, 26, 18, 30, 0, 0);
  FixClock(at);
  EXPECT_EQ(Now(), at);
  // Date follows the injected clock as well and drops the time of day.
  EXPECT_EQ(Date(), EncodeDate(2026, 12, 26));
  ResetClock();
  EXPECT_NE(Now(), at);
  // After the reset the real clock answers; any moment past the start of 2024 will do.
  EXPECT_GT(Now().value, EncodeDate(2024, 1, 1).value);
}

TEST(IsoText, ReadsItsShapesAndRefusesOthers) {
  struct Case { const char* text; TDateTime value; };
  const Case cases[] = {
      {"2026-12-26", EncodeDate(2026, 12, 26)},
      {"2026-12-26 13:45:30", EncodeDateTime(2026, 12, 26, 13, 45, 30, 0)},
      {"2026-12-26 13:45:30.250", EncodeDateTime(2026, 12, 26, 13, 45, 30, 250)},
      {"1899-12-30", TDateTime(0)},
  };
  for (const Case& c : cases) {
    TDateTime d;
    ASSERT_TRUE(TryIsoToDateTime(c.text, d)) << c.text;
    EXPECT_EQ(d, c.value) << c.text;
  }
  TDateTime d;
  // A T may stand in for the space, and the seconds may be left out.
  EXPECT_TRUE(TryIsoToDateTime("2026-12-26T13:45", d));
  EXPECT_EQ(d, EncodeDateTime(2026, 12, 26, 13, 45, 0, 0));
  // The shape is strict: two digits for month and day, at least hours and minutes once a time
  // begins, digits after a decimal point, and nothing trailing, not even a space.
  for (const char* bad : {"", "2026-13-01", "2026-02-30", "2026-12-26 13", "26/12/2026", "2026-12-26 ",
                          "2026-12-26 24:00:00", "2026-12-26 13:45:30.", "2026-1-2"})
    EXPECT_FALSE(TryIsoToDateTime(bad, d)) << bad;
}

}  // namespace
