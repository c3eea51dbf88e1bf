/*
 * Shows the printer set-up as a prompt with OK and Cancel through the application's interaction,
 * so whichever interaction is installed supplies the answer.
 */
#include "ui/PrinterSetupDialog.h"

#include "rtl/Properties.h"
#include "ui/Application.h"

namespace ui {

bool TPrinterSetupDialog::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TPrinterSetupDialog") || rtl::TComponent::InheritsFrom(className);
}

bool TPrinterSetupDialog::Execute() {
  TPrompt prompt{TPromptKind::PrinterSetup, "Impresora: Por defecto", "Configurar impresión", {mrOk, mrCancel}};
  // Any answer other than mrOk counts as not confirmed.
  return Application->Interaction().Ask(prompt) == mrOk;
}

void TPrinterSetupDialog::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::InList(name, {"Left", "Top", "Ctl3D", "HelpContext"})) return;
  rtl::TComponent::SetProperty(name, value);
}

}  // namespace ui
