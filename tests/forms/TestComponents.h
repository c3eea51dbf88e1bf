#pragma once
#include <map>
#include <string>
#include <vector>

#include "rtl/Classes.h"

namespace formstest {

// Everything the components told the test, in order ("Loaded:Edit1", "FormCreate", ...).
std::vector<std::string>& Trace();
std::string JoinedTrace();

// A component that records what the reader hands it. One class serves every registered class
// name (TPanel, TEdit, TQuery, ...); properties, events and references outside its lists are
// refused by TComponent, as a real class refuses an unknown one.
class TProbe : public rtl::TComponent {
 public:
  TProbe(rtl::TComponent* owner, std::string className);
  std::string ClassName() const override { return className_; }
  bool InheritsFrom(const std::string& className) const override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void SetParentComponent(rtl::TComponent* parent) override { parent_ = parent; }
  rtl::TComponent* GetParentComponent() const override { return parent_; }
  void Loaded() override;

  // Runs the handler bound to the event.
  void Fire(const std::string& eventName);

  std::map<std::string, rtl::TPropValue> props;
  std::vector<std::string> propOrder;  // names in the order they were set
  std::map<std::string, rtl::TComponent*> refs;
  std::map<std::string, rtl::TNotifyEvent> events;
  int loadedCount = 0;

 private:
  std::string className_;
  rtl::TComponent* parent_ = nullptr;
};

// A form root with published handlers.
class TTestForm : public TProbe {
 public:
  explicit TTestForm(rtl::TComponent* owner, std::string className = "TTestForm")
      : TProbe(owner, std::move(className)) {}
  bool InheritsFrom(const std::string& className) const override;
  std::any FindMethod(const std::string& handlerName) override;

  void FormCreate(rtl::TObject* sender);
  void ButtonClick(rtl::TObject* sender);
};

// Derives from the form and has its own FormCreate, which calls the base's.
class TTestDerivedForm : public TTestForm {
 public:
  explicit TTestDerivedForm(rtl::TComponent* owner) : TTestForm(owner, "TTestDerivedForm") {}
  bool InheritsFrom(const std::string& className) const override;
  std::any FindMethod(const std::string& handlerName) override;

  void FormCreate(rtl::TObject* sender);
};

// Registers the component classes the test resources use (once).
void RegisterTestClasses();

// Typed access for assertions.
TProbe* Probe(rtl::TComponent* root, const std::string& name);

}  // namespace formstest
