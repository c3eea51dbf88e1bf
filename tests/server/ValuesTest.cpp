// Column types from declarations, parameter neighbours in command texts, and how values are
// stored: the pieces every provider call goes through.

#include <cstdio>

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "server/ColumnTypes.h"
#include "server/SqlText.h"
#include "server/ValueCodec.h"

namespace {

using db::TFieldType;
using srv::ColumnType;

TEST(ColumnTypes, DeclaredTypesGiveTheFieldTypes) {
  struct Case {
    const char* decl;
    TFieldType type;
    int size;
  };
  // The size is the declared length for text types and 0 for the others, so NUMERIC(12,2) loses
  // its digits. CHAR without a length counts as 1 and TEXT as 255. Letter case and blanks inside
  // the brackets make no difference.
  const Case cases[] = {
      {"SMALLINT", TFieldType::SmallInt, 0},      {"smallint", TFieldType::SmallInt, 0},
      {"INTEGER", TFieldType::Integer, 0},        {"INT", TFieldType::Integer, 0},
      {"DOUBLE PRECISION", TFieldType::Float, 0}, {"FLOAT", TFieldType::Float, 0},
      {"NUMERIC(12,2)", TFieldType::Float, 0},    {"REAL", TFieldType::Float, 0},
      {"DATE", TFieldType::DateTime, 0},          {"DATETIME", TFieldType::DateTime, 0},
      {"TIMESTAMP", TFieldType::DateTime, 0},     {"VARCHAR(12)", TFieldType::String, 12},
      {"varchar( 40 )", TFieldType::String, 40}, {"CHARACTER VARYING(8)", TFieldType::String, 8},
      {"CHAR(12)", TFieldType::FixedChar, 12},    {"CHAR", TFieldType::FixedChar, 1},
      {"TEXT", TFieldType::String, 255},          {"BLOB", TFieldType::Blob, 0},
      {"BYTEA", TFieldType::Blob, 0},             {"BOOLEAN", TFieldType::Boolean, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decl);
    auto t = srv::ColumnTypeFromDecl(c.decl);
    // Stops the test here when there is no type, because the next lines read through the optional.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->type, c.type);
    EXPECT_EQ(t->size, c.size);
  }
  EXPECT_FALSE(srv::ColumnTypeFromDecl("").has_value());  // an expression
}

TEST(SqlText, ParametersFindTheColumnTheyMeet) {
  // The column may stand on either side of the operator, and a table prefix such as "t." is
  // dropped. The quoted ':noparam' and the commented-out :comentado are not parameters, and
  // :suelto meets only a number, so none of the three appears in the result.
  auto cols = srv::ParamColumns(
      "update bi_hvint set ind_acti = 'I',fec_deja = :pFecDeja\r\nwhere  cod_empr = :pCodempr \r\n"
      "and t.nro_cont=:PNROCONT and :pLimite < sue_basi and cod_carg = ':noparam' -- and x = :comentado\r\n"
      "and COD_VARI IS :cv and nom like :patron and x = 1 + :suelto");
  // Parameter names come out in lower case, while column names keep the spelling of the text, as
  // COD_VARI shows.
  std::map<std::string, std::string> expected = {{"pfecdeja", "fec_deja"}, {"pcodempr", "cod_empr"},
                                                 {"pnrocont", "nro_cont"}, {"plimite", "sue_basi"},
                                                 {"cv", "COD_VARI"},       {"patron", "nom"}};
  EXPECT_EQ(cols, expected);
}

TEST(ValueCodec, DatesAreStoredAsOneTextPerInstant) {
  struct Case {
    rtl::TDateTime d;
    const char* text;
  };
  // Milliseconds are written only when there are some: 120 gives ".120", while 0 adds nothing.
  // Equal instants therefore give equal texts, which comparing stored dates as text depends on.
  const Case cases[] = {
      {rtl::TDateTime(0), "1899-12-30 00:00:00"},  // day 0 is a date, not a null
      {rtl::EncodeDate(2018, 3, 15), "2018-03-15 00:00:00"},
      {rtl::EncodeDateTime(2024, 2, 29, 23, 59, 58, 0), "2024-02-29 23:59:58"},
      {rtl::EncodeDateTime(2024, 2, 29, 7, 5, 3, 120), "2024-02-29 07:05:03.120"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(srv::DateTimeText(c.d), c.text);
    rtl::TDateTime back;
    ASSERT_TRUE(srv::TryDateTimeFromText(c.text, back));
    EXPECT_EQ(srv::DateTimeText(back), c.text);  // a read value finds its row again
  }
  rtl::TDateTime d;
  // A day-first date and a day that does not exist are both refused, not rearranged or rolled over
  // into March.
  EXPECT_FALSE(srv::TryDateTimeFromText("15/03/2018", d));
  EXPECT_FALSE(srv::TryDateTimeFromText("2018-02-30 00:00:00", d));
}

// The stored shapes are read at their fixed places; they must read as the general ISO reader does.
TEST(ValueCodec, StoredDateShapesReadAsTheGeneralReaderReadsThem) {
  // Mixes good and bad texts: 29 February in a common and a leap year, month 0 and 13, hour 24,
  // minute and second 60, year 0, a sign or letter among the digits, a missing digit. The last two
  // lie before day 0, where the date number is negative.
  const char* const texts[] = {"0001-01-01", "9999-12-31 23:59:59", "2023-02-29", "2024-02-29", "2024-13-01",
                               "2024-00-10", "2024-04-31 00:00:00", "2024-04-30 24:00:00", "2024-04-30 23:60:00",
                               "2024-04-30 23:59:60", "0000-01-01", "1899-12-30 12:00:00", "2024-04-30 10:11:12.5",
                               "2024/04/30", "2024-04-3a", "2024-04-30 1a:00:00",
                               "+024-04-30", "2024-04-30 10:11:1", "1899-12-29 06:00:00", "1800-01-01"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    rtl::TDateTime fast(-1), general(-1);
    const bool read = srv::TryDateTimeFromText(text, fast);
    // Refusing a text is agreement too, so the results are compared first and the values only when
    // both were read.
    EXPECT_EQ(read, rtl::TryIsoToDateTime(text, general));
    if (read) {
      EXPECT_EQ(fast.value, general.value);
    }
  }
  // Every day of the years near the scale's day 0 and of the leap-rule centuries, and the first and
  // last days of every year, at midnight and at a time of day.
  auto check = [](int y, int m, int day) {
    // The longest text, a date with its time, has 19 characters plus the closing zero.
    char text[32];
    for (const char* time : {"", " 00:00:00", " 13:07:59"}) {
      std::snprintf(text, sizeof text, "%04d-%02d-%02d%s", y, m, day, time);
      rtl::TDateTime fast(-1), general(-1);
      // Inside a lambda a failed ASSERT leaves only this call, so the loops go on with the next
      // date.
      ASSERT_TRUE(srv::TryDateTimeFromText(text, fast)) << text;
      ASSERT_TRUE(rtl::TryIsoToDateTime(text, general)) << text;
      // Compared exactly, with no tolerance: the two readers must arrive at the same
      // floating-point number.
      ASSERT_EQ(fast.value, general.value) << text;
    }
  };
  // 1700, 1900 and 2100 divide by 100 but not by 400 and have no 29 February; 400, 1600 and 2000
  // have one.
  for (int y : {1, 4, 100, 400, 1600, 1700, 1898, 1899, 1900, 1901, 2000, 2024, 2100, 9999})
    for (int m = 1; m <= 12; ++m)
      for (int day = 1; day <= rtl::DaysInMonth(y, m); ++day) check(y, m, day);
  // Two days with three time forms in each of 9999 years make 59,994 comparisons, which catch a
  // day count that slips at a year's end.
  for (int y = 1; y <= 9999; ++y) {
    check(y, 1, 1);
    check(y, 12, 31);
  }
  // Only the shape the database writes: the general reader's other separator is not it.
  rtl::TDateTime d;
  EXPECT_FALSE(srv::TryDateTimeFromText("2024-04-30T10:11:12", d));
}

TEST(ValueCodec, WrittenValuesFitTheirColumn) {
  const ColumnType smallint{TFieldType::SmallInt, 0}, fixed{TFieldType::FixedChar, 12},
      text{TFieldType::String, 5}, date{TFieldType::DateTime, 0};
  using srv::Limits;
  using srv::SqlValue;
  // Trailing blanks of a fixed-width value are cut before storing, so padded and unpadded codes
  // are stored alike.
  EXPECT_EQ(srv::ToColumnValue(rtl::Variant("41          "), fixed, Limits::Check, "c"), SqlValue::Text("41"));
  EXPECT_EQ(srv::ToColumnValue(rtl::Variant("12"), smallint, Limits::Check, "c"), SqlValue::Int(12));
  // 43205 days after day 0, 1899-12-30, is 2018-04-15, and the half day is noon.
  EXPECT_EQ(srv::ToColumnValue(rtl::Variant(43205.5), date, Limits::Check, "c"), SqlValue::Text("2018-04-15 12:00:00"));
  // Five characters but seven bytes in UTF-8: the column's limit of 5 counts characters.
  EXPECT_EQ(srv::ToColumnValue(rtl::Variant("ñandú"), text, Limits::Check, "c"), SqlValue::Text("ñandú"));
  EXPECT_EQ(srv::ToColumnValue(rtl::Variant(), text, Limits::Check, "c"), SqlValue::Null());
  // 40000 is above 32767, the largest smallint. It is refused, as are six characters for five
  // places and a word for a number; nothing is cut or wrapped to fit.
  EXPECT_THROW(srv::ToColumnValue(rtl::Variant(int32_t{40000}), smallint, Limits::Check, "c"), rtl::EDatabaseError);
  EXPECT_THROW(srv::ToColumnValue(rtl::Variant("abcdef"), text, Limits::Check, "c"), rtl::EDatabaseError);
  EXPECT_THROW(srv::ToColumnValue(rtl::Variant("doce"), smallint, Limits::Check, "c"), rtl::EDatabaseError);
}

TEST(ValueCodec, StoredValuesReadAsTheColumnsType) {
  using srv::SqlValue;
  // Checks the variant's type and not just its value: the column decides that 7 comes back as a
  // smallint, and in the next check as a float.
  EXPECT_EQ(srv::ToVariant(SqlValue::Int(7), {TFieldType::SmallInt, 0}).Type(), rtl::VarType::SmallInt);
  EXPECT_EQ(srv::ToVariant(SqlValue::Int(7), {TFieldType::Float, 0}), rtl::Variant(7.0));
  // Blanks are cut on reading as well, so a row stored with padding still equals the plain code.
  EXPECT_EQ(srv::ToVariant(SqlValue::Text("41   "), {TFieldType::FixedChar, 12}), rtl::Variant("41"));
  EXPECT_EQ(srv::ToVariant(SqlValue::Text("2018-03-15 00:00:00"), {TFieldType::DateTime, 0}),
            rtl::Variant(rtl::EncodeDate(2018, 3, 15)));
  EXPECT_TRUE(srv::ToVariant(SqlValue::Null(), {TFieldType::String, 5}).IsNull());
  // Text typed into a number column by hand is handed over as it is.
  EXPECT_EQ(srv::ToVariant(SqlValue::Text("n/a"), {TFieldType::Integer, 0}), rtl::Variant("n/a"));
}

}  // namespace
