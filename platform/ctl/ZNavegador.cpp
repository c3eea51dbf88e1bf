/*
 * Turns ConfirmDelete on at construction and leaves the rest to the base navigator.
 */
#include "ctl/ZNavegador.h"

namespace ctl {

TZNavegador::TZNavegador(rtl::TComponent* owner) : ui::TDBNavigator(owner) { ConfirmDelete = true; }

}  // namespace ctl
