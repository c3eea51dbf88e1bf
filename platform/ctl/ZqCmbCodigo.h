#pragma once
#include <string>

#include "rtl/StringList.h"
#include "ui/ComboBox.h"

namespace ctl {

// A combo box whose items each carry a code: Codigos holds them, by item position.
class TZqCmbCodigo : public ui::TComboBox {
 public:
  explicit TZqCmbCodigo(rtl::TComponent* owner);
  UI_CLASS(TZqCmbCodigo, ui::TComboBox)

  rtl::TStringList& Codigos() { return codigos_; }
  const rtl::TStringList& Codigos() const { return codigos_; }
  // Appends an item with its code.
  void Agregar(const std::string& item, const std::string& codigo);
  // Empties the items and the codes.
  void Limpiar();
  // The selected item's code; empty when nothing is selected or the item has no code.
  std::string Codigo() const;
  // Selects the item of that code (none when no item has it); no event runs.
  void SetCodigo(const std::string& codigo);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  rtl::TStringList codigos_;
};

}  // namespace ctl
