/*
 * Runs the four registration steps under one once_flag; if one throws, the next call runs them
 * again.
 */
#include "db/Registration.h"

#include <mutex>

namespace db {

void RegisterClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    detail::RegisterFieldClasses();
    detail::RegisterDataSourceClasses();
    detail::RegisterClientDataSetClass();
    detail::RegisterConnectionClass();
  });
}

}  // namespace db
