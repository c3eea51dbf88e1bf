/*
 * Puts the printer set-up to the user as an OK/Cancel prompt through the application's
 * interaction; Execute reports only whether mrOk came back.
 */
#include "ui/PrinterSetupDialog.h"

#include "ui/Application.h"
#include "ui/detail/Props.h"

namespace ui {

bool TPrinterSetupDialog::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TPrinterSetupDialog") || rtl::TComponent::InheritsFrom(className);
}

bool TPrinterSetupDialog::Execute() {
  TPrompt prompt{TPromptKind::PrinterSetup, "Impresora: Por defecto", "Configurar impresión", {mrOk, mrCancel}};
  return Application->Interaction().Ask(prompt) == mrOk;
}

void TPrinterSetupDialog::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // These properties are accepted and dropped; other names go on to TComponent.
  if (detail::InList(name, {"Left", "Top", "Ctl3D", "HelpContext"})) return;
  rtl::TComponent::SetProperty(name, value);
}

}  // namespace ui
