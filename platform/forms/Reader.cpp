#include "forms/Reader.h"

#include <algorithm>
#include <any>
#include <cstring>
#include <exception>

#include "forms/CrossReferences.h"
#include "forms/ResourceParser.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"

namespace forms {
namespace {

using detail::ObjectNode;
using detail::PropertyNode;
using rtl::TComponent;

// Events are told from properties by name, the way the framework's events are named.
bool IsEventName(const std::string& name) {
  if (name.find('.') != std::string::npos) return false;
  for (const char* prefix : {"On", "Before", "After"}) {
    std::size_t len = std::strlen(prefix);
    if (name.size() > len && name.compare(0, len, prefix) == 0 && name[len] >= 'A' &&
        name[len] <= 'Z')
      return true;
  }
  return false;
}

bool IsA(const TComponent* c, const std::string& className) {
  return rtl::SameName(c->ClassName(), className) || c->InheritsFrom(className);
}

bool InTree(const TComponent* root, const TComponent* c) {
  if (root == c) return true;
  for (int k = 0; k < root->ComponentCount(); ++k)
    if (InTree(root->Components(k), c)) return true;
  return false;
}

class ResourceReader {
 public:
  explicit ResourceReader(TComponent* root)
      : root_(root), keepRootName_(!root->Name().empty()) {}

  void Read(const std::string& resourceName) {
    auto text = FindResource(resourceName);
    if (!text) throw rtl::Exception("Resource " + resourceName + " not found");
    resource_ = resourceName;
    ObjectNode tree = detail::ParseResource(resourceName, *text);
    ReadRoot(tree);
    FixReferences();
  }

  void CallLoaded() {
    for (TComponent* c : declared_)
      if (InTree(root_, c)) c->Loaded();
    root_->Loaded();
  }

 private:
  // An identifier value waits for the end of its resource: it may name a component declared
  // further down, and only then is it known whether it names a component at all.
  struct Deferred {
    TComponent* component;
    std::string property;
    std::string ident;
    int line;
  };

  TComponent* root_;
  bool keepRootName_;  // a root named by its creator keeps that name
  std::string resource_;
  std::string resourceRootName_;  // the top object's name in the current resource
  std::vector<Deferred> deferred_;
  std::vector<TComponent*> declared_;

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw rtl::Exception(resource_ + " line " + std::to_string(line) + ": " + what);
  }

  // Runs a call into a component; its error comes back naming the resource and the line.
  template <class F>
  void AtLine(int line, F&& call) const {
    try {
      call();
    } catch (const std::exception& e) {
      Fail(line, e.what());
    }
  }

  bool NamesRoot(const std::string& name) const {
    return rtl::SameName(name, root_->Name()) ||
           (!resourceRootName_.empty() && rtl::SameName(name, resourceRootName_));
  }

  void Declare(TComponent* c) {
    if (std::find(declared_.begin(), declared_.end(), c) == declared_.end()) declared_.push_back(c);
  }

  void ReadRoot(const ObjectNode& node) {
    if (!IsA(root_, node.className))
      Fail(node.line, "Resource of class " + node.className + " read into a " + root_->ClassName());
    resourceRootName_ = node.name;
    if (!keepRootName_ && !node.name.empty() && node.name != root_->Name())
      AtLine(node.line, [&] { root_->SetName(node.name); });
    ReadBody(node, root_);
  }

  void ReadBody(const ObjectNode& node, TComponent* c) {
    for (const auto& p : node.properties) ReadProperty(p, c);
    for (const auto& child : node.children) ReadChild(child, c);
  }

  void ReadChild(const ObjectNode& node, TComponent* enclosing) {
    TComponent* c = nullptr;
    if (node.inherited) {
      c = root_->FindComponent(node.name);
      if (!c) Fail(node.line, "Inherited component " + node.name + " not found");
      if (!IsA(c, node.className))
        Fail(node.line, "Component " + node.name + " is a " + c->ClassName() + ", not a " +
                            node.className);
    } else {
      if (!node.name.empty() && root_->FindComponent(node.name))
        Fail(node.line, "A component named " + node.name + " already exists");
      rtl::TComponentFactory factory = rtl::FindClassFactory(node.className);
      if (!factory) Fail(node.line, "Class " + node.className + " not found");
      // Every component of the tree is owned by the root, whatever its parent.
      AtLine(node.line, [&] { c = factory(root_); });
      if (!c) Fail(node.line, "Class " + node.className + " could not be created");
      if (!node.name.empty()) AtLine(node.line, [&] { c->SetName(node.name); });
    }
    Declare(c);
    AtLine(node.line, [&] { c->SetParentComponent(enclosing); });
    ReadBody(node, c);
  }

  void ReadProperty(const PropertyNode& p, TComponent* c) {
    if (p.value.kind == rtl::TPropValue::Kind::Ident) {
      if (IsEventName(p.name)) return BindEvent(p, c);
      deferred_.push_back({c, p.name, p.value.s, p.line});
      return;
    }
    AtLine(p.line, [&] { c->SetProperty(p.name, p.value); });
  }

  // The root's FindMethod is virtual: the most derived class's handler of that name wins.
  void BindEvent(const PropertyNode& p, TComponent* c) {
    const std::string& handler = p.value.s;
    if (handler.find('.') != std::string::npos) Fail(p.line, "Invalid handler name " + handler);
    std::any method;
    AtLine(p.line, [&] { method = root_->FindMethod(handler); });
    if (!method.has_value())
      Fail(p.line, "Method " + handler + " not found in " + root_->ClassName());
    AtLine(p.line, [&] { c->SetEvent(p.name, method); });
  }

  void FixReferences() {
    std::vector<Deferred> work = std::move(deferred_);
    deferred_.clear();
    for (const auto& d : work) FixReference(d);
  }

  void FixReference(const Deferred& d) {
    if (auto dot = d.ident.find('.'); dot != std::string::npos) {
      std::string rootName = d.ident.substr(0, dot);
      std::string path = d.ident.substr(dot + 1);
      if (!NamesRoot(rootName)) {
        detail::AddCrossReference({root_, d.component, d.property, rootName, path, resource_, d.line});
        return;
      }
      TComponent* target = detail::FindNestedComponent(root_, path);
      if (!target) Fail(d.line, "Component " + path + " not found in " + rootName);
      AtLine(d.line, [&] { d.component->SetReference(d.property, target); });
      return;
    }
    TComponent* target = NamesRoot(d.ident) ? root_ : root_->FindComponent(d.ident);
    if (target) {
      AtLine(d.line, [&] { d.component->SetReference(d.property, target); });
      return;
    }
    // Not a component: an enumeration value such as ftString, clSilver or taCenter.
    rtl::TPropValue value;
    value.kind = rtl::TPropValue::Kind::Ident;
    value.s = d.ident;
    AtLine(d.line, [&] { d.component->SetProperty(d.property, value); });
  }
};

}  // namespace

void ReadComponentResources(TComponent* root, const std::vector<std::string>& resourceNames) {
  if (!root) throw rtl::Exception("No component to read the resources into");
  ResourceReader reader(root);
  try {
    for (const auto& name : resourceNames) reader.Read(name);
    reader.CallLoaded();
  } catch (...) {
    // A root whose resources fail is about to be freed: its waiting references must not outlive it.
    detail::ForgetCrossReferencesFrom(root);
    throw;
  }
  // The root may already be registered; references waiting for its components can be made now.
  detail::RetryCrossReferences();
}

void ReadComponentResource(TComponent* root, const std::string& resourceName) {
  ReadComponentResources(root, {resourceName});
}

}  // namespace forms
