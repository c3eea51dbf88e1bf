/*
 * Builds the data and template that the report tests share, and turns prepared pages into
 * comparable text. Rows go into the in-memory connection under provider "P", the dataset fetches
 * them from there when opened, and the template reaches that dataset under the key "Qry".
 */
#include "ReportFixture.h"

#include <algorithm>

#include "rtl/DateTime.h"

namespace reporttest {

ReportFixture::ReportFixture() {
  SetRows({{"A", "uno", rtl::EncodeDate(2024, 3, 5), ""}});
  // Owned by root, which frees it, so tests must not delete ds.
  ds = new db::SClientDataSet(&root);
  ds->SetName("Qry");
  ds->SetRemoteServer(&conn);
  ds->SetProviderName("P");
  ds->SetCommandText("select grp, nom, fec, foto from t");
  tpl.dataSets["Qry"] = ds;
  // A short page makes a handful of rows overflow.
  tpl.page.height = 100;
}

void ReportFixture::SetRows(std::vector<std::vector<rtl::Variant>> rows) {
  db::ResultSet rs;
  rs.columns = {{"GRP", db::TFieldType::String, 10},
                {"NOM", db::TFieldType::String, 20},
                {"FEC", db::TFieldType::DateTime, 0},
                {"FOTO", db::TFieldType::Blob, 0}};
  for (auto& r : rows)
    if (r[2].IsEmpty()) r[2] = rtl::Variant::Null();
  rs.rows = std::move(rows);
  conn.SetTable("P", std::move(rs));
}

report::TBand& ReportFixture::AddBand(report::TBandKind kind, const std::string& name, double height,
                                      const std::string& text) {
  report::TBand& b = tpl.AddBand(kind, name, height);
  // Other band kinds stay unbound, so a group header's dataset must be set by the caller.
  if (kind == report::TBandKind::MasterData) b.dataSet = "Qry";
  report::TReportObject memo;
  memo.name = name + "Memo";
  memo.width = 190;
  memo.height = height;
  memo.text = text;
  b.objects.push_back(memo);
  return b;
}

std::vector<std::string> ReportFixture::Lines(const report::TPreparedReport& r, size_t page) const {
  std::vector<report::TItem> items;
  for (const auto& it : r.pages.at(page).items)
    if (it.kind == report::TObjectKind::Memo) items.push_back(it);
  // Stable, so memos at the same height keep the order in which they were laid out.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
  std::vector<std::string> out;
  for (const auto& it : items) out.push_back(it.band + "=" + it.text);
  return out;
}

}  // namespace reporttest
