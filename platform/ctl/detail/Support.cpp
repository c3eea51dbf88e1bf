/*
 * Finds a component's fallback connection and checks names against plain ASCII identifier rules.
 */
#include "ctl/detail/Support.h"

#include "db/DCOMConnection.h"
#include "rtl/Exceptions.h"

namespace ctl::detail {

db::IAppServerConnection* OwnerConnection(const rtl::TComponent* component) {
  const rtl::TComponent* owner = component ? component->Owner() : nullptr;
  if (!owner) return nullptr;
  // Looks through the owner's direct components in order, so with two connections the lower index
  // wins.
  for (int k = 0; k < owner->ComponentCount(); ++k)
    if (auto* c = dynamic_cast<db::SDCOMConnection*>(owner->Components(k))) return c;
  return nullptr;
}

bool IsIdentifier(const std::string& name) {
  if (name.empty()) return false;
  // "A1" passes, "1A" fails at its first character, and an accented letter fails because its bytes
  // lie outside the ASCII ranges.
  for (size_t k = 0; k < name.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(name[k]);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && k > 0)) return false;
  }
  return true;
}

}  // namespace ctl::detail
