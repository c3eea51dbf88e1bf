#pragma once
#include <string>

#include "ui/Form.h"

// The lookup dialog the field pickers open.
class TCaptura : public ui::TForm {
 public:
  explicit TCaptura(rtl::TComponent* owner);
  UI_CLASS(TCaptura, ui::TForm)
};

// The module's one instance, made at load and freed at unload; hidden between runs.
extern TCaptura* Captura;
