/*
 * Keeps the one process-wide output that prepared pages go to, and builds the numbered JPEG names.
 * The pointer is not owned, so an output must outlive its registration, and nested scopes must end
 * in reverse order to restore the right one.
 */
#include "report/PageOutput.h"

#include <filesystem>

#include "report/ReportError.h"

namespace report {
namespace {

IPageOutput*& Registered() {
  static IPageOutput* output = nullptr;
  return output;
}

}  // namespace

IPageOutput& PageOutput() {
  if (!Registered()) throw EReportError("No hay una salida de reportes: no se puede mostrar ni imprimir el reporte");
  return *Registered();
}

void SetPageOutput(IPageOutput* output) { Registered() = output; }

TPageOutputScope::TPageOutputScope(IPageOutput& output) : previous_(Registered()) { Registered() = &output; }

TPageOutputScope::~TPageOutputScope() { Registered() = previous_; }

std::string JpegPageFile(const std::string& path, std::size_t pageNumber) {
  std::filesystem::path p(path);
  std::string ext = p.extension().string();
  if (ext.empty()) ext = ".jpg";
  // The extension comes off before the number goes on: "lista.jpeg" with page 3 gives
  // "lista3.jpeg".
  p.replace_extension();
  return p.string() + std::to_string(pageNumber) + ext;
}

}  // namespace report
