#pragma once
#include <string>

#include "rtl/Classes.h"

namespace ui {

// The system's printer set-up dialog, run modally through the interaction.
class TPrinterSetupDialog : public rtl::TComponent {
 public:
  explicit TPrinterSetupDialog(rtl::TComponent* owner) : rtl::TComponent(owner) {}
  std::string ClassName() const override { return "TPrinterSetupDialog"; }
  bool InheritsFrom(const std::string& className) const override;

  // Shows the dialog; true when the user confirmed it.
  bool Execute();

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
};

}  // namespace ui
