/*
 * Keeps named texts in one map ordered and matched by NoCase; registering writes to it and lookups
 * hand out copies, so a later replacement does not touch a text already fetched.
 */
#include "forms/Resources.h"

#include <algorithm>
#include <map>

namespace forms {
namespace {

struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    // Folds ASCII letters only; other bytes compare by their unsigned value, so accented letters
    // keep their case.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
  }
};

// Function-local so that generated registrations running during static initialisation find it.
std::map<std::string, std::string, NoCase>& Registry() {
  static std::map<std::string, std::string, NoCase> registry;
  return registry;
}

}  // namespace

void RegisterResource(const std::string& name, std::string text) {
  // Replacing a text keeps the key's first spelling.
  Registry()[name] = std::move(text);
}

std::optional<std::string> FindResource(const std::string& name) {
  const auto& reg = Registry();
  auto it = reg.find(name);
  if (it == reg.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> ResourceNames() {
  std::vector<std::string> names;
  for (const auto& [name, text] : Registry()) names.push_back(name);
  return names;
}

}  // namespace forms
