/*
 * Builds the master form from stored resources, logs in, and keeps the form, the query and the
 * main dataset on one chosen company. Creation reads the component tree, binds the member
 * pointers, opens the session and then raises OnCreate, which loads the user's companies. The
 * first showing selects one of them through the same change handler a user's choice reaches. That
 * handler depends on codigosEmpresa_ matching the selector's items index by index, and it shares
 * the current company with the rest of the program through Application's Tag.
 */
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
  // Virtual calls made from a constructor stop at the class being constructed, so the handlers and
  // components bound here are the master's own. A derived form therefore uses the other
  // constructor and makes this call itself.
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
  // An empty std::any means the name is not in this table, and the search goes on in the base
  // form.
  std::any method = table.Find(this, handlerName);
  return method.has_value() ? method : ui::TForm::FindMethod(handlerName);
}

void TfrmFormaMaestro::CrearDesdeRecursos(const std::vector<std::string>& derivedResources) {
  // The master's tree comes first because the inherited entries of derived resources refer to
  // components it creates.
  std::vector<std::string> resources{"Ugnnorma"};
  resources.insert(resources.end(), derivedResources.begin(), derivedResources.end());
  forms::ReadComponentResources(this, resources);
  // Must come before the login, which dereferences DCOMCnction.
  BindComponents();
  // The derived form's creation already reads the user and the companies.
  IniciarSesion(*DCOMCnction);
  // FormCreate uses the pointers bound above and the user and driver globals the login has filled,
  // so this step stays last.
  DoCreate();
}

void TfrmFormaMaestro::BindComponents() {
  // Lookups go by stored name, so renaming a component in the resource needs the same change here.
  // The pointers are borrowed; the form owns the components.
  PnlFrmPrncpal = rtl::FindPublished<ui::TPanel>(*this, "PnlFrmPrncpal");
  PnlMenu = rtl::FindPublished<ui::TPanel>(*this, "PnlMenu");
  ToolBar1 = rtl::FindPublished<ui::TPanel>(*this, "ToolBar1");
  ZNvgdrFrm = rtl::FindPublished<ctl::TZNavegador>(*this, "ZNvgdrFrm");
  DBQbe1 = rtl::FindPublished<ctl::TZQDBQbe>(*this, "DBQbe1");
  NotasVelmar = rtl::FindPublished<ctl::TZNotas>(*this, "NotasVelmar");
  DBGFrm = rtl::FindPublished<ctl::TVelmarDBgrid>(*this, "DBGFrm");
  PnlFiltQbe = rtl::FindPublished<ui::TPanel>(*this, "PnlFiltQbe");
  TBtnFiltro = rtl::FindPublished<ui::TSpeedButton>(*this, "TBtnFiltro");
  spbPreview = rtl::FindPublished<ui::TSpeedButton>(*this, "spbPreview");
  spbReporte = rtl::FindPublished<ui::TSpeedButton>(*this, "spbReporte");
  PnlEmpresa = rtl::FindPublished<ui::TPanel>(*this, "PnlEmpresa");
  lblEmpresa = rtl::FindPublished<ui::TLabel>(*this, "lblEmpresa");
  cmbEmpresa = rtl::FindPublished<ui::TComboBox>(*this, "cmbEmpresa");
  Panel2 = rtl::FindPublished<ui::TPanel>(*this, "Panel2");
  PnlGrdFrm = rtl::FindPublished<ui::TPanel>(*this, "PnlGrdFrm");
  ScBFrm = rtl::FindPublished<ui::TScrollBox>(*this, "ScBFrm");
  PnlStatus = rtl::FindPublished<ui::TPanel>(*this, "PnlStatus");
  GridPanel1 = rtl::FindPublished<ui::TPanel>(*this, "GridPanel1");
  pnlPrograma = rtl::FindPublished<ui::TPanel>(*this, "pnlPrograma");
  pnlMotor = rtl::FindPublished<ui::TPanel>(*this, "pnlMotor");
  pnlAuditor = rtl::FindPublished<ui::TPanel>(*this, "pnlAuditor");
  DBEUsuario = rtl::FindPublished<ui::TDBEdit>(*this, "DBEUsuario");
  PnlVelmar = rtl::FindPublished<ui::TPanel>(*this, "PnlVelmar");
  ImgVelmar = rtl::FindPublished<ui::TImage>(*this, "ImgVelmar");
  DCOMCnction = rtl::FindPublished<db::SDCOMConnection>(*this, "DCOMCnction");
  dtsFrm = rtl::FindPublished<db::SDataSource>(*this, "dtsFrm");
  CdsGnEmpre = rtl::FindPublished<db::SClientDataSet>(*this, "CdsGnEmpre");
  ZDtstLgFrm = rtl::FindPublished<TZDtstLog>(*this, "ZDtstLgFrm");
  MMnFrm = rtl::FindPublished<ui::TMainMenu>(*this, "MMnFrm");
  Archivo1 = rtl::FindPublished<ui::TMenuItem>(*this, "Archivo1");
  Imprimir3 = rtl::FindPublished<ui::TMenuItem>(*this, "Imprimir3");
  PrepararPgina1 = rtl::FindPublished<ui::TMenuItem>(*this, "PrepararPgina1");
  Imprimir1 = rtl::FindPublished<ui::TMenuItem>(*this, "Imprimir1");
  PpMGrilla = rtl::FindPublished<ui::TPopupMenu>(*this, "PpMGrilla");
  Exportar = rtl::FindPublished<ui::TMenuItem>(*this, "Exportar");
  ColorGrilla = rtl::FindPublished<ui::TMenuItem>(*this, "ColorGrilla");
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
  // Set without a test, unlike the settings above: the notes take the logged-in user even if the
  // derived form gave another.
  NotasVelmar->SetCodigoUsuario(gStCodiUsua);
  LlenarEmpresas();
}

