/*
 * Checks the conversion and text routines of the rtl layer mostly with tables of input and
 * expected result. Tests that switch the decimal separator run on the guard fixture through
 * TEST_F, because that setting is shared by the whole process and has to be put back for the tests
 * that follow. The others are plain TEST cases, as they leave no setting changed. Numbers are
 * checked in both directions, and the text cases pin down that letters are treated as bytes, with
 * case folding limited to ASCII.
 */
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SettingsGuard.h"
#include "rtl/Exceptions.h"

using namespace rtl;

namespace {

using SysUtilsTest = SettingsGuard;

TEST(StrToInt, AcceptsOnlyBlanksSignAndDigits) {
  struct Case { const char* text; bool ok; int value; };
  // Blanks are accepted in front of the number but not behind it, and a tab does not count as a
  // blank. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
  // literal.
  const Case cases[] = {
      {"12", true, 12},           {"  -7", true, -7},       {"+5", true, 5},
      {"007", true, 7},           {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"", false, 0},             {"  ", false, 0},         {"-", false, 0},
      {"12 ", false, 0},          {"12A", false, 0},        {"1.5", false, 0},
      {"- 1", false, 0},          {"\t1", false, 0},        {"0x1F", false, 0},
      {"2147483648", false, 0},   {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    int v = -1;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
    // The same table drives the default-value variant: "12 " is refused, so -99 comes back.
    EXPECT_EQ(StrToIntDef(c.text, -99), c.ok ? c.value : -99) << c.text;
  }
}

TEST(StrToInt, ErrorNamesTheText) {
  try {
    StrToInt("abc");
    // FAIL returns from the test instead of throwing, so the handler below does not catch it.
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

TEST_F(SysUtilsTest, StrToFloatFollowsTheDecimalSeparator) {
  struct Case { const char* text; bool ok; double value; };
  // Unlike the integer parser, this one takes blanks on both sides. A bare point, an exponent
  // without digits and a value too large for a double, such as 1e999, are refused rather than
  // turned into zero or infinity.
  const Case dot[] = {
      {"1.5", true, 1.5},  {" 2.5 ", true, 2.5}, {"-3", true, -3}, {".5", true, 0.5}, {"5.", true, 5},
      {"1e3", true, 1000}, {"1E-2", true, 0.01}, {"+4", true, 4},
      {"", false, 0},      {"abc", false, 0},    {"1,5", false, 0}, {"1.5.2", false, 0},
      {"e5", false, 0},    {"1e", false, 0},     {".", false, 0},   {"1 5", false, 0},
      {"1e999", false, 0}, {"nan", false, 0},    {"inf", false, 0},
  };
  for (const Case& c : dot) {
    double v = -1;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  // The separator replaces the point instead of being added to it: once it is a comma, "1.5" is an
  // error.
  FormatSettings().DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  try {
    StrToFloat("abc");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
}

TEST_F(SysUtilsTest, FloatToStrGivesTheShortestText) {
  struct Case { double value; const char* text; };
  // Plain notation reaches 123456789012345, and 1e15 already takes an exponent. On the small side
  // 0.0001 stays plain while 1.5e-6 does not.
  const Case cases[] = {
      {15.0, "15"},          {0.5, "0.5"},        {-2.25, "-2.25"},
      {0.0, "0"},            {1e20, "1E20"},      {1.5e-6, "1.5E-6"},
      {0.0001, "0.0001"},    {1e15, "1E15"},      {123456789012345.0, "123456789012345"},
      {0.1 + 0.2, "0.30000000000000004"},       {1234.5678, "1234.5678"},
      {-1e-300, "-1E-300"},  {INFINITY, "INF"},   {NAN, "NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text);
  for (const Case& c : cases) {
    // INF and NAN are left out: the parser refuses such words, and NaN does not equal even itself.
    // The rest must come back bit-exact, hence EXPECT_EQ and not a tolerance.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(StrToFloat(FloatToStr(c.value)), c.value) << c.text;
    }
  }
  EXPECT_EQ(FloatToStr(0.1L), "0.1");
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(0.5), "0,5");
  EXPECT_EQ(FloatToStr(1.5e-6), "1,5E-6");
}

// The module's texts are UTF-8: accented letters must come through untouched.
TEST(Text, AccentedLettersAreNeitherBlanksNorCased) {
  EXPECT_EQ(Trim("  Peña\t\r\n"), "Peña");
  EXPECT_EQ(Trim("\xC3\xA1"), "\xC3\xA1");            // á alone
  EXPECT_EQ(Trim(" \xC2\xA0x\xC2\xA0 "), "\xC2\xA0x\xC2\xA0");  // no-break spaces are not ours to cut
  EXPECT_EQ(TrimLeft(" á "), "á ");
  EXPECT_EQ(TrimRight(" á "), " á");
  // ñ, ú and á keep their case because the bytes above 127 are left alone, so "peña" becomes
  // "PEñA". SameText below folds the same way, which makes ñ and Ñ different letters.
  EXPECT_EQ(UpperCase("peña ñandú árbol"), "PEñA ñANDú áRBOL");
  EXPECT_EQ(LowerCase("ÁRBOL PEÑA"), "Árbol peÑa");
  EXPECT_TRUE(SameText("Peña", "PEñA"));
  EXPECT_FALSE(SameText("peña", "PEÑA"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_EQ(CompareText("", ""), 0);
  EXPECT_LT(CompareText("z", "á"), 0);  // bytes compare unsigned
}

TEST(Text, PosAndCopyClipOutOfRangeParts) {
  EXPECT_EQ(Pos("b", "abc"), 2);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  struct Case { int start, count; const char* out; };
  // A start below 1 is moved to 1 without shortening the count: {0, 2} still gives "ab" and {-5,
  // 1} gives "a". A count past the end is cut, and a negative one gives an empty text.
  const Case cases[] = {{1, 2, "ab"}, {0, 2, "ab"}, {-5, 1, "a"}, {3, 10, "c"},
                        {4, 1, ""},   {2, -1, ""},  {2, 0, ""},   {2, 1, "b"}};
  for (const Case& c : cases) EXPECT_EQ(Copy("abc", c.start, c.count), c.out) << c.start << "," << c.count;
  EXPECT_EQ(StringReplaceAll("a.b.c", ".", "::"), "a::b::c");
  EXPECT_EQ(StringReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
}

TEST(Text, Utf16RoundTripAndBadBytes) {
  const std::string text = "Peña € \xF0\x9D\x84\x9E";  // with a character beyond 16 bits
  const std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"Peña € \U0001D11E");
  EXPECT_EQ(Utf16ToUtf8(wide), text);
  // The literal is split because a hex escape takes every hex digit after it, and b would be read
  // as part of \xFF.
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");          // cut short
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(ValidUtf8("\xC3\xB1\xC0\xA7" "a"), "\xC3\xB1\xEF\xBF\xBD\xEF\xBF\xBD" "a");
  std::string appended;
  // The surrogate and the value past the last code point are each replaced by U+FFFD, three bytes,
  // while 0x10FFFF is still valid and takes four.
  for (char32_t cp : {char32_t(0xD800), char32_t(0x110000), char32_t(0x10FFFF)}) AppendUtf8(appended, cp);
  EXPECT_EQ(appended, "\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

}  // namespace
