#pragma once
#include <set>
#include <string>
#include <vector>

namespace srv {

// Faults a test injects into the real server so that the client's failure paths run against it:
// a provider that refuses small-integer parameters, statements refused by their text, providers
// that fail every call. Empty by default; a normal run never sets any.
class TServerFaults {
 public:
  void RefuseSmallIntParams(bool on) { refuseSmallInt_ = on; }
  // Every statement whose text contains the fragment (letter case ignored) is refused, also
  // the INSERT, UPDATE and DELETE the server writes for posted rows.
  void RefuseStatementsContaining(std::string fragment) { fragments_.push_back(std::move(fragment)); }
  void FailProvider(const std::string& name);
  void Clear();

  bool RefusesSmallIntParams() const { return refuseSmallInt_; }
  // Raises EDatabaseError when the statement is to be refused.
  void CheckStatement(const std::string& sql) const;
  // Raises EDatabaseError when the provider is to fail.
  void CheckProvider(const std::string& name) const;

 private:
  bool refuseSmallInt_ = false;
  std::vector<std::string> fragments_;
  std::set<std::string> failingProviders_;  // lower case
};

}  // namespace srv
