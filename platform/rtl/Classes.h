#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace rtl {

class TComponent;

// Root of the component model: what an event's Sender is.
class TObject {
 public:
  virtual ~TObject() = default;
  virtual std::string ClassName() const { return "TObject"; }
  // "Is a" test by class name (letter case ignored). The base knows "TObject" and ClassName();
  // a class with named ancestors overrides it as
  //   return SameName(className, "TMine") || Base::InheritsFrom(className);
  virtual bool InheritsFrom(const std::string& className) const;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// A value read from a stored form resource: a number, text, identifier, Boolean, set, list of
// values ("( 'a' 'b' )"), collection of items ("< item ... end >") or binary data.
struct TPropValue {
  enum class Kind { Int, Float, String, Ident, Bool, Set, List, Collection, Binary };
  using Item = std::vector<std::pair<std::string, TPropValue>>;  // properties of one collection item
  Kind kind = Kind::Int;
  long long i = 0;
  long double f = 0;
  bool b = false;
  std::string s;                 // String, Ident, Binary (raw bytes)
  std::vector<std::string> set;  // Set members
  std::vector<TPropValue> list;  // List elements
  std::vector<Item> items;       // Collection items

  // Out of line: Item holds TPropValue itself, so these can only be made once the class is complete.
  TPropValue();
  TPropValue(const TPropValue&);
  TPropValue(TPropValue&&) noexcept;
  TPropValue& operator=(const TPropValue&);
  TPropValue& operator=(TPropValue&&) noexcept;
  ~TPropValue();

  long long AsInt() const;       // Int (or Float truncated); raises EConvertError otherwise
  long double AsFloat() const;
  bool AsBool() const;
  const std::string& AsText() const;  // String or Ident
  std::vector<std::string> AsStrings() const;  // List of strings
};

// A component: owned components are freed with their owner, in reverse order of creation.
// Properties and events can be set by name, which is how stored resources and scripts reach them.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string ClassName() const override { return "TComponent"; }
  bool InheritsFrom(const std::string& className) const override;

  const std::string& Name() const { return name_; }
  // A valid identifier or empty; raises rtl::Exception when another owned component of the owner
  // has the name already.
  void SetName(const std::string& name);
  int Tag = 0;
  TComponent* Owner() const { return owner_; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const { return components_.at(i); }
  // Among the owned components, by name, letter case ignored; nullptr when absent.
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  // Sets a property by (possibly dotted) name; the base knows Name and Tag and raises
  // rtl::Exception "Property X does not exist in TClass" otherwise. Classes override and call the base.
  virtual void SetProperty(const std::string& name, const TPropValue& value);
  // Binds an event by name to a handler; raises for an unknown event or a handler of the wrong
  // signature. The handler comes from a published-method table (see TPublished).
  virtual void SetEvent(const std::string& eventName, const std::any& handler);
  // A reference to another component by name (e.g. DataSource = DtsNmContr) is resolved after
  // the whole resource is read; classes override to accept theirs.
  virtual void SetReference(const std::string& name, TComponent* target);
  // The visual parent given by the resource reader (the object whose body declares this one);
  // controls take it as their Parent, non-visual components ignore it.
  virtual void SetParentComponent(TComponent* /*parent*/) {}
  virtual TComponent* GetParentComponent() const { return nullptr; }
  // Called once the stored resource of this component (and its children) is fully read.
  virtual void Loaded() {}
  // A component in the same tree (that of the root owner) is about to be freed: clear references
  // to it. Called from the freed one's destructor, so only compare the pointer.
  virtual void FreeNotification(TComponent* freed);

  // Published methods (event handlers) of this object by name; empty when absent.
  virtual std::any FindMethod(const std::string& handlerName);

  bool Destroying() const { return destroying_; }

 private:
  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
  void NotifyTree(TComponent* freed);
};

// Called with each component as its destruction begins, before its owned components go, for a
// registry above this layer that holds components by address (the cross-root references). Only
// the pointer may be compared. One hook for the process; nullptr removes it.
using TComponentFreedHook = void (*)(TComponent* freed);
void SetComponentFreedHook(TComponentFreedHook hook);

// Published-method table of one class: handler name -> member function, bound to an instance as
// the std::function of the member's own signature.
//   static const TPublished<TFrmX> table{{"FormCreate", &TFrmX::FormCreate}, ...};  (static: handlers point into it)
//   std::any FindMethod(const std::string& n) override { auto a = table.Find(this, n);
//     return a.has_value() ? a : Base::FindMethod(n); }
template <class C>
class TPublished {
 public:
  struct Entry {
    std::string name;
    std::function<std::any(C*)> bind;
    template <class R, class K, class... A>
    Entry(std::string n, R (K::*m)(A...))
        : name(std::move(n)),
          // The handler points at the member kept in this (static) table: two pointers fit in
          // the std::function itself, so events copy their handlers without allocating.
          bind([m](C* self) -> std::any {
            K* obj = static_cast<K*>(self);
            return std::function<R(A...)>([obj, pm = &m](A... a) { return (obj->*(*pm))(a...); });
          }) {}
    template <class R, class K, class... A>
    Entry(std::string n, R (K::*m)(A...) const)
        : name(std::move(n)),
          bind([m](C* self) -> std::any {
            const K* obj = static_cast<const K*>(self);
            return std::function<R(A...)>([obj, pm = &m](A... a) { return (obj->*(*pm))(a...); });
          }) {}
  };
  TPublished(std::initializer_list<Entry> entries) : entries_(entries) {}
  std::any Find(C* self, const std::string& name) const;

 private:
  std::vector<Entry> entries_;
};

bool SameName(const std::string& a, const std::string& b);  // a-z case-insensitive

template <class C>
std::any TPublished<C>::Find(C* self, const std::string& name) const {
  for (const auto& e : entries_)
    if (SameName(e.name, name)) return e.bind(self);
  return {};
}

[[noreturn]] void RaiseWrongHandler(const std::string& eventName);

// Takes the handler out of an std::any as the event's own std::function type; raises when the
// handler has another signature.
template <class F>
F HandlerAs(const std::any& handler, const std::string& eventName) {
  if (const F* f = std::any_cast<F>(&handler)) return *f;
  RaiseWrongHandler(eventName);
}

[[noreturn]] void RaiseNotPublished(const TComponent& owner, const std::string& name);

// The component of that name (letter case ignored) and class among those owner owns, as a form
// or data module takes the components its stored resource declared; raises when there is none.
template <class T>
T* FindPublished(const TComponent& owner, const std::string& name) {
  T* c = dynamic_cast<T*>(owner.FindComponent(name));
  if (!c) RaiseNotPublished(owner, name);
  return c;
}

// Class registry for the resource reader: class name -> factory(owner).
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterClass(const std::string& className, TComponentFactory factory);
TComponentFactory FindClassFactory(const std::string& className);  // empty when unknown
// Registers T under className, made as new T(owner) and owned by its owner as every component.
template <class T>
void RegisterComponentClass(const std::string& className) {
  RegisterClass(className, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

}  // namespace rtl
