/*
 * Makes this package's components known by class name, so that stored resources can create them; a
 * namespace-scope constant runs the registration during static initialisation, and later calls do
 * nothing more.
 */
#include "ctl/Registration.h"

#include "ctl/VelmarDBgrid.h"
#include "ctl/ZInfoAyuda.h"
#include "ctl/ZNivel.h"
#include "ctl/ZPField.h"
#include "ctl/ZqCmbCodigo.h"
#include "ctl/ZqFecha.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZNotas.h"
#include "ctl/ZQDBQbe.h"
#include "db/Registration.h"
#include "forms/Resources.h"
#include "rtl/Classes.h"
#include "ui/Registration.h"

ZN_DECLARE_RESOURCES(zn_ctl);

namespace ctl {
void RegisterClasses() {
  // The function-local static runs the lambda once, on the first call. The interface and data
  // layers register before the classes that are built on them.
  static const bool done = [] {
    ui::RegisterClasses();
    db::RegisterClasses();
    zn_register_resources_zn_ctl();
    rtl::RegisterComponentClass<TZQDBQbe>("TZQDBQbe");
    rtl::RegisterComponentClass<TZNotas>("TZNotas");
    rtl::RegisterComponentClass<TVelmarDBgrid>("TVelmarDBgrid");
    rtl::RegisterComponentClass<TZNavegador>("TZNavegador");
    rtl::RegisterComponentClass<TZPField>("TZPField");
    rtl::RegisterComponentClass<TZqFecha>("TZqFecha");
    rtl::RegisterComponentClass<TZqCmbCodigo>("TZqCmbCodigo");
    rtl::RegisterComponentClass<TZNivel>("TZNivel");
    rtl::RegisterComponentClass<TZInfoAyuda>("TZInfoAyuda");
    return true;
  }();
  (void)done;
}

namespace {
// Linking the package is enough for stored resources to find its classes.
const bool kRegistered = (RegisterClasses(), true);
}  // namespace

}  // namespace ctl
