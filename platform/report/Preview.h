#pragma once
#include <cstddef>
#include <string>

#include "report/PageOutput.h"
#include "report/PreparedReport.h"
#include "ui/Form.h"

namespace ui {
class TButton;
class TImage;
class TLabel;
class TPanel;
class TScrollBox;
}  // namespace ui

namespace report {

// What the preview offers besides the pages.
struct TPreviewOptions {
  bool pdf = true, jpeg = true;
  int zoom = 100;  // per cent; 100 shows the paper at its size on a 96 dpi screen
  TPdfInfo pdfInfo;
};

// The preview: one page at a time with page navigation and zoom, print, and the PDF and JPEG
// exports; modal, its close box ends it. The pages are drawn through the registered page output.
class TReportPreview : public ui::TForm {
 public:
  TReportPreview(rtl::TComponent* owner, TPreparedReport prepared, TPreviewOptions options = {});
  UI_CLASS(TReportPreview, ui::TForm)

  const TPreparedReport& Prepared() const { return prepared_; }
  std::size_t PageIndex() const { return page_; }
  int Zoom() const { return zoom_; }
  void ShowPage(std::size_t index);
  // Per cent, kept between the smallest and the largest step.
  void SetZoom(int percent);

  // The exports to a file named by the caller (the export buttons ask the person first).
  void ExportPdf(const std::string& path);
  std::vector<std::string> ExportJpeg(const std::string& path);

  ui::TPanel* PnlBotones = nullptr;
  ui::TButton *BtnPrint = nullptr, *BtnPdf = nullptr, *BtnJpeg = nullptr, *BtnFirst = nullptr,
              *BtnPrior = nullptr, *BtnNext = nullptr, *BtnLast = nullptr, *BtnZoomOut = nullptr,
              *BtnZoomIn = nullptr, *BtnClose = nullptr;
  ui::TLabel *LblPage = nullptr, *LblZoom = nullptr;
  ui::TScrollBox* ScbPage = nullptr;
  ui::TImage* ImgPage = nullptr;

 private:
  TPreparedReport prepared_;
  TPreviewOptions options_;
  std::size_t page_ = 0;
  int zoom_ = 100;

  void Draw();
  void Export(const std::string& format);
};

// Shows the prepared pages modally; returns once the preview is closed.
void ShowPreview(TPreparedReport prepared, TPreviewOptions options = {});

}  // namespace report
