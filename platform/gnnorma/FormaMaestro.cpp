#include "gnnorma/FormaMaestro.h"

#include <algorithm>

#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZNotas.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "forms/Reader.h"
#include "gnnorma/DatasetLog.h"
#include "gnnorma/Login.h"
#include "gnnorma/Registration.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/SysUtils.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/Screen.h"
#include "ui/Containers.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menus.h"
#include "ui/SpeedButton.h"

namespace gnnorma {

TfrmFormaMaestro::TfrmFormaMaestro(rtl::TComponent* owner) : ui::TForm(owner) {
  RegisterClasses();
  CrearDesdeRecursos({});
}

TfrmFormaMaestro::TfrmFormaMaestro(rtl::TComponent* owner, TDerived) : ui::TForm(owner) { RegisterClasses(); }

TfrmFormaMaestro::~TfrmFormaMaestro() = default;

std::any TfrmFormaMaestro::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TfrmFormaMaestro> table{
      {"FormCreate", &TfrmFormaMaestro::FormCreate},
      {"cmbEmpresaChange", &TfrmFormaMaestro::cmbEmpresaChange},
      {"dtsFrmDataChange", &TfrmFormaMaestro::dtsFrmDataChange},
  };
  std::any method = table.Find(this, handlerName);
  return method.has_value() ? method : ui::TForm::FindMethod(handlerName);
}

void TfrmFormaMaestro::CrearDesdeRecursos(const std::vector<std::string>& derivedResources) {
  std::vector<std::string> resources{"Ugnnorma"};
  resources.insert(resources.end(), derivedResources.begin(), derivedResources.end());
  forms::ReadComponentResources(this, resources);
  BindComponents();
  // The derived form's creation already reads the user and the companies.
  IniciarSesion(*DCOMCnction);
  DoCreate();
}

void TfrmFormaMaestro::BindComponents() {
  PnlFrmPrncpal = Published<ui::TPanel>("PnlFrmPrncpal");
  PnlMenu = Published<ui::TPanel>("PnlMenu");
  ToolBar1 = Published<ui::TPanel>("ToolBar1");
  ZNvgdrFrm = Published<ctl::TZNavegador>("ZNvgdrFrm");
  DBQbe1 = Published<ctl::TZQDBQbe>("DBQbe1");
  NotasVelmar = Published<ctl::TZNotas>("NotasVelmar");
  DBGFrm = Published<ctl::TVelmarDBgrid>("DBGFrm");
  PnlFiltQbe = Published<ui::TPanel>("PnlFiltQbe");
  TBtnFiltro = Published<ui::TSpeedButton>("TBtnFiltro");
  spbPreview = Published<ui::TSpeedButton>("spbPreview");
  spbReporte = Published<ui::TSpeedButton>("spbReporte");
  PnlEmpresa = Published<ui::TPanel>("PnlEmpresa");
  lblEmpresa = Published<ui::TLabel>("lblEmpresa");
  cmbEmpresa = Published<ui::TComboBox>("cmbEmpresa");
  Panel2 = Published<ui::TPanel>("Panel2");
  PnlGrdFrm = Published<ui::TPanel>("PnlGrdFrm");
  ScBFrm = Published<ui::TScrollBox>("ScBFrm");
  PnlStatus = Published<ui::TPanel>("PnlStatus");
  GridPanel1 = Published<ui::TPanel>("GridPanel1");
  pnlPrograma = Published<ui::TPanel>("pnlPrograma");
  pnlMotor = Published<ui::TPanel>("pnlMotor");
  pnlAuditor = Published<ui::TPanel>("pnlAuditor");
  DBEUsuario = Published<ui::TDBEdit>("DBEUsuario");
  PnlVelmar = Published<ui::TPanel>("PnlVelmar");
  ImgVelmar = Published<ui::TImage>("ImgVelmar");
  DCOMCnction = Published<db::SDCOMConnection>("DCOMCnction");
  dtsFrm = Published<db::SDataSource>("dtsFrm");
  CdsGnEmpre = Published<db::SClientDataSet>("CdsGnEmpre");
  ZDtstLgFrm = Published<TZDtstLog>("ZDtstLgFrm");
  MMnFrm = Published<ui::TMainMenu>("MMnFrm");
  Archivo1 = Published<ui::TMenuItem>("Archivo1");
  Imprimir3 = Published<ui::TMenuItem>("Imprimir3");
  PrepararPgina1 = Published<ui::TMenuItem>("PrepararPgina1");
  Imprimir1 = Published<ui::TMenuItem>("Imprimir1");
  PpMGrilla = Published<ui::TPopupMenu>("PpMGrilla");
  Exportar = Published<ui::TMenuItem>("Exportar");
  ColorGrilla = Published<ui::TMenuItem>("ColorGrilla");
}

void TfrmFormaMaestro::FormCreate(rtl::TObject* /*Sender*/) {
  pnlPrograma->SetCaption(gStNombProg);
  pnlMotor->SetCaption(gStDriver);
  // The notes follow the main dataset's record by the program's key field, signed by the user;
  // settings the derived form gave already stay.
  if (!NotasVelmar->DataSet()) NotasVelmar->SetDataSet(MainDataSet());
  if (NotasVelmar->DataField().empty()) NotasVelmar->SetDataField(gStCampoLlave);
  if (NotasVelmar->NombreForma().empty()) NotasVelmar->SetNombreForma(Name());
  if (NotasVelmar->TituloForma().empty()) NotasVelmar->SetTituloForma(Caption());
  NotasVelmar->SetCodigoUsuario(gStCodiUsua);
  LlenarEmpresas();
}

