#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "report/PreparedReport.h"
#include "ui/Graphics.h"

namespace report {

// What a PDF file says of itself.
struct TPdfInfo {
  std::string title;
  std::string author;
};

// Where prepared pages go: the screen's pictures, files and the printer. The engine and the
// module see only this; the host registers the implementation of its presentation
// (report/QtPageOutput.h), so neither needs a graphics library of its own.
class IPageOutput {
 public:
  virtual ~IPageOutput() = default;
  // One page on white paper at `dpi` dots per inch.
  virtual ui::TBitmap RenderPage(const TPreparedReport& report, std::size_t page, int dpi) = 0;
  // Every page into one PDF file; raises EReportError when it cannot be written.
  virtual void ExportPdf(const TPreparedReport& report, const TPdfInfo& info, const std::string& path) = 0;
  // One JPEG file a page, the page number before the extension ("lista.jpg": lista1.jpg,
  // lista2.jpg, ...); answers the files written. Raises EReportError when one cannot be written.
  virtual std::vector<std::string> ExportJpeg(const TPreparedReport& report, const std::string& path) = 0;
  // Hands the pages to the system's default printer; raises EReportError when there is none.
  virtual void Print(const TPreparedReport& report) = 0;
  // The file the person picks for an export ("pdf" or "jpeg"); empty when they cancel.
  virtual std::string ChooseExportFile(const std::string& format, const std::string& suggestedName) = 0;
};

// The registered output; raises EReportError when the host registered none.
IPageOutput& PageOutput();
// nullptr unregisters.
void SetPageOutput(IPageOutput* output);

// Registers an output for its lifetime and restores the previous one after.
class TPageOutputScope {
 public:
  explicit TPageOutputScope(IPageOutput& output);
  ~TPageOutputScope();
  TPageOutputScope(const TPageOutputScope&) = delete;
  TPageOutputScope& operator=(const TPageOutputScope&) = delete;

 private:
  IPageOutput* previous_;
};

// "lista.jpg", 2 -> "lista2.jpg"; "lista" -> "lista2.jpg".
std::string JpegPageFile(const std::string& path, std::size_t pageNumber);

}  // namespace report
