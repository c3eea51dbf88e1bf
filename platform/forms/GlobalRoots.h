#pragma once
#include <cstddef>
#include <string>

#include "rtl/Classes.h"

// Forms and data modules that other resources may name as "Root.Component". A reference to a
// root that is not registered yet waits and is made when the root registers (a data module can be
// read before the form whose connection its datasets use).
namespace forms {

// Makes the root findable by name (letter case ignored) and makes the waiting references to it
// whose components exist. Raises when another root holds the name, and with the resource and line
// when a component refuses a waiting reference (that reference is then dropped).
void RegisterGlobalRoot(const std::string& name, rtl::TComponent* root);
// Call before a registered root's components are freed: removes the root's name, drops its own
// references, and clears (SetReference(property, nullptr)) the references other roots' components
// hold into it. A root that was never registered drops its own references when it is freed.
void UnregisterGlobalRoot(rtl::TComponent* root) noexcept;
// nullptr when no root has that name.
rtl::TComponent* FindGlobalRoot(const std::string& name);
// References to other roots still waiting for their target.
std::size_t PendingReferenceCount();

// Registers a root for its lifetime; a member of the root's class, so that it unregisters before
// the root's components are freed.
class GlobalRootRegistration {
 public:
  GlobalRootRegistration(const std::string& name, rtl::TComponent* root) : root_(root) {
    RegisterGlobalRoot(name, root);
  }
  ~GlobalRootRegistration() { UnregisterGlobalRoot(root_); }
  GlobalRootRegistration(const GlobalRootRegistration&) = delete;
  GlobalRootRegistration& operator=(const GlobalRootRegistration&) = delete;

 private:
  rtl::TComponent* root_;
};

}  // namespace forms
