// A stored row gives back every value as it was given, type included, on either side of the
// place limits (a text of 8 bytes in its cell, 9 after the cells).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/RowStore.h"

using rtl::Variant;
using rtl::VarType;

namespace {

TEST(RowStore, GivesBackEveryValueWithItsType) {
  std::vector<Variant> values = {
      Variant(), Variant::Null(), Variant(true), Variant(false), Variant(int16_t(-32768)),
      Variant(int32_t(2147483647)), Variant(int32_t(-1)), Variant(-0.0), Variant(1e300),
      Variant(1.0L / 3.0L), Variant(rtl::TDateTime(45000.75)), Variant(""), Variant("12345678"),
      Variant("123456789"), Variant(std::string(300, 'w')), Variant(std::string("a\0b", 3)),
      rtl::VarArrayOf({1, "x"}), Variant("tail after the array and others")};
  // Every length a cell holds, in bytes that differ, so that a misplaced byte shows.
  for (size_t n = 1; n <= 9; ++n) values.emplace_back(std::string("abcdefghi").substr(0, n));
  const db::detail::TRow row(values);
  ASSERT_EQ(row.Size(), static_cast<int>(values.size()));
  for (size_t k = 0; k < values.size(); ++k) {
    const Variant got = row.Get(static_cast<int>(k));
    EXPECT_EQ(got.Type(), values[k].Type()) << k;
    EXPECT_EQ(got, values[k]) << k;
    if (got.Type() == VarType::String) {
      EXPECT_EQ(got.TextView(), values[k].TextView()) << k;
    }
  }
  EXPECT_EQ(row.Values(), values);
}

TEST(RowStore, AnEmptyOrClearedRowAnswersNull) {
  db::detail::TRow row(std::vector<Variant>{Variant(5)});
  EXPECT_TRUE(row.Get(1).IsNull());
  EXPECT_TRUE(row.Get(-1).IsNull());
  db::detail::TRow moved = std::move(row);
  EXPECT_EQ(moved.Get(0), Variant(5));
  moved.Clear();
  EXPECT_EQ(moved.Size(), 0);
  EXPECT_TRUE(moved.Get(0).IsNull());
  EXPECT_EQ(db::detail::TRow(std::vector<Variant>{}).Size(), 0);
}

}  // namespace
