/*
 * Checks a value that carries its type at run time: which type each constructor gives, how it
 * converts, when it compares equal and how arrays behave. Empty and Null are kept apart
 * throughout: Empty converts to zero, false or empty text, while Null refuses to convert.
 * Conversions to and from text follow the global format settings, so the test that changes them
 * runs on the SettingsGuard fixture.
 */
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SettingsGuard.h"
#include "rtl/Exceptions.h"

using namespace rtl;

namespace {

using VariantTest = SettingsGuard;

// The value can decide the type as well: a 64-bit integer becomes Integer when it fits 32 bits and
// Double when it doesn't. A char becomes a String, not a number.
TEST(Variant, KeepsTheTypeItWasMadeWith) {
  struct Case { Variant v; VarType type; };
  const Case cases[] = {
      {Variant(), VarType::Empty},
      {Null(), VarType::Null},
      {Variant(true), VarType::Boolean},
      {Variant(int16_t(3)), VarType::SmallInt},
      {Variant(7), VarType::Integer},
      {Variant(int64_t(2147483647)), VarType::Integer},
      {Variant(int64_t(1) << 40), VarType::Double},
      {Variant(5LL), VarType::Integer},
      {Variant(size_t(9)), VarType::Integer},
      {Variant(1.5), VarType::Double},
      {Variant(1.5L), VarType::Extended},
      {Variant("x"), VarType::String},
      {Variant('x'), VarType::String},
      {Variant(TDateTime(46382)), VarType::DateTime},
      {VarArrayOf({1, "a"}), VarType::Array},
  };
  for (const Case& c : cases) EXPECT_EQ(c.v.Type(), c.type) << c.v.DebugText();
  // 2 to the power 40 is far below 2 to the power 53, so the stored double holds it exactly and
  // nothing is lost.
  EXPECT_EQ(Variant(int64_t(1) << 40).AsInt64(), int64_t(1) << 40);
}

TEST_F(VariantTest, ConversionsThatSucceed) {
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_FALSE(Variant().AsBoolean());
  EXPECT_EQ(Variant().AsDateTime().value, 0);

  // Floats round to the nearest integer, ties to even.
  struct Round { double in; int out; };
  // Adding a half and cutting off would give 3 for 2.5; ties to even gives 2, and -2 for -2.5.
  for (const Round& r : {Round{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {-2.6, -3}, {0.49, 0}})
    EXPECT_EQ(Variant(r.in).AsInteger(), r.out) << r.in;
  // Number text may hold a fraction, which is rounded by the same rule as a float.
  EXPECT_EQ(Variant("2.5").AsInteger(), 2);
  EXPECT_EQ(Variant(" 12").AsInteger(), 12);
  EXPECT_EQ(Variant("-3").AsInt64(), -3);
  EXPECT_DOUBLE_EQ(Variant(" 2.5 ").AsFloat(), 2.5);
  // True converts to -1, not 1.
  EXPECT_EQ(Variant(true).AsInteger(), -1);
  EXPECT_TRUE(Variant("TRUE").AsBoolean());
  EXPECT_FALSE(Variant("false").AsBoolean());
  // Text other than true or false is read as a number, and a nonzero one counts as true.
  EXPECT_TRUE(Variant("2").AsBoolean());
  EXPECT_TRUE(Variant(0.5).AsBoolean());
  // A date converts by its day number and rounds like a float, so 18:00 gives the next day.
  EXPECT_EQ(Variant(TDateTime(46382.75)).AsInteger(), 46383);

  EXPECT_EQ(Variant(15.0).AsString(), "15");
  EXPECT_EQ(Variant(0.1L).AsString(), "0.1");
  EXPECT_EQ(Variant(int16_t(-4)).AsString(), "-4");
  EXPECT_EQ(Variant(false).AsString(), "False");
  // A date at midnight is written without its time.
  EXPECT_EQ(Variant(TDateTime(46382)).AsString(), "26/12/2026");
  EXPECT_EQ(Variant(EncodeDateTime(2026, 12, 26, 9, 5, 7, 0)).AsString(), "26/12/2026 09:05:07");
  EXPECT_EQ(Variant("26/12/2026").AsDateTime(), TDateTime(46382));
  EXPECT_EQ(Variant(46382).AsDateTime(), TDateTime(46382));
  // The checks above expect a point as the separator, so this change has to come after them.
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(Variant(0.5).AsString(), "0,5");
  EXPECT_DOUBLE_EQ(Variant("0,25").AsFloat(), 0.25);
  // VarToStr turns Null into empty text, where AsString would throw.
  EXPECT_EQ(VarToStr(Null()), "");
  EXPECT_EQ(VarToStr(Variant(3)), "3");
}

// Each of these must raise exactly the variant error, never a conversion error or a silent zero.
TEST(Variant, ConversionsThatMustFail) {
  // The lambdas below keep their own copy of this array, whose bounds are 0 and 1, so indexes 2
  // and -1 lie just outside.
  const Variant arr = VarArrayOf({1, 2});
  struct Case { const char* what; std::function<void()> convert; };
  // The calls are wrapped so that each one runs inside EXPECT_THROW and not while the table is
  // built. Empty text fails here although an Empty variant gives 0. The bad date text must surface
  // as EVariantError, not as the EConvertError that StrToDate throws for such text.
  const Case cases[] = {
      {"Null to Integer", [] { (void)Null().AsInteger(); }},
      {"Null to Int64", [] { (void)Null().AsInt64(); }},
      {"Null to Double", [] { (void)Null().AsFloat(); }},
      {"Null to Extended", [] { (void)Null().AsExtended(); }},
      {"Null to String", [] { (void)Null().AsString(); }},
      {"Null to Boolean", [] { (void)Null().AsBoolean(); }},
      {"Null to Date", [] { (void)Null().AsDateTime(); }},
      {"text to Integer", [] { (void)Variant("abc").AsInteger(); }},
      {"text with tail to Double", [] { (void)Variant("12A").AsFloat(); }},
      {"empty text to Integer", [] { (void)Variant("").AsInteger(); }},
      {"text to Boolean", [] { (void)Variant("yes").AsBoolean(); }},
      {"bad date text", [] { (void)Variant("31/02/2026").AsDateTime(); }},
      {"overflow to Integer", [] { (void)Variant(1e10).AsInteger(); }},
      {"overflow to Int64", [] { (void)Variant(1e30).AsInt64(); }},
      {"NaN to Integer", [] { (void)Variant(std::nan("")).AsInteger(); }},
      {"array to String", [arr] { (void)arr.AsString(); }},
      {"array to Integer", [arr] { (void)arr.AsInteger(); }},
      {"array to Boolean", [arr] { (void)arr.AsBoolean(); }},
      {"bounds of a scalar", [] { (void)Variant(1).HighBound(); }},
      {"index of a scalar", [] { (void)Variant(1)[0]; }},
      {"index past the end", [arr] { (void)arr[2]; }},
      {"index before the start", [arr] { (void)arr[-1]; }},
  };
  for (const Case& c : cases) EXPECT_THROW(c.convert(), EVariantError) << c.what;
  try {
    (void)Null().AsInteger();
    FAIL() << "no error";
  } catch (const EVariantError& e) {
    // The message names the stored type first and then the type asked for.
    EXPECT_STREQ(e.what(), "Could not convert variant of type (Null) into type (Integer)");
  }
  try {
    (void)Variant("abc").AsFloat();
    FAIL() << "no error";
  } catch (const EVariantError& e) {
    EXPECT_STREQ(e.what(), "Could not convert variant of type (String) into type (Double)");
  }
}

// Numbers compare by value across types, but text never equals a number, and a Boolean doesn't
// equal -1 even though it converts to it. The date 46382.5 must not be compared as an integer:
// ties to even would round it to 46382 and make it equal. Arrays compare element by element and
// also by bounds, so 0..1 and 1..2 differ although both hold two Empty elements.
TEST(Variant, Equality) {
  struct Case { Variant a, b; bool equal; };
  const Case cases[] = {
      {Variant(1), Variant(1.0), true},
      {Variant(int16_t(3)), Variant(3.0L), true},
      {Variant(int64_t(1) << 40), Variant(1099511627776.0L), true},
      {Variant(0.1), Variant(0.1L), false},  // different values at extended precision
      {Variant(TDateTime(46382)), Variant(46382), true},
      {Variant(TDateTime(46382.5)), Variant(46382), false},
      {Variant("a"), Variant("a"), true},
      {Variant("a"), Variant("A"), false},
      {Variant("1"), Variant(1), false},
      {Variant(true), Variant(true), true},
      {Variant(true), Variant(-1), false},
      {Null(), Null(), true},
      {Null(), Variant(), false},
      {Variant(), Variant(), true},
      {Variant(), Variant(0), false},
      {Variant(), Variant(""), false},
      {Null(), Variant(0), false},
      {VarArrayOf({1, "a"}), VarArrayOf({1.0, "a"}), true},
      {VarArrayOf({1, "a"}), VarArrayOf({1, "b"}), false},
      {Variant::Array(0, 1), Variant::Array(1, 2), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.DebugText() << " vs " << c.b.DebugText();
    // The operands are swapped because the types differ, and the result must not depend on which
    // side comes first.
    EXPECT_EQ(c.b == c.a, c.equal) << c.b.DebugText() << " vs " << c.a.DebugText();
  }
}

TEST(Variant, ArraysHaveBoundsAndCopyOnWrite) {
  // A high bound one below the low bound is the accepted form of an empty array; 3 to 1 leaves a
  // larger gap and is an error.
  const Variant none = Variant::Array(0, -1);
  EXPECT_EQ(none.LowBound(), 0);
  EXPECT_EQ(none.HighBound(), -1);
  EXPECT_THROW(Variant::Array(3, 1), EVariantError);

  Variant a = Variant::Array(1, 3);
  EXPECT_EQ(a.LowBound(), 1);
  EXPECT_EQ(a.HighBound(), 3);
  // New elements start as Empty, and indexes count from the low bound, here 1.
  EXPECT_TRUE(a[1].IsEmpty());
  a[2] = "dos";
  Variant b = a;
  // Writing through b must first give it its own elements, or the change would show in a as well.
  b[2] = 2;
  EXPECT_EQ(a[2], Variant("dos"));
  EXPECT_EQ(b[2], Variant(2));
  EXPECT_EQ(a.DebugText(), "[Empty, dos, Empty]");
  // Elements can be arrays themselves, and the debug text nests the brackets. Null is printed here
  // without an error.
  EXPECT_EQ(VarArrayOf({Null(), VarArrayOf({1.5})}).DebugText(), "[Null, [1.5]]");
}

}  // namespace
