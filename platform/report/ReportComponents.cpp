/*
 * Joins the report components of a form to the layout engine, the preview and the page output. The
 * setters take the stored values, Loaded reads the template, and PrepareReport copies it, ties its
 * dataset names to live datasets and runs the engine. ShowReport and Print each start from a new
 * PrepareReport. The components find one another through their common owner, so a report without
 * an owner sees neither report datasets nor exports.
 */
#include "report/ReportComponents.h"

#include "db/DataSet.h"
#include "report/Engine.h"
#include "report/PageOutput.h"
#include "report/Preview.h"
#include "report/ReportError.h"
#include "report/TemplateReader.h"
#include "rtl/SysUtils.h"
#include "ui/Screen.h"

namespace report {
namespace {

bool In(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (rtl::SameName(name, n)) return true;
  return false;
}

}  // namespace

// --- TReportDataSet --------------------------------------------------------------------------

bool TReportDataSet::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TReportDataSet") || rtl::TComponent::InheritsFrom(className);
}

// Names in the ignore list must stay there as long as stored forms carry them: a name that gets
// past it goes to TComponent::SetProperty, which raises for everything but Name and Tag.
void TReportDataSet::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::SameName(name, "UserName")) userName_ = value.AsText();
  // Kept as the stored template set them; the engine never closes a dataset nor converts one.
  else if (In(name, {"Description", "CloseDataSource", "BCDToCurrency", "Left", "Top"})) return;
  else rtl::TComponent::SetProperty(name, value);
}

// A null target passes the check and clears the link. A component that is not a dataset raises
// before the assignment, so the earlier link stays.
void TReportDataSet::SetReference(const std::string& name, rtl::TComponent* target) {
  if (!rtl::SameName(name, "DataSet")) return rtl::TComponent::SetReference(name, target);
  auto* ds = dynamic_cast<db::TDataSet*>(target);
  if (target && !ds) throw rtl::Exception(target->Name() + " is not a dataset");
  dataSet_ = ds;
}

// The dataset is not owned here. TComponent's destructor sends this through the freed component's
// own tree only, so a dataset under another root must outlive the link or be unset first.
void TReportDataSet::FreeNotification(rtl::TComponent* freed) {
  if (freed == dataSet_) dataSet_ = nullptr;
}

// --- exports ---------------------------------------------------------------------------------

bool TReportPdfExport::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TReportPdfExport") || rtl::TComponent::InheritsFrom(className);
}

void TReportPdfExport::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::SameName(name, "Author")) Author = value.AsText();
  // Settings of the export dialog and of the file's options, which the page output fixes.
  else if (In(name, {"UseFileCache", "ShowProgress", "OverwritePrompt", "Quality", "HTMLTags", "Subject",
                     "ProtectionFlags", "PdfA", "NoPrintScaling", "Outline", "Background", "Left", "Top"}))
    return;
  else rtl::TComponent::SetProperty(name, value);
}

bool TReportJpegExport::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TReportJpegExport") || rtl::TComponent::InheritsFrom(className);
}

void TReportJpegExport::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (In(name, {"UseFileCache", "ShowProgress", "OverwritePrompt", "DataOnly", "Left", "Top"})) return;
  rtl::TComponent::SetProperty(name, value);
}

// --- TReport ---------------------------------------------------------------------------------

bool TReport::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TReport") || rtl::TComponent::InheritsFrom(className);
}

void TReport::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::SameName(name, "Template")) templateName_ = value.AsText();
  else if (rtl::SameName(name, "PreviewOptions.Zoom")) zoom_ = static_cast<int>(value.AsInt());
  // The preview always offers its buttons; the printer is the system's default one.
  else if (In(name, {"PreviewOptions.Buttons", "PrintOptions.Printer", "Left", "Top"})) return;
  else rtl::TComponent::SetProperty(name, value);
}

void TReport::SetEvent(const std::string& eventName, const std::any& handler) {
  if (rtl::SameName(eventName, "OnGetValue")) OnGetValue = rtl::HandlerAs<TGetValueEvent>(handler, eventName);
  else rtl::TComponent::SetEvent(eventName, handler);
}

void TReport::Loaded() { ReadTemplate(); }

void TReport::ReadTemplate() {
  if (templateName_.empty()) throw EReportError("the report " + Name() + " names no template");
  // The qualification picks the free function; the bare name would find this member. read_ is set
  // last, so a failed read leaves it false and the next PrepareReport tries again.
  template_ = report::ReadTemplate(templateName_);
  read_ = true;
}

template <class T>
T* TReport::Sibling() const {
  // Takes the first match in the owner's list, so with two PDF exports on a form the earlier one
  // counts.
  if (!Owner()) return nullptr;
  for (int i = 0; i < Owner()->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<T*>(Owner()->Components(i))) return c;
  return nullptr;
}

TPreparedReport TReport::PrepareReport() {
  // Covers a report that is prepared without Loaded having run.
  if (!read_) ReadTemplate();
  // Bindings and the event go into a copy. template_ keeps its null datasets, so the next run
  // searches again and follows a dataset that was exchanged or freed in between.
  TReportTemplate run = template_;
  for (auto& [name, dataSet] : run.dataSets) {
    // The search ends only once a dataset is found: a TReportDataSet with the right UserName but
    // no dataset is passed over, and a later one of that name can still supply it.
    for (int i = 0; Owner() && i < Owner()->ComponentCount() && !dataSet; ++i)
      if (auto* rd = dynamic_cast<TReportDataSet*>(Owner()->Components(i)); rd && rtl::SameText(rd->UserName(), name))
        dataSet = rd->DataSet();
    if (!dataSet) throw EReportError("the report dataset " + name + " of " + Name() + " has no dataset");
  }
  run.onGetValue = OnGetValue;
  ui::TBusyCursor busy;
  return Prepare(run);
}

void TReport::ShowReport(bool /*clearLastReport*/) {
  TPreviewOptions options;
  auto* pdf = Sibling<TReportPdfExport>();
  // The mere presence of an export component beside the report makes the preview offer that
  // format.
  options.pdf = pdf != nullptr;
  options.jpeg = Sibling<TReportJpegExport>() != nullptr;
  options.zoom = zoom_;
  if (pdf) options.pdfInfo.author = pdf->Author;
  ShowPreview(PrepareReport(), options);
}

void TReport::Print() { PageOutput().Print(PrepareReport()); }

void RegisterClasses() {
  // The initialiser of a local static runs once, also with several threads calling, so later calls
  // leave the registry alone.
  static const bool done = [] {
    rtl::RegisterClass("TReport", [](rtl::TComponent* o) -> rtl::TComponent* { return new TReport(o); });
    rtl::RegisterClass("TReportDataSet", [](rtl::TComponent* o) -> rtl::TComponent* { return new TReportDataSet(o); });
    rtl::RegisterClass("TReportPdfExport", [](rtl::TComponent* o) -> rtl::TComponent* { return new TReportPdfExport(o); });
    rtl::RegisterClass("TReportJpegExport", [](rtl::TComponent* o) -> rtl::TComponent* { return new TReportJpegExport(o); });
    return true;
  }();
  (void)done;
}

}  // namespace report
