/*
 * Records what a form loader does to components, so that tests can check both the result and its
 * order. RegisterTestClasses has to run before a resource naming those classes is read; a
 * component created from them is a probe that stores its properties, references and events and
 * adds a line to the shared trace when it is loaded. The two forms resolve a handler name through
 * their own table first and then through the base class, and Fire runs what was bound. Probe
 * fetches a component by name for the assertions.
 */
#include "TestComponents.h"

#include <stdexcept>

#include "rtl/Properties.h"

namespace formstest {

// The list lives as long as the process and is not emptied here, so entries of an earlier test
// stay until a caller clears them.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

std::string JoinedTrace() {
  std::string s;
  for (const auto& t : Trace()) s += (s.empty() ? "" : ";") + t;
  return s;
}

using rtl::InList;

TProbe::TProbe(rtl::TComponent* owner, std::string className)
    : rtl::TComponent(owner), className_(std::move(className)) {}

bool TProbe::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, className_) || rtl::SameName(className, "TProbe") ||
         rtl::SameName(className, "TComponent") || rtl::TComponent::InheritsFrom(className);
}

void TProbe::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (!InList(name, {"Caption", "Left", "Top", "Width", "Ratio", "Enabled", "Color", "Font.Style",
                     "Items.Strings", "SQL.Strings", "Params", "Picture.Data", "Hint", "DataType",
                     "Alignment"})) {
    rtl::TComponent::SetProperty(name, value);
    return;
  }
  // Setting one name twice overwrites the value but adds the name to propOrder again.
  props[name] = value;
  propOrder.push_back(name);
}

void TProbe::SetEvent(const std::string& eventName, const std::any& handler) {
  if (!InList(eventName, {"OnCreate", "OnClick", "AfterScroll"})) {
    rtl::TComponent::SetEvent(eventName, handler);
    return;
  }
  events[eventName] = rtl::HandlerAs<rtl::TNotifyEvent>(handler, eventName);
}

void TProbe::SetReference(const std::string& name, rtl::TComponent* target) {
  if (!InList(name, {"DataSource", "DataSet", "Connection", "ActivePage", "FocusControl"})) {
    rtl::TComponent::SetReference(name, target);
    return;
  }
  refs[name] = target;
  // References share propOrder with plain properties, so their relative order can be checked.
  propOrder.push_back(name);
}

void TProbe::Loaded() {
  ++loadedCount;
  // The count shows that references were made before Loaded ran.
  Trace().push_back("Loaded:" + Name() + "(" + std::to_string(refs.size()) + ")");
}

void TProbe::Fire(const std::string& eventName) {
  auto it = events.find(eventName);
  if (it == events.end()) throw std::logic_error(Name() + " has no " + eventName + " handler");
  it->second(this);
}

bool TTestForm::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TTestForm") || TProbe::InheritsFrom(className);
}

std::any TTestForm::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TTestForm> table{{"FormCreate", &TTestForm::FormCreate},
                                                {"ButtonClick", &TTestForm::ButtonClick}};
  auto m = table.Find(this, handlerName);
  return m.has_value() ? m : TProbe::FindMethod(handlerName);
}

void TTestForm::FormCreate(rtl::TObject* /*sender*/) { Trace().push_back("TTestForm.FormCreate"); }

void TTestForm::ButtonClick(rtl::TObject* sender) {
  // The cast is unchecked, so the sender must be a component; Fire meets this by passing the probe
  // itself.
  Trace().push_back("ButtonClick:" + static_cast<rtl::TComponent*>(sender)->Name());
}

bool TTestDerivedForm::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TTestDerivedForm") || TTestForm::InheritsFrom(className);
}

std::any TTestDerivedForm::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TTestDerivedForm> table{{"FormCreate", &TTestDerivedForm::FormCreate}};
  // "FormCreate" is found in this table; "ButtonClick" is not, and comes from TTestForm's.
  auto m = table.Find(this, handlerName);
  return m.has_value() ? m : TTestForm::FindMethod(handlerName);
}

void TTestDerivedForm::FormCreate(rtl::TObject* sender) {
  Trace().push_back("TTestDerivedForm.FormCreate");
  TTestForm::FormCreate(sender);
}

void RegisterTestClasses() {
  // The initializer of the static runs once, so a later call does not register the classes again.
  static const bool done = [] {
    for (const char* name : {"TPanel", "TEdit", "TLabel", "TListBox", "TQuery", "TDataSource",
                             "TConnection", "TButton", "TImage", "TPageControl", "TTabSheet"})
      rtl::RegisterClass(name, [name](rtl::TComponent* owner) { return new TProbe(owner, name); });
    return true;
  }();
  (void)done;
}

TProbe* Probe(rtl::TComponent* root, const std::string& name) {
  // A null here covers both a name not found and a component that is not a probe.
  auto* p = dynamic_cast<TProbe*>(root->FindComponent(name));
  if (!p) throw std::logic_error("no component " + name);
  return p;
}

}  // namespace formstest
