/*
 * Implements the component tree, the typed property values and the registry of classes that can be
 * created by name. A component joins its owner on construction; its destructor tells the whole
 * tree, deletes what it owns and then leaves its owner. Property, event and reference setters run
 * from the derived class down to TComponent, which raises for names nobody took. The registry is
 * shared by the whole program and guarded by a mutex, while the component tree has no locking of
 * its own.
 */
#include "rtl/Classes.h"

#include <algorithm>
#include <mutex>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace rtl {

namespace {

// Plain ASCII ranges, so the locale has no say in what counts as a letter.
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool IsValidIdent(const std::string& s) {
  return !s.empty() && IsIdentStart(s[0]) && std::all_of(s.begin() + 1, s.end(), IsIdentChar);
}

// Orders by CompareText, so class names it holds equal share one registry entry.
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

struct ClassRegistry {
  std::mutex mutex;
  std::map<std::string, TComponentFactory, NameLess> factories;
};

// Built on the first call, so a static initialiser in another source file can register a class
// whatever the order of initialisation.
ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

// Being noreturn, it lets the conversions below end without a return value.
[[noreturn]] void RaiseKind(const char* wanted) {
  throw EConvertError(std::string("Property value is not ") + wanted);
}

}  // namespace

bool SameName(const std::string& a, const std::string& b) { return SameText(a, b); }

// ClassName() is virtual, so the object's own class matches here even when that class does not
// override InheritsFrom.
bool TObject::InheritsFrom(const std::string& className) const {
  return SameName(className, "TObject") || SameName(className, ClassName());
}

bool TComponent::InheritsFrom(const std::string& className) const {
  return SameName(className, "TComponent") || TObject::InheritsFrom(className);
}

// --- TPropValue ---------------------------------------------------------------------------

TPropValue::TPropValue() = default;
TPropValue::TPropValue(const TPropValue&) = default;
TPropValue::TPropValue(TPropValue&&) noexcept = default;
TPropValue& TPropValue::operator=(const TPropValue&) = default;
TPropValue& TPropValue::operator=(TPropValue&&) noexcept = default;
TPropValue::~TPropValue() = default;

// 2.9 gives 2 and -2.9 gives -2. The upper bound is strict because 2^63 is one more than a long
// long holds, and casting it would be undefined.
long long TPropValue::AsInt() const {
  if (kind == Kind::Int) return i;
  // A float is cut to its whole part; one beyond the integers (or not a number) is none.
  if (kind == Kind::Float && f >= -0x1p63L && f < 0x1p63L) return static_cast<long long>(f);
  RaiseKind("an integer");
}

long double TPropValue::AsFloat() const {
  if (kind == Kind::Float) return f;
  if (kind == Kind::Int) return static_cast<long double>(i);
  RaiseKind("a number");
}

// Accepts True and False as identifiers too; numbers and quoted texts raise.
bool TPropValue::AsBool() const {
  if (kind == Kind::Bool) return b;
  if (kind == Kind::Ident) {
    if (SameText(s, "True")) return true;
    if (SameText(s, "False")) return false;
  }
  RaiseKind("a Boolean");
}

const std::string& TPropValue::AsText() const {
  if (kind == Kind::String || kind == Kind::Ident) return s;
  RaiseKind("a text");
}

// One element that is not a text raises for the whole list.
std::vector<std::string> TPropValue::AsStrings() const {
  if (kind != Kind::List) RaiseKind("a list of texts");
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const TPropValue& v : list) out.push_back(v.AsText());
  return out;
}

// --- TComponent ---------------------------------------------------------------------------

TComponent::TComponent(TComponent* owner) {
  // The name is still empty at this point, so the duplicate check in InsertComponent cannot refuse
  // the new component.
  if (owner) owner->InsertComponent(this);
}

namespace {
TComponentFreedHook gFreedHook = nullptr;
}  // namespace

// There is one hook: setting it replaces the former one, and null turns it off.
void SetComponentFreedHook(TComponentFreedHook hook) { gFreedHook = hook; }

TComponent::~TComponent() {
  // The derived destructors have already run, so the hook and the receivers of FreeNotification
  // may compare the pointer or use its TComponent part, but nothing of the derived class.
  destroying_ = true;
  if (gFreedHook) gFreedHook(this);
  // Everyone in the tree clears its references before this one goes away.
  TComponent* root = this;
  while (root->owner_) root = root->owner_;
  // Starts at the root, so components beside and above this one hear of it too, as do the ones it
  // owns, which are still alive here.
  root->NotifyTree(this);
  // Owned components go last-created first; each removes itself from components_.
  while (!components_.empty()) delete components_.back();
  // Without this the owner would keep a dangling pointer and delete it a second time.
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::NotifyTree(TComponent* freed) {
  if (this != freed) FreeNotification(freed);
  // By index: a notification may free components of this list.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyTree(freed);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) throw Exception("'" + name + "' is not a valid component name");
  if (!name.empty() && owner_) {
    TComponent* other = owner_->FindComponent(name);
    // Finding itself is allowed, so a name can be changed to another spelling that SameName holds
    // equal. An empty name skips both checks, so several components may be unnamed.
    if (other && other != this) throw Exception("A component named " + name + " already exists");
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Unnamed components must not be found by an empty name.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameName(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
  if (!c || c->owner_ == this) return;
  // The clash is checked before anything changes, so on an exception the component keeps its old
  // owner. Only then is it taken from that owner, which keeps it in one list at a time.
  if (!c->name_.empty()) {
    TComponent* other = FindComponent(c->name_);
    if (other) throw Exception("A component named " + c->name_ + " already exists");
  }
  if (c->owner_) c->owner_->RemoveComponent(c);
  components_.push_back(c);
  c->owner_ = this;
}

// Detaches without deleting; from here on the caller answers for the component's lifetime.
void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it == components_.end()) return;
  components_.erase(it);
  c->owner_ = nullptr;
}

void TComponent::SetProperty(const std::string& name, const TPropValue& value) {
  if (SameName(name, "Name")) {
    SetName(value.AsText());
  } else if (SameName(name, "Tag")) {
    Tag = static_cast<int>(value.AsInt());
  } else {
    throw Exception("Property " + name + " does not exist in " + ClassName());
  }
}

void TComponent::SetEvent(const std::string& eventName, const std::any& /*handler*/) {
  throw Exception("Event " + eventName + " does not exist in " + ClassName());
}

void TComponent::SetReference(const std::string& name, TComponent* /*target*/) {
  throw Exception("Property " + name + " does not exist in " + ClassName());
}

void TComponent::FreeNotification(TComponent* /*freed*/) {}

// An empty result means that there is no such handler; classes with handlers override this.
std::any TComponent::FindMethod(const std::string& /*handlerName*/) { return {}; }

void RaiseWrongHandler(const std::string& eventName) {
  throw Exception("Handler for " + eventName + " has the wrong signature");
}

void RaiseNotPublished(const TComponent& owner, const std::string& name) {
  throw Exception(owner.ClassName() + " " + owner.Name() + " has no component " + name +
                  " of the expected class");
}

// --- class registry -----------------------------------------------------------------------

void RegisterClass(const std::string& className, TComponentFactory factory) {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  // Registering a name again replaces the earlier factory.
  r.factories[className] = std::move(factory);
}

TComponentFactory FindClassFactory(const std::string& className) {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.factories.find(className);
  // Returns a copy, so the factory is called after the lock is released and may use the registry
  // itself. An unknown class gives an empty factory, which must be tested before the call.
  return it == r.factories.end() ? TComponentFactory() : it->second;
}

}  // namespace rtl
