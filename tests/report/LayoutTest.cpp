/*
 * Pins down how Prepare distributes bands over pages and how it drives the dataset while doing so.
 * Listing builds a standard report of title, column header, group header, data and footer. Tests
 * set rows, prepare, and compare the "band=text" lines of a page, or the items themselves where
 * position or pictures matter. The expected page breaks depend on the fixture's 100 mm page, of
 * which 80 mm lie between the margins.
 */
#include <gmock/gmock.h>

#include "ReportFixture.h"
#include "db/Field.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace reporttest {
namespace {

using report::TBandKind;
using ::testing::ElementsAre;

class LayoutTest : public ReportFixture {
 protected:
  void Listing() {
    AddBand(TBandKind::PageHeader, "Title", 10, "Contracts");
    AddBand(TBandKind::ColumnHeader, "Cols", 5, "Name");
    // Unlike a master data band, a group header gets no dataset from AddBand, so its dataset and
    // the field whose changes start a group are set here, before the next band is added.
    auto& g = AddBand(TBandKind::GroupHeader, "Group", 10, "[Qry.\"GRP\"]");
    g.dataSet = "Qry";
    g.field = "GRP";
    AddBand(TBandKind::MasterData, "Data", 10, "[Qry.\"NOM\"]");
    AddBand(TBandKind::PageFooter, "Foot", 10, "Page [Page#]");
  }
};

TEST_F(LayoutTest, GroupHeadersPrintOnChangesAndAgainAtTheTopOfEachPage) {
  SetRows({{"A", "a1", {}, ""}, {"A", "a2", {}, ""}, {"A", "a3", {}, ""}, {"A", "a4", {}, ""},
           {"A", "a5", {}, ""}, {"B", "b1", {}, ""}});
  Listing();
  auto r = report::Prepare(tpl);
  ASSERT_EQ(r.pages.size(), 2u);
  // Title 10, columns 5, group 10 and four rows of 10 take 65 mm, and the footer makes 75 of the
  // 80 available. A fifth row would need 85, so a5 moves on and its group header is repeated above
  // it.
  EXPECT_THAT(Lines(r, 0), ElementsAre("Title=Contracts", "Cols=Name", "Group=A", "Data=a1", "Data=a2", "Data=a3",
                                       "Data=a4", "Foot=Page 1"));
  EXPECT_THAT(Lines(r, 1), ElementsAre("Title=Contracts", "Cols=Name", "Group=A", "Data=a5", "Group=B", "Data=b1",
                                       "Foot=Page 2"));
}

TEST_F(LayoutTest, AGroupHeaderMovesToTheNextPageWithItsFirstLine) {
  SetRows({{"A", "a1", {}, ""}, {"A", "a2", {}, ""}, {"A", "a3", {}, ""}, {"B", "b1", {}, ""}});
  Listing();
  auto r = report::Prepare(tpl);
  ASSERT_EQ(r.pages.size(), 2u);
  // After a3 the page holds 55 mm. The header of B alone would still fit with the footer, at 75,
  // but header and b1 together need 85, so both move and no header is left without a row.
  EXPECT_THAT(Lines(r, 0), ElementsAre("Title=Contracts", "Cols=Name", "Group=A", "Data=a1", "Data=a2", "Data=a3",
                                       "Foot=Page 1"));
  EXPECT_THAT(Lines(r, 1), ElementsAre("Title=Contracts", "Cols=Name", "Group=B", "Data=b1", "Foot=Page 2"));
}

TEST_F(LayoutTest, BandsAreStackedInsideTheMarginsAndTheFooterSitsAtTheBottom) {
  SetRows({{"A", "a1", {}, ""}, {"A", "a2", {}, ""}});
  Listing();
  tpl.page.marginLeft = 15;
  auto r = report::Prepare(tpl);
  ASSERT_EQ(r.pages.size(), 1u);
  std::vector<std::pair<std::string, double>> tops;
  for (const auto& it : r.pages[0].items) {
    // The memos have no left offset of their own, so each item starts exactly at the margin.
    EXPECT_EQ(it.left, 15);
    tops.emplace_back(it.band, it.top);
  }
  // Each top is the previous top plus the previous height, starting at the 10 mm margin: 10, 20,
  // 25, 35, 45. The footer does not follow the last row at 55; it is placed from the bottom, 100 -
  // 10 - 10 = 80.
  EXPECT_THAT(tops, ElementsAre(std::pair<std::string, double>{"Title", 10}, std::pair<std::string, double>{"Cols", 20},
                                std::pair<std::string, double>{"Group", 25}, std::pair<std::string, double>{"Data", 35},
                                std::pair<std::string, double>{"Data", 45}, std::pair<std::string, double>{"Foot", 80}));
}

TEST_F(LayoutTest, TheWalkScrollsTheDataSetThroughEveryRowAndStaysOnTheLast) {
  SetRows({{"A", "a1", {}, ""}, {"A", "a2", {}, ""}, {"B", "b1", {}, ""}});
  Listing();
  ds->Open();
  // Starting on the last row shows that Prepare goes back to the first one by itself. The handler
  // is attached afterwards so that this move is not recorded.
  ds->Last();
  std::string seen;
  ds->AfterScroll = [&](db::TDataSet* d) { seen += std::to_string(d->RecNo()) + ";"; };
  report::Prepare(tpl);
  // One scroll per row and none for running past the end, so handlers that follow the current row
  // run exactly once for each.
  EXPECT_EQ(seen, "1;2;3;");
  EXPECT_TRUE(ds->Active());
  EXPECT_EQ(ds->RecNo(), 3);
  EXPECT_EQ(ds->FieldByName("NOM")->AsString(), "b1");
}

TEST_F(LayoutTest, AClosedDataSetIsOpenedAndLeftOpen) {
  SetRows({{"A", "a1", {}, ""}});
  Listing();
  auto r = report::Prepare(tpl);
  EXPECT_TRUE(ds->Active());
  EXPECT_THAT(Lines(r, 0), ::testing::Contains("Data=a1"));
}

TEST_F(LayoutTest, TheBeforePrintHookSetsTheMemoOfEachRow) {
  SetRows({{"A", "a1", rtl::EncodeDate(2024, 1, 2), ""}, {"A", "a2", {}, ""}, {"A", "a3", rtl::EncodeDate(2023, 5, 6), ""}});
  auto& data = AddBand(TBandKind::MasterData, "Data", 10, "");
  // The hook runs with the dataset already on the row to be printed and before the memo is
  // expanded, so it may choose the expression from the row's fields. Both branches assign the
  // text, so nothing carries over from the row before. "DataMemo" is the name AddBand derives from
  // the band's name.
  data.beforePrint = [this](report::TBand& b) {
    b.FindObject("DataMemo")->text =
        ds->FieldByName("FEC")->IsNull() ? "[Qry.\"NOM\"] without date" : "[Qry.\"NOM\"] since [Qry.\"FEC\"]";
  };
  auto r = report::Prepare(tpl);
  EXPECT_THAT(Lines(r, 0), ElementsAre("Data=a1 since 02/01/2024", "Data=a2 without date", "Data=a3 since 06/05/2023"));
}

TEST_F(LayoutTest, CalculatedFieldsPrintAsComputedForEachRow) {
  SetRows({{"A", " ana ", {}, ""}, {"B", "bo", {}, ""}});
  auto field = [this](db::TField* f, const std::string& name) {
    f->SetFieldName(name);
    f->SetDataSet(ds);
    return f;
  };
  // The fields are created by hand because FULL has no column behind it. They are owned by root,
  // which frees them.
  auto* nom = field(new db::TStringField(&root), "NOM");
  field(new db::TStringField(&root), "GRP");
  field(new db::TDateTimeField(&root), "FEC");
  field(new db::TBlobField(&root), "FOTO");
  auto* full = field(new db::TStringField(&root), "FULL");
  full->SetFieldKind(db::fkCalculated);
  // Runs for each row before it prints: " ana " is trimmed and wrapped, giving "<ana>".
  ds->OnCalcFields = [&](db::TDataSet*) { full->SetAsString("<" + rtl::Trim(nom->AsString()) + ">"); };
  AddBand(TBandKind::MasterData, "Data", 10, "[Qry.\"FULL\"]");
  auto r = report::Prepare(tpl);
  EXPECT_THAT(Lines(r, 0), ElementsAre("Data=<ana>", "Data=<bo>"));
}

TEST_F(LayoutTest, AnEmptyDataSetStillPrintsOnePageOfHeadersAndFooter) {
  SetRows({});
  Listing();
  auto r = report::Prepare(tpl);
  ASSERT_EQ(r.pages.size(), 1u);
  // With no rows there is no group value either, so the group header is left out along with the
  // data band.
  EXPECT_THAT(Lines(r, 0), ElementsAre("Title=Contracts", "Cols=Name", "Foot=Page 1"));
}

TEST_F(LayoutTest, PicturesComeFromTheBlobField) {
  SetRows({{"A", "a1", {}, "\x89PNG-bytes"}, {"A", "a2", {}, ""}});
  auto& data = AddBand(TBandKind::MasterData, "Data", 10, "");
  report::TReportObject pic;
  pic.kind = report::TObjectKind::Picture;
  pic.name = "Photo";
  pic.dataSet = "Qry";
  pic.field = "FOTO";
  pic.width = pic.height = 8;
  data.objects.push_back(pic);
  auto r = report::Prepare(tpl);
  std::vector<std::string> pictures;
  for (const auto& it : r.pages[0].items)
    if (it.kind == report::TObjectKind::Picture) pictures.push_back(it.picture);
  // Prepare passes the blob on byte for byte without decoding it, so these bytes need not be a
  // real image. An empty blob still yields a picture item, with no content.
  EXPECT_THAT(pictures, ElementsAre("\x89PNG-bytes", ""));
}

}  // namespace
}  // namespace reporttest
