/*
 * Takes a data module through its life: stored properties and handlers are put in place, DoCreate
 * runs OnCreate, and BeforeDestruction runs OnDestroy while the owned components still exist. The
 * destructor then frees those components itself.
 */
#include "ui/DataModule.h"

#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TDataModule::TDataModule(rtl::TComponent* owner) : rtl::TComponent(owner) {}

// Frees from the last component backwards and reads the count afresh each time, so a component
// that takes others with it leaves no stale index.
TDataModule::~TDataModule() {
  // Owned datasets go first, while this is still a whole data module.
  while (ComponentCount() > 0) FreeComponent(Components(ComponentCount() - 1));
}

bool TDataModule::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDataModule") || rtl::TComponent::InheritsFrom(className);
}

void TDataModule::DoCreate() {
  if (OnCreate) OnCreate(this);
}

// The flag is set before the handler runs, so a second call does nothing, even from inside
// OnDestroy or after it raised.
void TDataModule::BeforeDestruction() {
  if (destroyRan_) return;
  destroyRan_ = true;
  if (OnDestroy) OnDestroy(this);
}

void TDataModule::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Tag")) {
    Tag = int(value.AsInt());
    return;
  }
  // Where the designer placed it: no meaning at run time.
  if (rtl::InList(name, {"Left", "Top", "Height", "Width", "OldCreateOrder",
                            "HorizontalOffset", "VerticalOffset", "PixelsPerInch", "TextHeight"}))
    return;
  rtl::TComponent::SetProperty(name, value);
}

void TDataModule::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnCreate")) {
    OnCreate = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnDestroy")) {
    OnDestroy = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  rtl::TComponent::SetEvent(eventName, handler);
}

}  // namespace ui
