#include "framework/DLLUFORM.h"

TCaptura* Captura = nullptr;

TCaptura::TCaptura(rtl::TComponent* owner) : ui::TForm(owner) { SetName("Captura"); }
