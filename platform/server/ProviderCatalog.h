#pragma once
#include <string>
#include <vector>

namespace srv {

// What one provider of the server lets its clients do. Every provider runs the client's
// read-only command text; writing is allowed only where the provider says so.
struct TProviderDef {
  std::string name;
  std::string writeTable;      // the one table whose rows may be posted through it; empty: none
  bool allowsExecute = false;  // may run statements without rows (UPDATE, DELETE)
};

// The providers a server knows, found by name without regard to letter case.
class TProviderCatalog {
 public:
  // Every provider the contract module and its framework name.
  static TProviderCatalog Standard();

  // Adds a provider, replacing one of the same name.
  void Add(TProviderDef def);
  // nullptr when the server has no provider of that name.
  const TProviderDef* Find(const std::string& name) const;
  const std::vector<TProviderDef>& All() const { return providers_; }

 private:
  std::vector<TProviderDef> providers_;
};

}  // namespace srv
