#pragma once
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "ui/Form.h"

namespace db {
class SClientDataSet;
class SDataSource;
class SDCOMConnection;
class TDataSet;
class TField;
}  // namespace db

namespace ui {
class TComboBox;
class TDBEdit;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TScrollBox;
class TSpeedButton;
}  // namespace ui

namespace ctl {
class TVelmarDBgrid;
class TZNavegador;
class TZNotas;
class TZQDBQbe;
}  // namespace ctl

namespace gnnorma {

class TZDtstLog;

// The framework's master form: the screen every module's maintenance form derives from. It brings
// the company selector over CdsGnEmpre, the server connection DCOMCnction, the main data source
// dtsFrm with its grid, navigator and query by example, the record view ScBFrm where the derived
// form places its pages, the menu and the listing buttons, and the status bar.
//
// Its stored resource Ugnnorma.zfm binds OnCreate to FormCreate, cmbEmpresa's OnChange to
// cmbEmpresaChange and dtsFrm's OnDataChange to dtsFrmDataChange, by name on the most derived
// class; a derived form's handlers of those names call the master's explicitly
// (TfrmFormaMaestro::FormCreate(Sender)).
//
// Creation: the resources are read, the session is opened (IniciarSesion, Login.h), then
// OnCreate runs. A derived form is made like this:
//
//   TFrmX::TFrmX(rtl::TComponent* owner) : TfrmFormaMaestro(owner, TDerived{}) {
//     CrearDesdeRecursos({"UFrmX"});
//   }
//
// The derived resource names inherited components at the place the master nests them (an
// "inherited" entry takes the enclosing object as its parent): the record view is
//   inherited PnlFrmPrncpal: TPanel / inherited Panel2: TPanel / inherited ScBFrm: TScrollBox
//
// Start: the first company is selected, and the company change raised, when the form is first
// shown, or earlier by IniciarEmpresa(). Changing the company settles a pending row of the main
// dataset under the company it belongs to and closes the main dataset, whose rows belong to the
// previous company; finding rows again is the query by example's business.
class TfrmFormaMaestro : public ui::TForm {
 public:
  // The master form alone, from its own resource; the login and the creation run.
  explicit TfrmFormaMaestro(rtl::TComponent* owner);
  ~TfrmFormaMaestro() override;
  UI_CLASS(TfrmFormaMaestro, ui::TForm)

  std::any FindMethod(const std::string& handlerName) override;

  // The master's creation step: status panels, the user's companies in the selector. It opens
  // no dataset of the module.
  void FormCreate(rtl::TObject* Sender);
  // The selector's change: Application's Tag := the chosen company and CdsGnEmpre on its row.
  void cmbEmpresaChange(rtl::TObject* Sender);
  // The master's reaction to a change reported by dtsFrm.
  void dtsFrmDataChange(rtl::TObject* Sender, db::TField* Field);

  // The embedded form's size in pixels (width a, height b).
  void CambiarTamano(int a, int b);
  // The embedded form's height; the width stays.
  void CambiarAltura(int h);

  // Selects the first company and raises the company change, unless a company is selected
  // already: the host's company (gStParEmp), else the user's own (gStCodiEmpr), else the first
  // of the list. Errors reach the caller.
  void IniciarEmpresa();
  // The components that stand for the preview command (spbPreview, Imprimir3); the listing
  // prints for any other sender.
  bool EsVistaPrevia(const rtl::TObject* Sender) const;
  // The company codes of the selector, parallel to its items.
  const std::vector<int>& CodigosEmpresa() const { return codigosEmpresa_; }

  // Published components of the stored resource (owned by the form).
  ui::TPanel* PnlFrmPrncpal = nullptr;
  ui::TPanel* PnlMenu = nullptr;
  ui::TPanel* ToolBar1 = nullptr;
  ctl::TZNavegador* ZNvgdrFrm = nullptr;
  ui::TPanel* PnlFiltQbe = nullptr;
  ctl::TZQDBQbe* DBQbe1 = nullptr;
  ui::TSpeedButton* TBtnFiltro = nullptr;
  ui::TSpeedButton* spbPreview = nullptr;
  ui::TSpeedButton* spbReporte = nullptr;
  ctl::TZNotas* NotasVelmar = nullptr;
  ui::TPanel* PnlEmpresa = nullptr;
  ui::TLabel* lblEmpresa = nullptr;
  // The company selector.
  ui::TComboBox* cmbEmpresa = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TPanel* PnlGrdFrm = nullptr;
  ctl::TVelmarDBgrid* DBGFrm = nullptr;
  // The record view: the derived form places its pages here.
  ui::TScrollBox* ScBFrm = nullptr;
  ui::TPanel* PnlStatus = nullptr;
  ui::TPanel* GridPanel1 = nullptr;
  ui::TPanel* pnlPrograma = nullptr;
  ui::TPanel* pnlMotor = nullptr;
  // The audit panel: who last wrote the current row.
  ui::TPanel* pnlAuditor = nullptr;
  ui::TDBEdit* DBEUsuario = nullptr;
  ui::TPanel* PnlVelmar = nullptr;
  ui::TImage* ImgVelmar = nullptr;
  db::SDCOMConnection* DCOMCnction = nullptr;
  // The main data source; the derived form gives it its dataset.
  db::SDataSource* dtsFrm = nullptr;
  db::SClientDataSet* CdsGnEmpre = nullptr;
  TZDtstLog* ZDtstLgFrm = nullptr;
  ui::TMainMenu* MMnFrm = nullptr;
  ui::TMenuItem* Archivo1 = nullptr;
  ui::TMenuItem* Imprimir3 = nullptr;
  ui::TMenuItem* PrepararPgina1 = nullptr;
  ui::TMenuItem* Imprimir1 = nullptr;
  ui::TPopupMenu* PpMGrilla = nullptr;
  ui::TMenuItem* Exportar = nullptr;
  ui::TMenuItem* ColorGrilla = nullptr;

 protected:
  struct TDerived {};
  // For a derived form: nothing is read until its constructor calls CrearDesdeRecursos.
  TfrmFormaMaestro(rtl::TComponent* owner, TDerived);

  // Reads Ugnnorma and then the derived resources (ancestors first) with every handler bound on
  // the most derived class, takes the published components (BindComponents), opens the session
  // and runs the creation (OnCreate). Call it once, at the end of the most derived constructor.
  void CrearDesdeRecursos(const std::vector<std::string>& derivedResources);
  // Takes the published components from the tree just read; a derived form overrides it, calls
  // the base first and takes its own with rtl::FindPublished<T>(*this, name).
  virtual void BindComponents();
  void DoShow() override;

 private:
  std::vector<int> codigosEmpresa_;
  bool started_ = false;

  // The dataset the main data source shows; nullptr when none.
  db::TDataSet* MainDataSet() const;
  void LlenarEmpresas();
  // The query by example lists the chosen company's rows only.
  void CondicionEmpresa(int company);
  int IndiceEmpresa(int code) const;
};

}  // namespace gnnorma
