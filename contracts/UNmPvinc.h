#pragma once

#include "gnnorma/FormaMaestro.h"

// The pensioner-contract maintenance screen, on the framework's master form.
class TFrmNmPvinc : public gnnorma::TfrmFormaMaestro {
 public:
  explicit TFrmNmPvinc(rtl::TComponent* owner);
  UI_CLASS(TFrmNmPvinc, gnnorma::TfrmFormaMaestro)
};

// The module's one instance, made at load after both data modules and freed first at unload.
extern TFrmNmPvinc* FrmNmPvinc;
