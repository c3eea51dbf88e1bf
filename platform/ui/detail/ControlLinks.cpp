/*
 * Narrows a stored component reference to a data source, supplying the mismatch text.
 */
#include "ui/detail/ControlLinks.h"

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace ui::detail {

db::TDataSource* AsDataSource(rtl::TComponent* target) {
  return rtl::ReferenceAs<db::TDataSource>(target, "is not a data source");
}

}  // namespace ui::detail
