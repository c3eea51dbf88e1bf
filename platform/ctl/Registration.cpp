/*
 * Ties component class names to factories so that a stored resource can name a class and get an
 * instance. RegisterClasses runs the ui and db registrations first, then registers this package's
 * resources and classes; the constant at the end calls it during static initialisation.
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
namespace {

template <class T>
void Register(const char* name) {
  rtl::RegisterClass(name, [](rtl::TComponent* owner) -> rtl::TComponent* { return new T(owner); });
}

}  // namespace

void RegisterClasses() {
  // The initialiser of a local static runs once, on the first call, so a repeated call registers
  // nothing again.
  static const bool done = [] {
    ui::RegisterClasses();
    db::RegisterClasses();
    zn_register_resources_zn_ctl();
    Register<TZQDBQbe>("TZQDBQbe");
    Register<TZNotas>("TZNotas");
    Register<TVelmarDBgrid>("TVelmarDBgrid");
    Register<TZNavegador>("TZNavegador");
    Register<TZPField>("TZPField");
    Register<TZqFecha>("TZqFecha");
    Register<TZqCmbCodigo>("TZqCmbCodigo");
    Register<TZNivel>("TZNivel");
    Register<TZInfoAyuda>("TZInfoAyuda");
    return true;
  }();
  (void)done;
}

namespace {
// Linking the package is enough for stored resources to find its classes.
const bool kRegistered = (RegisterClasses(), true);
}  // namespace

}  // namespace ctl
