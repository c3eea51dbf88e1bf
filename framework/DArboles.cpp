#include "framework/DArboles.h"

TDtmArboles* DtmArboles = nullptr;

TDtmArboles::TDtmArboles(rtl::TComponent* owner) : ui::TDataModule(owner) { SetName("DtmArboles"); }

bool TDtmArboles::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDtmArboles") || ui::TDataModule::InheritsFrom(className);
}
