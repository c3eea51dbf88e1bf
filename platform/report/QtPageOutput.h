#pragma once
#include <string>

#include "report/PageOutput.h"

namespace report {

// The page output of the Qt presentation: pictures and JPEG files through QImage, PDF through
// QPdfWriter, printing through Qt Print Support to the system's default printer, and the export
// file chosen in the system's save dialog. The host registers it (TPageOutputScope).
class TQtPageOutput : public IPageOutput {
 public:
  TQtPageOutput() = default;
  // Prints into this PDF file instead of a printer: for tests, which have no printer.
  explicit TQtPageOutput(std::string printToFile) : printToFile_(std::move(printToFile)) {}

  ui::TBitmap RenderPage(const TPreparedReport& report, std::size_t page, int dpi) override;
  void ExportPdf(const TPreparedReport& report, const TPdfInfo& info, const std::string& path) override;
  std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& path) override;
  // Raises EReportError "No hay ninguna impresora instalada..." when the system has no default
  // printer.
  void Print(const TPreparedReport& report) override;
  // The save dialog needs a widget application; without one (the script mode) no file is chosen.
  std::string ChooseExportFile(const std::string& format, const std::string& suggestedName) override;

 private:
  std::string printToFile_;
};

}  // namespace report
