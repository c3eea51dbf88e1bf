/*
 * Makes the server fail on purpose for tests: fragments and provider names are stored, then
 * compared in lower case, and a match raises EDatabaseError.
 */
#include "server/ServerFaults.h"

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace srv {

void TServerFaults::FailProvider(const std::string& name) { failingProviders_.insert(rtl::LowerCase(name)); }

void TServerFaults::Clear() {
  refuseSmallInt_ = false;
  fragments_.clear();
  failingProviders_.clear();
}

void TServerFaults::CheckStatement(const std::string& sql) const {
  if (fragments_.empty()) return;
  std::string text = rtl::LowerCase(sql);
  // An empty fragment is found at position 0, so it refuses every statement.
  for (const auto& f : fragments_)
    if (text.find(rtl::LowerCase(f)) != std::string::npos)
      throw rtl::EDatabaseError("El servidor rechazó la instrucción (falla provocada)");
}

void TServerFaults::CheckProvider(const std::string& name) const {
  if (failingProviders_.count(rtl::LowerCase(name)))
    throw rtl::EDatabaseError("El proveedor " + name + " falló (falla provocada)");
}

}  // namespace srv
