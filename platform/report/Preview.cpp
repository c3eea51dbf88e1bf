/*
 * A modal form that shows a prepared report one page at a time. The pages are laid out once,
 * before the form exists, and each ShowPage renders the wanted one afresh and fits the form around
 * it. Printing and PDF export use the same prepared pages, not the screen image.
 */
#include "report/Preview.h"

#include <memory>

#include "report/Engine.h"
#include "report/Export.h"
#include "report/PageImage.h"
#include "report/ReportError.h"
#include "ui/Button.h"
#include "ui/Graphics.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace report {
namespace {

constexpr int kPreviewDpi = 72;

// Reading a scan line as QRgb relies on the 32-bit format RenderPage creates.
ui::TBitmap ToBitmap(const QImage& img) {
  ui::TBitmap b(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) b.SetPixel(x, y, ui::RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return b;
}

ui::TButton* MakeButton(ui::TForm* form, const std::string& name, const std::string& caption, int left) {
  auto* b = new ui::TButton(form);
  b->SetName(name);
  b->SetParent(form);
  b->SetCaption(caption);
  b->SetBounds(left, 4, 80, 25);
  return b;
}

}  // namespace

TReportPreview::TReportPreview(rtl::TComponent* owner, TPreparedReport prepared)
    : ui::TForm(owner), prepared_(std::move(prepared)) {
  SetName("FrmReportPreview");
  SetCaption("Preview");
  BtnPrior = MakeButton(this, "BtnPrior", "<", 4);
  BtnNext = MakeButton(this, "BtnNext", ">", 88);
  BtnPrint = MakeButton(this, "BtnPrint", "Print", 172);
  BtnExport = MakeButton(this, "BtnExport", "PDF", 256);
  BtnClose = MakeButton(this, "BtnClose", "Close", 340);
  LblPage = new ui::TLabel(this);
  LblPage->SetName("LblPage");
  LblPage->SetParent(this);
  LblPage->SetBounds(430, 8, 100, 17);
  ImgPage = new ui::TImage(this);
  ImgPage->SetName("ImgPage");
  ImgPage->SetParent(this);
  BtnPrior->OnClick = [this](rtl::TObject*) {
    if (page_ > 0) ShowPage(page_ - 1);
  };
  BtnNext->OnClick = [this](rtl::TObject*) {
    // Written as a sum because size() - 1 would wrap around on an empty list.
    if (page_ + 1 < prepared_.pages.size()) ShowPage(page_ + 1);
  };
  BtnPrint->OnClick = [this](rtl::TObject*) { Print(prepared_); };
  BtnExport->OnClick = [this](rtl::TObject*) {
    if (exportPath.empty()) throw EReportError("no file is set for the PDF export");
    ExportPdf(prepared_, exportPath);
  };
  BtnClose->OnClick = [this](rtl::TObject*) { SetModalResult(ui::mrClose); };
  // Needs the label and image made above, and at least one page, which Prepare always delivers.
  ShowPage(0);
}

// The index starts at 0 and the label at 1: index 0 of three pages shows "1 / 3". An index past
// the end raises in RenderPage.
void TReportPreview::ShowPage(size_t index) {
  page_ = index;
  LblPage->SetCaption(std::to_string(index + 1) + " / " + std::to_string(prepared_.pages.size()));
  ui::TBitmap bmp = ToBitmap(RenderPage(prepared_, index, kPreviewDpi));
  ImgPage->SetBounds(4, 33, bmp.Width(), bmp.Height());
  // Leaves 4 pixels at the sides and below, and 33 above for the buttons: a page of 595 by 841
  // gives a form of 603 by 878.
  SetBounds(Left(), Top(), bmp.Width() + 8, bmp.Height() + 37);
  // Last, since the bitmap is moved away and its size is needed above.
  ImgPage->SetPicture(std::move(bmp));
}

// The form has no owner; the unique_ptr frees it after the modal loop, also when an error leaves
// ShowModal.
void ShowPreview(TReportTemplate& report, const std::string& exportPath) {
  auto form = std::make_unique<TReportPreview>(nullptr, Prepare(report));
  form->exportPath = exportPath;
  form->ShowModal();
}

}  // namespace report
