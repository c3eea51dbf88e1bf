#pragma once
#include <string>

#include "rtl/Classes.h"

// Internal to the reader: references from a component of one root to a component of another.
namespace forms::detail {

struct CrossReference {
  rtl::TComponent* sourceRoot = nullptr;  // the root whose resource holds the reference
  rtl::TComponent* source = nullptr;      // the component whose property it is
  std::string property;
  std::string targetRoot;  // registered name of the other root
  std::string targetPath;  // component of that root, possibly nested (A.B)
  std::string resource;    // where it was read, for errors
  int line = 0;
};

// Makes the reference now when its target exists, else keeps it waiting.
void AddCrossReference(CrossReference ref);
// Makes every waiting reference whose target exists now.
void RetryCrossReferences();
// Forgets the references held by the root's components, waiting or made.
void ForgetCrossReferencesFrom(rtl::TComponent* sourceRoot) noexcept;
// The component at a dotted path under root (each step by FindComponent), or nullptr.
rtl::TComponent* FindNestedComponent(rtl::TComponent* root, const std::string& path);

}  // namespace forms::detail
