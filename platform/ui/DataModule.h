#pragma once
#include <string>

#include "ui/Application.h"
#include "ui/Events.h"

namespace ui {

// A non-visual container of datasets, data sources and other components.
class TDataModule : public rtl::TComponent, public IDestructionHandler {
 public:
  explicit TDataModule(rtl::TComponent* owner);
  ~TDataModule() override;
  std::string ClassName() const override { return "TDataModule"; }
  bool InheritsFrom(const std::string& className) const override;

  // Runs OnCreate; the creator calls it once the stored resource has been read.
  virtual void DoCreate();
  // Runs OnDestroy (once); FreeComponent and owners call it before deleting.
  void BeforeDestruction() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;

 private:
  bool destroyRan_ = false;
};

}  // namespace ui
