#pragma once
#include <string>

#include "ui/DataModule.h"

// The organisation-tree data module: the trees, their levels and nodes of a company.
class TDtmArboles : public ui::TDataModule {
 public:
  explicit TDtmArboles(rtl::TComponent* owner);
  std::string ClassName() const override { return "TDtmArboles"; }
  bool InheritsFrom(const std::string& className) const override;
};

// The module's one instance, made at load and freed at unload.
extern TDtmArboles* DtmArboles;
