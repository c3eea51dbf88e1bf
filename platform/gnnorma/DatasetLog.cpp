/*
 * Holds a borrowed link to a data source, set while stored references are resolved and dropped
 * when that source is freed. Settings it does not know go on to the base component.
 */
#include "gnnorma/DatasetLog.h"

#include "db/DataSource.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace gnnorma {

bool TZDtstLog::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TZDtstLog") || rtl::TComponent::InheritsFrom(className);
}

void TZDtstLog::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // Stored design settings of the log; nothing acts on them.
  if (rtl::SameName(name, "Active") || rtl::SameName(name, "LogTable")) return;
  rtl::TComponent::SetProperty(name, value);
}

void TZDtstLog::SetReference(const std::string& name, rtl::TComponent* target) {
  if (rtl::SameName(name, "DataSource")) {
    auto* ds = rtl::ReferenceAs<db::TDataSource>(target, "is not a data source");
    dataSource_ = ds;
    return;
  }
  rtl::TComponent::SetReference(name, target);
}

void TZDtstLog::FreeNotification(rtl::TComponent* freed) {
  // Without this check DataSource() would go on returning a pointer to a destroyed component.
  if (freed == dataSource_) dataSource_ = nullptr;
  rtl::TComponent::FreeNotification(freed);
}

}  // namespace gnnorma
