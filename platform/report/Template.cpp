/*
 * Builds up a report template's bands and looks up bands, objects and variables, returning the
 * first match or nullptr.
 */
#include "report/Template.h"

#include "rtl/SysUtils.h"

namespace report {

TReportObject* TBand::FindObject(const std::string& objectName) {
  for (auto& o : objects)
    if (rtl::SameText(o.name, objectName)) return &o;
  return nullptr;
}

TBand& TReportTemplate::AddBand(TBandKind kind, std::string name, double height) {
  // Growing the vector may move the bands, so references and pointers obtained earlier can become
  // invalid here.
  TBand& b = bands.emplace_back();
  b.kind = kind;
  b.name = std::move(name);
  b.height = height;
  return b;
}

TBand* TReportTemplate::FindBand(const std::string& bandName) {
  for (auto& b : bands)
    if (rtl::SameText(b.name, bandName)) return &b;
  return nullptr;
}

const TVariable* TReportTemplate::FindVariable(const std::string& variableName) const {
  for (const auto& c : categories)
    for (const auto& v : c.variables)
      if (v.name == variableName) return &v;
  return nullptr;
}

}  // namespace report
