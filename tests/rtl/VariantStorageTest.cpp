// The compact storage: texts on either side of the in-place limit, values moved from, shared
// payloads that must not leak a change into a copy.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rtl/Variant.h"

using namespace rtl;

namespace {

TEST(VariantStorage, TextsAroundTheInPlaceLimitKeepTheirBytes) {
  const size_t limit = Variant::kSmallText;
  // The lengths are derived from the limit, so they keep straddling it if the constant changes.
  // 200 lies further out, and 0 checks that an empty text is still a String and not an empty
  // value.
  for (size_t n : {size_t(0), size_t(1), limit - 1, limit, limit + 1, size_t(200)}) {
    std::string text(n, 'x');
    // A different last byte exposes a text cut or shifted by one, which a run of equal letters
    // would hide.
    if (n) text[n - 1] = 'z';
    const Variant fromString(text), fromChars(text.c_str());
    const Variant copy = fromString;
    Variant assigned;
    assigned = fromChars;
    for (const Variant* v : {&fromString, &fromChars, &copy, static_cast<const Variant*>(&assigned)}) {
      EXPECT_EQ(v->Type(), VarType::String) << n;
      EXPECT_EQ(v->AsString(), text) << n;
      EXPECT_EQ(v->TextView(), text) << n;
    }
    EXPECT_EQ(fromString, fromChars) << n;
  }
  // Text with an embedded NUL stays whole.
  EXPECT_EQ(Variant(std::string("a\0b", 3)).AsString().size(), 3u);
}

TEST(VariantStorage, AValueMovedFromIsEmptyAndTheTargetHoldsIt) {
  const Variant samples[] = {Variant(std::string(5, 'a')), Variant(std::string(60, 'b')), Variant(3.25L),
                             Variant(int16_t(-4)), Variant(TDateTime(45000.5)), VarArrayOf({1, "two"})};
  for (const Variant& sample : samples) {
    Variant source = sample;
    Variant target(std::move(source));
    EXPECT_TRUE(source.IsEmpty()) << sample.DebugText();
    EXPECT_EQ(target, sample);
    EXPECT_EQ(target.Type(), sample.Type());
    // The target already holds an integer, so this goes through move assignment over an existing
    // value, not move construction.
    Variant assigned = Variant(1);
    assigned = std::move(target);
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(assigned, sample);
    assigned = std::move(assigned);  // self-move keeps the value
    EXPECT_EQ(assigned, sample);
  }
}

TEST(VariantStorage, ReplacingAValueReleasesItsPayload) {
  Variant v(std::string(100, 'l'));
  v = Variant(std::string(3, 's'));
  EXPECT_EQ(v.AsString(), "sss");
  v = VarArrayOf({std::string(40, 'q')});
  // The assignment has to get hold of the element before it lets go of the array that contains it.
  v = v[0];  // assigned from its own element
  EXPECT_EQ(v.AsString(), std::string(40, 'q'));
}

TEST(VariantStorage, AnArrayCopiedThenChangedLeavesTheCopyAsItWas) {
  Variant a = Variant::Array(2, 3);
  a[2] = std::string(30, 'k');
  Variant b = a;
  Variant c = std::move(b);
  // c took over b's copy of a, so this write must separate it from a's elements first.
  c[2] = "new";
  EXPECT_EQ(a[2].AsString(), std::string(30, 'k'));
  EXPECT_EQ(c[2].AsString(), "new");
  EXPECT_EQ(c.LowBound(), 2);
  EXPECT_EQ(c.HighBound(), 3);
}

TEST(VariantStorage, ExtendedKeepsItsFullPrecision) {
  const long double x = 1.0L / 3.0L;
  EXPECT_EQ(Variant(x).AsExtended(), x);
  // One third rounded to double differs from the long double value. The check needs a platform
  // whose long double is wider than double.
  EXPECT_NE(Variant(x), Variant(static_cast<double>(x)));
}

}  // namespace
