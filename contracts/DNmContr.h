#pragma once
#include <string>

#include "ui/DataModule.h"

// The contract data module: the contract row, its details and the lists it is checked against.
class TDtmNmContr : public ui::TDataModule {
 public:
  explicit TDtmNmContr(rtl::TComponent* owner);
  std::string ClassName() const override { return "TDtmNmContr"; }
  bool InheritsFrom(const std::string& className) const override;
};

// The module's one instance: made first at load, freed last at unload.
extern TDtmNmContr* DtmNmContr;
