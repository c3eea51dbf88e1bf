#pragma once
#include <vector>

#include "rtl/Variant.h"
#include "ui/DataModule.h"

namespace db {
class SClientDataSet;
}

namespace gnnorma {

// The framework's shared data module: services the module's forms call on any client dataset.
class TDtmGnLibre : public ui::TDataModule {
 public:
  explicit TDtmGnLibre(rtl::TComponent* owner);
  std::string ClassName() const override { return "TDtmGnLibre"; }
  bool InheritsFrom(const std::string& className) const override;

  // Closes the dataset, gives value k to parameter k (each parameter takes the type of its value;
  // Null or Empty clears it and keeps its type; parameters beyond the values keep theirs) and
  // opens it. More values than parameters raise EListError with the dataset left closed; a
  // failed open reaches the caller.
  void ReConsultar(db::SClientDataSet* dataset, const std::vector<rtl::Variant>& values);
};

// The instance of the package: made when the library is loaded, freed when it is unloaded.
extern TDtmGnLibre* DtmGnLibre;

}  // namespace gnnorma
