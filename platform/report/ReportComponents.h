#pragma once
#include <string>

#include "report/PreparedReport.h"
#include "report/Template.h"
#include "rtl/Classes.h"

namespace db {
class TDataSet;
}

namespace report {

// A report dataset: the name under which a template reads a live dataset.
class TReportDataSet : public rtl::TComponent {
 public:
  explicit TReportDataSet(rtl::TComponent* owner) : rtl::TComponent(owner) {}
  std::string ClassName() const override { return "TReportDataSet"; }
  bool InheritsFrom(const std::string& className) const override;

  const std::string& UserName() const { return userName_; }
  db::TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(db::TDataSet* dataSet) { dataSet_ = dataSet; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  std::string userName_;
  db::TDataSet* dataSet_ = nullptr;
};

// The PDF export the preview offers; its author goes into the files it writes.
class TReportPdfExport : public rtl::TComponent {
 public:
  explicit TReportPdfExport(rtl::TComponent* owner) : rtl::TComponent(owner) {}
  std::string ClassName() const override { return "TReportPdfExport"; }
  bool InheritsFrom(const std::string& className) const override;
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

  std::string Author;
};

// The JPEG export the preview offers: whole pages, one file each.
class TReportJpegExport : public rtl::TComponent {
 public:
  explicit TReportJpegExport(rtl::TComponent* owner) : rtl::TComponent(owner) {}
  std::string ClassName() const override { return "TReportJpegExport"; }
  bool InheritsFrom(const std::string& className) const override;
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
};

// A report: its stored template (the resource named by Template), read when the component is
// loaded, over the report datasets and exports that share its owner. Each run lays the template
// out afresh from the datasets' current rows; variables without a value of their own are asked of
// OnGetValue. The pages go through the registered page output (report/PageOutput.h).
class TReport : public rtl::TComponent {
 public:
  explicit TReport(rtl::TComponent* owner) : rtl::TComponent(owner) {}
  std::string ClassName() const override { return "TReport"; }
  bool InheritsFrom(const std::string& className) const override;

  // Prepares the report and shows it in the modal preview; returns once the preview is closed.
  // A fresh preparation is the only kind there is: clearLastReport is accepted as the callers
  // write it.
  void ShowReport(bool clearLastReport = true);
  // Prepares the report and hands it to the default printer without a preview.
  void Print();
  // Lays the template out from the datasets as they stand.
  TPreparedReport PrepareReport();

  const TReportTemplate& Template() const { return template_; }
  // Per cent.
  int PreviewZoom() const { return zoom_; }
  TGetValueEvent OnGetValue;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void Loaded() override;

 private:
  std::string templateName_;
  TReportTemplate template_;
  bool read_ = false;
  int zoom_ = 100;

  void ReadTemplate();
  template <class T>
  T* Sibling() const;
};

// Registers the report's component classes for the resource reader; idempotent.
void RegisterClasses();

}  // namespace report
