/*
 * Checks how bracketed expressions inside memo text are evaluated: fields, functions, string and
 * number operators, system values, template variables and errors. The tests feed text through
 * ExpandMemo against the fixture's template, whose "Qry" dataset supplies the current row. The
 * dataset has to be open before a field is read, and new rows are seen by closing and reopening
 * it.
 */
#include <gmock/gmock.h>

#include "ReportFixture.h"
#include "report/Expression.h"
#include "report/ReportError.h"
#include "rtl/DateTime.h"

namespace reporttest {
namespace {

class ExpressionTest : public ReportFixture {
 protected:
  std::string Expand(const std::string& text) {
    report::TReportObject memo;
    memo.name = "M";
    memo.text = text;
    // The 2 is the page number that [Page#] expands to.
    return report::ExpandMemo(memo, {tpl, 2});
  }
};

TEST_F(ExpressionTest, MemosExpandFieldsTextsAndSystemValues) {
  SetRows({{" A ", " uno ", rtl::EncodeDate(2024, 3, 5), ""}});
  ds->Open();
  // Date and Time read this replaceable clock, which is shared beyond the test. The loop uses
  // EXPECT, so a failed case still reaches the reset below.
  rtl::SetClock([] { return rtl::EncodeDateTime(2025, 7, 1, 13, 45, 0, 0); });
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"Fixed text", "Fixed text"},
      {"[Qry.\"NOM\"]", " uno "},
      {"[Trim(Qry.\"NOM\")]", "uno"},
      {"[Trim([Qry.\"NOM\"]) + ' / ' + Trim(Qry.\"GRP\")]", "uno / A"},
      {"Since [Qry.\"FEC\"].", "Since 05/03/2024."},
      {"[FormatDateTime('yyyy', Qry.\"FEC\")]", "2024"},
      {"[1 + 2]", "3"},
      {"Page [Page#] of [Date] at [FormatDateTime('hh:nn', Time)]", "Page 2 of 01/07/2025 at 13:45"},
      {"['it''s']", "it's"},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text), c.expected) << c.text;
  rtl::ResetClock();
}

TEST_F(ExpressionTest, ADateFieldIsHiddenWhenItIsZero) {
  struct Case {
    rtl::Variant date;
    bool hide;
    std::string expected;
  } cases[] = {
      {rtl::TDateTime(0), true, ""},
      {rtl::TDateTime(0), false, "30/12/1899"},
      {rtl::Variant(), true, ""},
      {rtl::EncodeDate(2024, 3, 5), true, "05/03/2024"},
  };
  for (const auto& c : cases) {
    ds->Close();
    SetRows({{"A", "a", c.date, ""}});
    ds->Open();
    report::TReportObject memo;
    memo.text = "[Qry.\"FEC\"]";
    memo.hideZeroDate = c.hide;
    EXPECT_EQ(report::ExpandMemo(memo, {tpl, 1}), c.expected) << c.date.DebugText() << " hide=" << c.hide;
  }
}

TEST_F(ExpressionTest, VariablesWithoutValueAskTheGetValueEvent) {
  // Company has no expression, so its value must come from the event. Title has one, and
  // evaluating it asks for Company in turn.
  tpl.categories = {{"Heading", {{"Company", ""}, {"Title", "'List of ' + Company"}}}};
  std::vector<std::string> asked;
  tpl.onGetValue = [&](const std::string& name, rtl::Variant& value) {
    asked.push_back(name + (value.IsEmpty() ? ":empty" : ":set"));
    if (name == "Company") value = "ACME";
  };
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"[Company]", "ACME"},
      {"[Title]", "List of ACME"},
      {"<[Unknown]>", "<>"},
      {"<[company]>", "<>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text), c.expected) << c.text;
  // Company appears twice because its value is not kept between expansions: once for [Company],
  // once inside [Title]. Title itself is never asked for. The name arrives spelled as in the memo,
  // so "company" misses the handler's case-sensitive comparison and stays blank.
  EXPECT_THAT(asked, ::testing::ElementsAre("Company:empty", "Company:empty", "Unknown:empty", "company:empty"));
}

TEST_F(ExpressionTest, MalformedExpressionsAndUnknownFieldsAreReported) {
  // With the dataset open, NOPE can only fail because the field does not exist.
  ds->Open();
  for (std::string text : {"[Trim(Qry.\"NOM\"]", "['open]", "[Qry.\"NOPE\"]", "[Other.\"NOM\"]", "[Nope(1)]", "[1 +]"})
    EXPECT_THROW(Expand(text), report::EReportError) << text;
}

}  // namespace
}  // namespace reporttest