void TfrmFormaMaestro::LlenarEmpresas() {
  db::TLoginInfo login = DCOMCnction->Login();
  std::vector<int> allowed = login.companies;
  // A user without a company list works in his own company only.
  int own = 0;
  if (allowed.empty() && rtl::TryStrToInt(rtl::Trim(login.companyCode), own)) allowed.push_back(own);

  CdsGnEmpre->Close();
  CdsGnEmpre->Open();
  ui::TControlStrings& items = cmbEmpresa->Items();
  items.BeginUpdate();
  items.Clear();
  codigosEmpresa_.clear();
  for (CdsGnEmpre->First(); !CdsGnEmpre->Eof(); CdsGnEmpre->Next()) {
    int code = CdsGnEmpre->FieldByName("COD_EMPR")->AsInteger();
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) continue;
    items.Add(rtl::Trim(CdsGnEmpre->FieldByName("NOM_EMPR")->AsString()));
    codigosEmpresa_.push_back(code);
  }
  items.EndUpdate();
  cmbEmpresa->SetItemIndex(-1);
  if (codigosEmpresa_.empty())
    throw rtl::Exception("El usuario " + login.userCode + " no tiene empresas asignadas");
}

int TfrmFormaMaestro::IndiceEmpresa(int code) const {
  for (int k = 0; k < static_cast<int>(codigosEmpresa_.size()); ++k)
    if (codigosEmpresa_[k] == code) return k;
  return -1;
}

db::TDataSet* TfrmFormaMaestro::MainDataSet() const { return dtsFrm ? dtsFrm->DataSet() : nullptr; }

void TfrmFormaMaestro::cmbEmpresaChange(rtl::TObject* /*Sender*/) {
  int index = cmbEmpresa->ItemIndex();
  if (index < 0 || index >= static_cast<int>(codigosEmpresa_.size())) return;
  const int company = codigosEmpresa_[index];
  const int previous = ui::Application->Tag;
  db::TDataSet* main = MainDataSet();
  const bool switching = previous != company && main && main->Active();
  if (switching) {
    // A pending row is posted (or dropped when untouched) under the company it was made in; if
    // that fails, the selection goes back and the company stays.
    try {
      main->CheckBrowseMode();
    } catch (...) {
      cmbEmpresa->SetItemIndex(IndiceEmpresa(previous));
      throw;
    }
  }
  ui::TBusyCursor busy;
  ui::Application->Tag = company;
  if (CdsGnEmpre->Active()) CdsGnEmpre->Locate("COD_EMPR", rtl::Variant(company));
  CondicionEmpresa(company);
  // Rows of another company must not be edited with this company's rules and lists.
  if (switching) main->Close();
}

void TfrmFormaMaestro::CondicionEmpresa(int company) {
  DBQbe1->LimpiarCondicionesFijas();
  // Every company-scoped table carries its company in cod_empr; a dataset whose stored fields
  // have none is not scoped.
  db::TDataSet* ds = DBQbe1->Dataset();
  if (ds && ds->FieldCount() > 0 && !ds->FindField("cod_empr")) return;
  DBQbe1->AgregarCondicionFija("cod_empr", rtl::Variant(static_cast<int16_t>(company)));
}

void TfrmFormaMaestro::dtsFrmDataChange(rtl::TObject* /*Sender*/, db::TField* /*Field*/) {
  // The audit edit follows the row through its own data link; nothing else depends on the row.
}

void TfrmFormaMaestro::CambiarTamano(int a, int b) {
  SetBounds(Left(), Top(), a, b);
  SetClientSize(a, b);
}

void TfrmFormaMaestro::CambiarAltura(int h) { CambiarTamano(Width(), h); }

void TfrmFormaMaestro::IniciarEmpresa() {
  if (cmbEmpresa->ItemIndex() >= 0 || codigosEmpresa_.empty()) return;
  int index = -1;
  int code = 0;
  if (rtl::TryStrToInt(rtl::Trim(gStParEmp), code)) index = IndiceEmpresa(code);
  if (index < 0 && rtl::TryStrToInt(rtl::Trim(gStCodiEmpr), code)) index = IndiceEmpresa(code);
  if (index < 0) index = 0;
  cmbEmpresa->SetItemIndex(index);
  if (cmbEmpresa->OnChange)
    cmbEmpresa->OnChange(cmbEmpresa);
  else
    cmbEmpresaChange(cmbEmpresa);
}

void TfrmFormaMaestro::DoShow() {
  if (!started_) {
    started_ = true;
    // Start-up is message-loop work: a failing company change shows in the error box.
    try {
      IniciarEmpresa();
    } catch (const rtl::Exception& e) {
      ui::Application->ShowException(e);
    }
  }
  ui::TForm::DoShow();
}

bool TfrmFormaMaestro::EsVistaPrevia(const rtl::TObject* Sender) const {
  return Sender && (Sender == spbPreview || Sender == Imprimir3);
}

}  // namespace gnnorma
