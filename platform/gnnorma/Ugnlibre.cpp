/*
 * Reruns a client dataset's query with new parameter values: close, fill the parameters by
 * position, open. The one module object lives in a function-local static, and the global pointer
 * only refers to it, so callers must not delete it.
 */
#include "gnnorma/Ugnlibre.h"

#include <memory>

#include "db/ClientDataSet.h"
#include "rtl/Exceptions.h"

namespace gnnorma {
namespace {

// Double and Extended share Float; a variant type not listed gives Unknown rather than an error.
db::TFieldType TypeOfValue(const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::VarType::SmallInt: return db::TFieldType::SmallInt;
    case rtl::VarType::Integer: return db::TFieldType::Integer;
    case rtl::VarType::Double:
    case rtl::VarType::Extended: return db::TFieldType::Float;
    case rtl::VarType::String: return db::TFieldType::String;
    case rtl::VarType::DateTime: return db::TFieldType::DateTime;
    case rtl::VarType::Boolean: return db::TFieldType::Boolean;
    default: return db::TFieldType::Unknown;
  }
}

// Not owned by the application: tests and the unload free the application's components, and
// the shared module must outlive them.
std::unique_ptr<TDtmGnLibre>& Instance() {
  static std::unique_ptr<TDtmGnLibre> instance = std::make_unique<TDtmGnLibre>(nullptr);
  return instance;
}

}  // namespace

// This initialiser makes the first call to Instance(), which is what creates the module at load
// time.
TDtmGnLibre* DtmGnLibre = Instance().get();

TDtmGnLibre::TDtmGnLibre(rtl::TComponent* owner) : ui::TDataModule(owner) { SetName("DtmGnLibre"); }

bool TDtmGnLibre::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDtmGnLibre") || ui::TDataModule::InheritsFrom(className);
}

void TDtmGnLibre::ReConsultar(db::SClientDataSet* dataset, const std::vector<rtl::Variant>& values) {
  if (!dataset) throw rtl::EDatabaseError("ReConsultar: no se indicó el conjunto de datos");
  dataset->Close();
  db::TParams& params = dataset->Params();
  // With the values {5, Null}, parameter 0 becomes Integer 5, parameter 1 is cleared, and a
  // parameter 2 would go into Open() unchanged.
  for (int k = 0; k < static_cast<int>(values.size()); ++k) {
    db::TParam* param = params.Items(k);
    const rtl::Variant& value = values[k];
    if (value.IsEmptyOrNull()) {
      param->Clear();
      continue;
    }
    param->SetDataType(TypeOfValue(value));
    param->SetValue(value);
  }
  dataset->Open();
}

}  // namespace gnnorma
