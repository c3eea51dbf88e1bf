/*
 * Keeps a combo box's items and a second list of codes in step by position, so that a selection
 * can be read as a code and a code turned into a selection.
 */
#include "ctl/ZqCmbCodigo.h"

#include "ctl/detail/Support.h"
#include "rtl/Properties.h"

namespace ctl {

using rtl::Is;

TZqCmbCodigo::TZqCmbCodigo(rtl::TComponent* owner) : ui::TComboBox(owner) {
  // Codes that differ just in letter case stay distinct when SetCodigo searches.
  codigos_.SetCaseSensitive(true);
}

void TZqCmbCodigo::Agregar(const std::string& item, const std::string& codigo) {
  Items().Add(item);
  codigos_.Add(codigo);
}

void TZqCmbCodigo::Limpiar() {
  Items().Clear();
  codigos_.Clear();
}

std::string TZqCmbCodigo::Codigo() const {
  int k = ItemIndex();
  return k >= 0 && k < codigos_.Count() ? codigos_[k] : std::string();
}

void TZqCmbCodigo::SetCodigo(const std::string& codigo) {
  int k = codigos_.IndexOf(codigo);
  // A code stored past the last item selects nothing; a failed search is already -1.
  SetItemIndex(k < Items().Count() ? k : -1);
}

void TZqCmbCodigo::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "Codigos.Strings")) {
    codigos_.Clear();
    for (const auto& s : value.AsStrings()) codigos_.Add(s);
    return;
  }
  ui::TComboBox::SetProperty(name, value);
}

}  // namespace ctl
