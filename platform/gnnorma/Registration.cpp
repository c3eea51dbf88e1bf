/*
 * Registers the framework's component classes and embedded resources once per process.
 */
#include "gnnorma/Registration.h"

#include "ctl/Registration.h"
#include "db/Registration.h"
#include "forms/Resources.h"
#include "gnnorma/DatasetLog.h"
#include "rtl/Classes.h"
#include "ui/Registration.h"

ZN_DECLARE_RESOURCES(zn_gnnorma);

namespace gnnorma {

void RegisterClasses() {
  // The static's initialiser runs once even under concurrent calls; if a step throws, the next
  // call starts again from the first.
  static const bool done = [] {
    ui::RegisterClasses();
    db::RegisterClasses();
    ctl::RegisterClasses();
    rtl::RegisterComponentClass<TZDtstLog>("TZDtstLog");
    zn_register_resources_zn_gnnorma();
    return true;
  }();
  (void)done;
}

}  // namespace gnnorma
