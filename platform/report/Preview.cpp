/*
 * Shows prepared pages in a window with navigation, zoom, print and export buttons. The
 * constructor builds the controls, wires them and draws the first page; later changes go through
 * ShowPage and SetZoom, which limit the value and call Draw only when it differs. Rendering,
 * printing and exporting look up the registered page output at each use, so one must be registered
 * before the form is constructed and remain so while it is in use.
 */
#include "report/Preview.h"

#include <algorithm>
#include <array>
#include <memory>

#include "report/ReportError.h"
#include "ui/Button.h"
#include "ui/Containers.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace report {
namespace {

// Must stay in ascending order: the zoom buttons search it from either end, and its first and last
// entries are the zoom limits.
constexpr std::array<int, 8> kZoomSteps{25, 50, 75, 100, 125, 150, 200, 300};
constexpr int kScreenDpi = 96;

// The control gets the parent's owner, here the form, as its owner, while the panel is only its
// visual parent.
ui::TButton* MakeButton(ui::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                        int width = 60) {
  auto* b = new ui::TButton(parent->Owner());
  b->SetName(name);
  b->SetParent(parent);
  b->SetCaption(caption);
  b->SetBounds(left, 4, width, 25);
  return b;
}

ui::TLabel* MakeLabel(ui::TWinControl* parent, const std::string& name, int left, int width) {
  auto* l = new ui::TLabel(parent->Owner());
  l->SetName(name);
  l->SetParent(parent);
  l->SetBounds(left, 9, width, 17);
  return l;
}

}  // namespace

TReportPreview::TReportPreview(rtl::TComponent* owner, TPreparedReport prepared, TPreviewOptions options)
    : ui::TForm(owner), prepared_(std::move(prepared)), options_(std::move(options)) {
  // At least one page is an invariant of the form: ShowPage and the last-page button compute
  // size() - 1, which would wrap around on an empty report.
  if (prepared_.pages.empty()) throw EReportError("el reporte no tiene páginas");
  SetName("FrmReportPreview");
  SetCaption(prepared_.title.empty() ? "Vista Preliminar" : prepared_.title);
  SetClientSize(1000, 700);

  PnlBotones = new ui::TPanel(this);
  PnlBotones->SetName("PnlBotones");
  PnlBotones->SetParent(this);
  PnlBotones->SetHeight(33);
  PnlBotones->SetAlign(ui::alTop);
  PnlBotones->SetCaption("");
  int x = 4;
  // Hands out the next left edge and moves on by the width plus a gap of 4: the print button sits
  // at 4 with width 70, so the following one starts at 78. A button left out by the options takes
  // no space.
  auto next = [&x](int width) {
    int at = x;
    x += width + 4;
    return at;
  };
  BtnPrint = MakeButton(PnlBotones, "BtnPrint", "Imprimir", next(70), 70);
  if (options_.pdf) BtnPdf = MakeButton(PnlBotones, "BtnPdf", "PDF", next(50), 50);
  if (options_.jpeg) BtnJpeg = MakeButton(PnlBotones, "BtnJpeg", "JPEG", next(50), 50);
  x += 12;
  BtnFirst = MakeButton(PnlBotones, "BtnFirst", "|<", next(32), 32);
  BtnPrior = MakeButton(PnlBotones, "BtnPrior", "<", next(32), 32);
  LblPage = MakeLabel(PnlBotones, "LblPage", next(110), 110);
  LblPage->SetAlignment(ui::taCenter);
  BtnNext = MakeButton(PnlBotones, "BtnNext", ">", next(32), 32);
  BtnLast = MakeButton(PnlBotones, "BtnLast", ">|", next(32), 32);
  x += 12;
  BtnZoomOut = MakeButton(PnlBotones, "BtnZoomOut", "-", next(32), 32);
  LblZoom = MakeLabel(PnlBotones, "LblZoom", next(50), 50);
  LblZoom->SetAlignment(ui::taCenter);
  BtnZoomIn = MakeButton(PnlBotones, "BtnZoomIn", "+", next(32), 32);
  x += 12;
  BtnClose = MakeButton(PnlBotones, "BtnClose", "Cerrar", next(70), 70);

  ScbPage = new ui::TScrollBox(this);
  ScbPage->SetName("ScbPage");
  ScbPage->SetParent(this);
  ScbPage->SetAlign(ui::alClient);
  ImgPage = new ui::TImage(this);
  ImgPage->SetName("ImgPage");
  ImgPage->SetParent(ScbPage);

  BtnPrint->OnClick = [this](rtl::TObject*) { PageOutput().Print(prepared_); };
  // Buttons switched off in the options were never created and are still null.
  if (BtnPdf) BtnPdf->OnClick = [this](rtl::TObject*) { Export("pdf"); };
  if (BtnJpeg) BtnJpeg->OnClick = [this](rtl::TObject*) { Export("jpeg"); };
  BtnFirst->OnClick = [this](rtl::TObject*) { ShowPage(0); };
  // The index is unsigned, so 0 - 1 would wrap to a huge number that ShowPage cuts down to the
  // last page.
  BtnPrior->OnClick = [this](rtl::TObject*) { ShowPage(page_ > 0 ? page_ - 1 : 0); };
  BtnNext->OnClick = [this](rtl::TObject*) { ShowPage(page_ + 1); };
  BtnLast->OnClick = [this](rtl::TObject*) { ShowPage(prepared_.pages.size() - 1); };
  // Searching from the large end finds the nearest smaller step, even when the current zoom is not
  // a step itself: 110 goes to 100. At 25 it stays there.
  BtnZoomOut->OnClick = [this](rtl::TObject*) {
    auto it = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [this](int z) { return z < zoom_; });
    SetZoom(it == kZoomSteps.rend() ? kZoomSteps.front() : *it);
  };
  // The mirror search takes the first larger step, so 110 goes to 125 and 300 stays.
  BtnZoomIn->OnClick = [this](rtl::TObject*) {
    auto it = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [this](int z) { return z > zoom_; });
    SetZoom(it == kZoomSteps.end() ? kZoomSteps.back() : *it);
  };
  BtnClose->OnClick = [this](rtl::TObject*) { Close(); };

  // Set directly and drawn unconditionally: SetZoom would return early for the default of 100 and
  // leave the window without a page.
  zoom_ = std::clamp(options_.zoom, kZoomSteps.front(), kZoomSteps.back());
  Draw();
}

