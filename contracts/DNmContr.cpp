#include "contracts/DNmContr.h"

TDtmNmContr* DtmNmContr = nullptr;

TDtmNmContr::TDtmNmContr(rtl::TComponent* owner) : ui::TDataModule(owner) { SetName("DtmNmContr"); }

bool TDtmNmContr::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDtmNmContr") || ui::TDataModule::InheritsFrom(className);
}
