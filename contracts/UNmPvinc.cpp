#include "contracts/UNmPvinc.h"

TFrmNmPvinc* FrmNmPvinc = nullptr;

TFrmNmPvinc::TFrmNmPvinc(rtl::TComponent* owner) : gnnorma::TfrmFormaMaestro(owner, TDerived{}) {
  SetName("FrmNmPvinc");
  CrearDesdeRecursos({});
}
