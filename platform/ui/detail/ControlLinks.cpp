/*
 * Narrows a component reference to a data source: null stays null, and any other kind raises.
 */
#include "ui/detail/ControlLinks.h"

#include "rtl/Exceptions.h"

namespace ui::detail {

db::TDataSource* AsDataSource(rtl::TComponent* target) {
  auto* ds = dynamic_cast<db::TDataSource*>(target);
  if (target && !ds) throw rtl::Exception(target->Name() + " is not a data source");
  return ds;
}

}  // namespace ui::detail
