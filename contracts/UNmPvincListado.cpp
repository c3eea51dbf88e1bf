// The contract form's listing: "Listado Contratos Pensionados" previewed or printed from the
// contracts the form holds, grouped by employee.
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "report/ReportComponents.h"
#include "rtl/SysUtils.h"
#include "ui/PrinterSetupDialog.h"

namespace {

// The grid shows nothing while the report walks the contracts, and the walk takes no snapshots;
// both are given back however the listing ends.
class TReporteEnCurso {
 public:
  explicit TReporteEnCurso(TFrmNmPvinc& forma) : forma_(forma) {
    forma_.DBGFrm->SetDataSource(nullptr);
    forma_.gBoIndReporte = true;
  }
  ~TReporteEnCurso() {
    forma_.gBoIndReporte = false;
    forma_.DBGFrm->SetDataSource(forma_.dtsFrm);
  }
  TReporteEnCurso(const TReporteEnCurso&) = delete;
  TReporteEnCurso& operator=(const TReporteEnCurso&) = delete;

 private:
  TFrmNmPvinc& forma_;
};

}  // namespace

std::any TFrmNmPvinc::FindListadoMethod(const std::string& handlerName) {
  static const rtl::TPublished<TFrmNmPvinc> table{
      {"spbPreviewClick", &TFrmNmPvinc::spbPreviewClick},
      {"spbReporteClick", &TFrmNmPvinc::spbReporteClick},
      {"Imprimir3Click", &TFrmNmPvinc::Imprimir3Click},
      {"Imprimir1Click", &TFrmNmPvinc::Imprimir1Click},
      {"PrepararPgina1Click", &TFrmNmPvinc::PrepararPgina1Click},
      {"GenerarReporte", &TFrmNmPvinc::GenerarReporte},
      {"VerOrd", &TFrmNmPvinc::VerOrd},
  };
  return table.Find(this, handlerName);
}

void TFrmNmPvinc::spbPreviewClick(rtl::TObject* Sender) { GenerarReporte(Sender); }
void TFrmNmPvinc::spbReporteClick(rtl::TObject* Sender) { GenerarReporte(Sender); }
void TFrmNmPvinc::Imprimir3Click(rtl::TObject* Sender) { GenerarReporte(Sender); }
void TFrmNmPvinc::Imprimir1Click(rtl::TObject* Sender) { GenerarReporte(Sender); }

void TFrmNmPvinc::PrepararPgina1Click(rtl::TObject* /*Sender*/) { DtmNmContr->PrinterSetupDialog1->Execute(); }

void TFrmNmPvinc::GenerarReporte(rtl::TObject* Sender) {
  TReporteEnCurso enCurso(*this);
  const bool vistaPrevia = EsVistaPrevia(Sender);
  // Nothing found yet since the company was chosen: the listing is of the company's contracts, as
  // the query by example's Todos finds them, not of every company's under this one's header.
  if (!DtmNmContr->QryNmContr->Active()) DBQbe1->Zquery("");
  VerOrd("order by cod_empl,nro_cont", DtmNmContr->QryNmContr);
  if (vistaPrevia)
    DtmNmContr->frxNmContr->ShowReport(true);
  else
    DtmNmContr->frxNmContr->Print();
}

void TFrmNmPvinc::VerOrd(const std::string& lStrOrd, db::SClientDataSet* pQry) {
  bool reabrir = true;
  bool encontrado = false;
  rtl::TStringList& lineas = pQry->SQL();
  for (int i = 0; i < lineas.Count(); ++i) {
    const std::string linea = rtl::LowerCase(lineas[i]);
    if (linea.find(lStrOrd) != std::string::npos) {
      reabrir = false;
      encontrado = true;
    } else if (const auto orden = linea.find("order by"); orden != std::string::npos) {
      lineas.Put(i, linea.substr(0, orden) + " " + lStrOrd);
      encontrado = true;
    }
  }
  if (!encontrado) lineas.Add(lStrOrd);
  if (reabrir) {
    pQry->Close();
    pQry->Open();
  }
}