void TfrmFormaMaestro::LlenarEmpresas() {
  db::TLoginInfo login = DCOMCnction->Login();
  std::vector<int> allowed = login.companies;
  // A user without a company list works in his own company only.
  int own = 0;
  // With an empty list and company code " 7 ", allowed becomes {7}. A code that is not a number
  // leaves it empty, and the method ends in the exception below.
  if (allowed.empty() && rtl::TryStrToInt(rtl::Trim(login.companyCode), own)) allowed.push_back(own);

  CdsGnEmpre->Close();
  CdsGnEmpre->Open();
  ui::TControlStrings& items = cmbEmpresa->Items();
  items.BeginUpdate();
  items.Clear();
  codigosEmpresa_.clear();
  for (CdsGnEmpre->First(); !CdsGnEmpre->Eof(); CdsGnEmpre->Next()) {
    int code = CdsGnEmpre->FieldByName("COD_EMPR")->AsInteger();
    // The selector follows the order of the rows, not of the user's list: allowed {3, 1} over rows
    // 1, 2, 3 gives codes {1, 3}, so index 1 means company 3.
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) continue;
    items.Add(rtl::Trim(CdsGnEmpre->FieldByName("NOM_EMPR")->AsString()));
    codigosEmpresa_.push_back(code);
  }
  items.EndUpdate();
  // Leaves nothing selected, the state in which IniciarEmpresa makes its first choice.
  cmbEmpresa->SetItemIndex(-1);
  if (codigosEmpresa_.empty())
    throw rtl::Exception("El usuario " + login.userCode + " no tiene empresas asignadas");
}

int TfrmFormaMaestro::IndiceEmpresa(int code) const {
  for (int k = 0; k < static_cast<int>(codigosEmpresa_.size()); ++k)
    if (codigosEmpresa_[k] == code) return k;
  // Callers pass this on as an item index, where -1 means no selection.
  return -1;
}

db::TDataSet* TfrmFormaMaestro::MainDataSet() const { return dtsFrm ? dtsFrm->DataSet() : nullptr; }

void TfrmFormaMaestro::cmbEmpresaChange(rtl::TObject* /*Sender*/) {
  int index = cmbEmpresa->ItemIndex();
  if (index < 0 || index >= static_cast<int>(codigosEmpresa_.size())) return;
  const int company = codigosEmpresa_[index];
  const int previous = ui::Application->Tag;
  db::TDataSet* main = MainDataSet();
  // Choosing the current company again leaves the main dataset open with its rows.
  const bool switching = previous != company && main && main->Active();
  if (switching) {
    // A pending row is posted (or dropped when untouched) under the company it was made in; if
    // that fails, the selection goes back and the company stays.
    try {
      // Runs before Tag changes, so code that reads the company during the post still sees the
      // previous one.
      main->CheckBrowseMode();
    } catch (...) {
      // If the previous company is not in this user's list, the selector is left without a
      // selection.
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
  // Cleared before the early return too, so an unscoped dataset keeps no company condition from an
  // earlier choice.
  DBQbe1->LimpiarCondicionesFijas();
  // Every company-scoped table carries its company in cod_empr; a dataset whose stored fields
  // have none is not scoped.
  db::TDataSet* ds = DBQbe1->Dataset();
  // Without a dataset, or with one that has no fields yet, there is nothing to judge by and the
  // condition is added.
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
  // With codes {1, 3}, gStParEmp "9" and gStCodiEmpr "3", the first search gives -1 and this one
  // gives index 1.
  if (index < 0 && rtl::TryStrToInt(rtl::Trim(gStCodiEmpr), code)) index = IndiceEmpresa(code);
  // Index 0 exists, since an empty list has already returned.
  if (index < 0) index = 0;
  cmbEmpresa->SetItemIndex(index);
  // Going through the event lets a derived form's own handler run; the direct call serves a
  // selector with no handler bound.
  if (cmbEmpresa->OnChange)
    cmbEmpresa->OnChange(cmbEmpresa);
  else
    cmbEmpresaChange(cmbEmpresa);
}

void TfrmFormaMaestro::DoShow() {
  if (!started_) {
    // Set before the attempt, so a failed start is not repeated at the next showing.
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
  // A null sender counts as a print request.
  return Sender && (Sender == spbPreview || Sender == Imprimir3);
}

}  // namespace gnnorma