void TReportPreview::ShowPage(std::size_t index) {
  // An index past the end shows the last page, which is why the next button can pass page_ + 1
  // unchecked.
  index = std::min(index, prepared_.pages.size() - 1);
  if (index == page_) return;
  page_ = index;
  Draw();
}

void TReportPreview::SetZoom(int percent) {
  percent = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  if (percent == zoom_) return;
  zoom_ = percent;
  Draw();
}

// Brings labels, button states and picture in line with page_ and zoom_, so it must follow each
// change to either.
void TReportPreview::Draw() {
  const std::size_t pages = prepared_.pages.size();
  LblPage->SetCaption("Página " + std::to_string(page_ + 1) + " de " + std::to_string(pages));
  LblZoom->SetCaption(std::to_string(zoom_) + " %");
  BtnFirst->SetEnabled(page_ > 0);
  BtnPrior->SetEnabled(page_ > 0);
  BtnNext->SetEnabled(page_ + 1 < pages);
  BtnLast->SetEnabled(page_ + 1 < pages);
  // Multiplying first keeps the integer division useful: 75 % gives 96 * 75 / 100 = 72 dpi,
  // whereas 75 / 100 alone would be 0.
  ui::TBitmap bmp = PageOutput().RenderPage(prepared_, page_, kScreenDpi * zoom_ / 100);
  // The size is read before the bitmap is moved away on the next line.
  ImgPage->SetBounds(8, 8, bmp.Width(), bmp.Height());
  ImgPage->SetPicture(std::move(bmp));
}

void TReportPreview::ExportPdf(const std::string& path) {
  // Works on a copy, so the fallback title does not alter the options.
  TPdfInfo info = options_.pdfInfo;
  if (info.title.empty()) info.title = prepared_.title;
  PageOutput().ExportPdf(prepared_, info, path);
}

std::vector<std::string> TReportPreview::ExportJpeg(const std::string& path) {
  return PageOutput().ExportJpeg(prepared_, path);
}

void TReportPreview::Export(const std::string& format) {
  std::string path = PageOutput().ChooseExportFile(format, prepared_.title);
  // An empty answer means the person cancelled, and nothing is written.
  if (path.empty()) return;
  if (format == "pdf")
    ExportPdf(path);
  else
    ExportJpeg(path);
}

void ShowPreview(TPreparedReport prepared, TPreviewOptions options) {
  // With no owner given, the unique_ptr alone holds the form and destroys it, pages included, once
  // ShowModal returns.
  auto form = std::make_unique<TReportPreview>(nullptr, std::move(prepared), std::move(options));
  form->ShowModal();
}

}  // namespace report
