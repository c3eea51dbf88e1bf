/*
 * Runs the preview form without a person: a scripted dialog clicks its buttons while a replacement
 * for the save dialog supplies file names, and the exports land in the temp directory. ShowPreview
 * runs the script, so the page output and the script have to be in place before the call, and what
 * the script collects is compared after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "ReportFixture.h"
#include "report/Preview.h"
#include "report/ReportError.h"
#include "report/QtPageOutput.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

// The exports' file as the person would pick it in the save dialog.
class PickedFile : public report::TQtPageOutput {
 public:
  std::string picked;
  std::vector<std::string> asked;
  std::string ChooseExportFile(const std::string& format, const std::string& suggested) override {
    // Recorded before the answer, so a cancelled request counts too; an empty pick stands for
    // cancelling.
    asked.push_back(format + ":" + suggested);
    return picked.empty() ? std::string() : picked + (format == "pdf" ? ".pdf" : ".jpg");
  }
};

TEST_F(ReportFixture, ThePreviewPagesZoomsExportsAndEndsWithItsCloseBox) {
  std::vector<std::vector<rtl::Variant>> rows;
  for (int i = 0; i < 24; ++i) rows.push_back({"A", "row " + std::to_string(i), {}, ""});
  SetRows(rows);
  tpl.title = "Lista";
  AddBand(report::TBandKind::MasterData, "Data", 10, "[Qry.\"NOM\"]");
  const fs::path base = fs::temp_directory_path() / ("zn_preview_" + std::to_string(::getpid()));
  PickedFile output;
  report::TPageOutputScope outputScope(output);

  ui::TScriptedInteraction script;
  ui::TInteractionScope scope{script};
  ui::TUser user;
  std::vector<std::string> seen;
  script.Dialog("FrmReportPreview", [&](ui::TForm& f) {
    auto& preview = dynamic_cast<report::TReportPreview&>(f);
    EXPECT_EQ(preview.Caption(), "Lista");
    auto look = [&] { seen.push_back(preview.LblPage->Caption() + " @" + preview.LblZoom->Caption()); };
    look();
    // The page is 210 mm wide and 100 % means 96 dots an inch: 210 * 96 / 25.4 = 793.7, cut to
    // 793. At 75 % the factor is 72, which gives 595.
    EXPECT_EQ(preview.ImgPage->Picture().Width(), static_cast<int>(210 * 96 / 25.4));
    EXPECT_FALSE(preview.BtnPrior->Enabled());
    user.Click(preview.BtnNext);
    user.Click(preview.BtnLast);
    look();
    EXPECT_FALSE(preview.BtnNext->Enabled());
    user.Click(preview.BtnZoomOut);
    look();
    EXPECT_EQ(preview.ImgPage->Picture().Width(), static_cast<int>(210 * 72 / 25.4));
    // From 75 % the two steps go to 100 % and then 125 %; only the second is looked at.
    user.Click(preview.BtnZoomIn);
    user.Click(preview.BtnZoomIn);
    look();
    user.Click(preview.BtnPdf);  // the person cancels the save dialog
    output.picked = base.string();
    user.Click(preview.BtnPdf);
    user.Click(preview.BtnJpeg);
    user.Click(preview.BtnClose);
  });
  report::ShowPreview(report::Prepare(tpl));

  EXPECT_EQ(seen, (std::vector<std::string>{"Página 1 de 3 @100 %", "Página 3 de 3 @100 %", "Página 3 de 3 @75 %",
                                            "Página 3 de 3 @125 %"}));
  // The cancelled request and its retry each ask once, hence pdf twice.
  EXPECT_EQ(output.asked, (std::vector<std::string>{"pdf:Lista", "pdf:Lista", "jpeg:Lista"}));
  EXPECT_TRUE(script.Unused().empty());
  EXPECT_TRUE(script.ErrorBoxes().empty());
  EXPECT_GT(fs::file_size(base.string() + ".pdf"), 0u);
  // A JPEG export gives one file a page, with the page number between the base name and the
  // extension.
  for (int page = 1; page <= 3; ++page) EXPECT_TRUE(fs::exists(base.string() + std::to_string(page) + ".jpg"));
  fs::remove(base.string() + ".pdf");
  for (int page = 1; page <= 3; ++page) fs::remove(base.string() + std::to_string(page) + ".jpg");
}

TEST_F(ReportFixture, WithoutAPageOutputThePreviewReportsIt) {
  AddBand(report::TBandKind::MasterData, "Data", 10, "[Qry.\"NOM\"]");
  // Cleared explicitly, so the outcome does not depend on what ran earlier in the process.
  report::SetPageOutput(nullptr);
  EXPECT_THROW(report::ShowPreview(report::Prepare(tpl)), report::EReportError);
}

}  // namespace
}  // namespace reporttest
