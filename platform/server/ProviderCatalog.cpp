#include "server/ProviderCatalog.h"

#include "rtl/SysUtils.h"

namespace srv {

TProviderCatalog TProviderCatalog::Standard() {
  TProviderCatalog c;
  // Contract data module: the two edited datasets and the three buffers rows are appended to.
  c.Add({"DtsPNmContr", "nm_contr"});
  c.Add({"DtsPNmDecon1", "nm_decon"});
  c.Add({"DtsPNmHSuel", "nm_hsuel"});
  c.Add({"DtsPBiHvint", "bi_hvint"});
  c.Add({"DtsPPnNorua", "pn_norua"});
  c.Add({"DtsPUpHoja", "", true});
  // Client-supplied texts: the lookup dialog, the next contract number, the news removal, the trees.
  c.Add({"DtsPTemporal", "", true});
  for (const char* name :
       {"DtsPBusEmpl", "DtsPNmDisrf", "DtsPBusCarg", "DtsPNmTurno", "DtsPNmGrtur", "DtsPNmMDeja", "DtsPNomConc",
        "DtsPNmParco", "DtsPEStCarg", "DtsPCenCost", "DtsPNmCentp", "DtsPBusNomi", "DtsPBusGrup", "DtsPNmVaria",
        "DtsPDatEmpl", "DtsPNmPectr", "DtsPExisPnNorua",
        // The master form's own datasets: errors, the user's companies and the companies.
        "DtsPError", "DtsPGnUempr", "DtsPGnEmpre"})
    c.Add({name, ""});
  return c;
}

void TProviderCatalog::Add(TProviderDef def) {
  for (auto& p : providers_) {
    if (rtl::SameText(p.name, def.name)) {
      p = std::move(def);
      return;
    }
  }
  providers_.push_back(std::move(def));
}

const TProviderDef* TProviderCatalog::Find(const std::string& name) const {
  for (const auto& p : providers_)
    if (rtl::SameText(p.name, name)) return &p;
  return nullptr;
}

}  // namespace srv
