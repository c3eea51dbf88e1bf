/*
 * Drives the modal preview window through a scripted user: paging, export and closing. The script
 * has to be registered before ShowPreview, which blocks until the window closes; the callback runs
 * in between and does the clicking.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "ReportFixture.h"
#include "report/Preview.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

TEST_F(ReportFixture, ThePreviewShowsTheFreshlyPreparedPagesModallyAndExportsFromThem) {
  std::vector<std::vector<rtl::Variant>> rows;
  // Rows of 10 mm on the 80 mm between the margins give eight on the first page and four on the
  // second, hence "1 / 2".
  for (int i = 0; i < 12; ++i) rows.push_back({"A", "row " + std::to_string(i), {}, ""});
  SetRows(rows);
  AddBand(report::TBandKind::MasterData, "Data", 10, "[Qry.\"NOM\"]");
  fs::path pdf = fs::temp_directory_path() / ("zn_preview_" + std::to_string(::getpid()) + ".pdf");

  ui::TScriptedInteraction script;
  ui::TInteractionScope scope{script};
  ui::TUser user;
  std::vector<std::string> seen;
  script.Dialog("FrmReportPreview", [&](ui::TForm& f) {
    auto& preview = dynamic_cast<report::TReportPreview&>(f);
    seen.push_back(preview.LblPage->Caption());
    EXPECT_EQ(preview.ImgPage->Picture().Width(), static_cast<int>(210 * 72 / 25.4));
    EXPECT_EQ(preview.Prepared().pages.at(0).items.at(0).text, "row 0");
    user.Click(preview.BtnNext);
    seen.push_back(preview.LblPage->Caption());
    // A second click on the last page must leave the preview there, so "2 / 2" is seen twice.
    user.Click(preview.BtnNext);
    seen.push_back(preview.LblPage->Caption());
    user.Click(preview.BtnExport);
    // Closing ends the modal loop and lets ShowPreview return.
    user.Click(preview.BtnClose);
  });
  report::ShowPreview(tpl, pdf.string());

  EXPECT_EQ(seen, (std::vector<std::string>{"1 / 2", "2 / 2", "2 / 2"}));
  // If the window never appeared, the checks inside the callback would be skipped silently; the
  // unused dialog entry reveals that.
  EXPECT_TRUE(script.Unused().empty());
  EXPECT_TRUE(script.ErrorBoxes().empty());
  EXPECT_GT(fs::file_size(pdf), 0u);
  fs::remove(pdf);
}

}  // namespace
}  // namespace reporttest
