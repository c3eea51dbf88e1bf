#pragma once
#include <string>

#include "report/PreparedReport.h"
#include "report/Template.h"
#include "ui/Form.h"

namespace ui {
class TButton;
class TImage;
class TLabel;
}  // namespace ui

namespace report {

// The preview: one page at a time, page navigation, print and PDF export; closing it ends
// the modal loop.
class TReportPreview : public ui::TForm {
 public:
  TReportPreview(rtl::TComponent* owner, TPreparedReport prepared);

  const TPreparedReport& Prepared() const { return prepared_; }
  size_t PageIndex() const { return page_; }
  void ShowPage(size_t index);

  // Where the export button writes the PDF; empty: the button reports that none is set.
  std::string exportPath;

  ui::TImage* ImgPage = nullptr;
  ui::TLabel* LblPage = nullptr;
  ui::TButton *BtnPrior = nullptr, *BtnNext = nullptr, *BtnPrint = nullptr, *BtnExport = nullptr,
              *BtnClose = nullptr;

 private:
  TPreparedReport prepared_;
  size_t page_ = 0;
};

// Prepares the report afresh from its datasets and shows it modally; returns once closed.
void ShowPreview(TReportTemplate& report, const std::string& exportPath = {});

}  // namespace report
