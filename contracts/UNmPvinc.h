#pragma once
#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/GlobalRoots.h"
#include "gnnorma/FormaMaestro.h"
#include "rtl/StringList.h"
#include "rtl/Variant.h"
#include "ui/Graphics.h"

namespace db {
class SClientDataSet;
class TField;
}

namespace ui {
class TBevel;
class TComboBox;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBRadioGroup;
class TGroupBox;
class TImageList;
class TLabel;
class TPageControl;
class TPanel;
class TTabSheet;
class TTreeNode;
class TTreeView;
}  // namespace ui

namespace ctl {
class TZInfoAyuda;
class TZNavegador;
class TZNivel;
class TZNotas;
class TZPField;
class TZqFecha;
}  // namespace ctl

// The pensioner-contract maintenance screen, on the framework's master form: a header with the
// employee and the contract number over four tabs of the contract row (QryNmContr of the contract
// data module). Its resource UNmPvinc.zfm inherits the master's Ugnnorma.zfm, which binds OnCreate
// to FormCreate by name.
class TFrmNmPvinc : public gnnorma::TfrmFormaMaestro {
 public:
  explicit TFrmNmPvinc(rtl::TComponent* owner);
  ~TFrmNmPvinc() override;
  UI_CLASS(TFrmNmPvinc, gnnorma::TfrmFormaMaestro)

  std::any FindMethod(const std::string& handlerName) override;

  // Creation: binds the master's data source and query by example to the contract rows, sets the
  // program's globals, creates the lists and the tree images, then runs the master's creation.
  void FormCreate(rtl::TObject* Sender);

  // The company selector's change: the master's handler first, then every company-scoped dataset
  // of both data modules follows the new company, and the concept tabs, the tree list and the
  // permission labels are set up again. A failure reopening the datasets raises
  // "Problemas Abriendo Consultas En Base de Datos!!." and the error's message on the next line.
  void cmbEmpresaChange(rtl::TObject* Sender);
  // Reopens a dataset whose first parameter is the company: as a small integer, and once more as
  // an integer when that open fails.
  void AbrirPorEmpresa(db::SClientDataSet* dataset);
  // Reopens a tree dataset: first parameter the tree kind "BI", second the company.
  void AbrirDatosArbol(db::SClientDataSet* dataset);
  // The three fixed-concept tabs named after the company's concepts; a concept the company does
  // not configure has its tab hidden and its mark (gBoConFijoN) false.
  void ConFijo();
  // The logged-in user's view and modify rights (nm_pectr) on the allowance and concept tabs.
  void ActivarConceptos();
  // Enables or disables the controls of every shown tab of PgCConceptos; "Mesada" ends active.
  void HabilitarConceptos(bool pBoActividad);
  // Moves the tree list to its first row and empties TreeView1 with its two node lists, so that
  // the next record move builds the current contract's tree.
  void LlenarArboles();
  // Builds the contract's tree (cod_arbo) in TreeView1: a root named after the tree with the tree
  // image, then every node of the tree under its parent, texted "[level value-id] id name", each
  // kept in ListaNivNodos with its id in listaRmtAnive. Leaves QryGnANive and QryDetNiveles
  // filtered on the tree. A node whose parent is not built yet ends the build silently.
  void LlenarArbolNiveles();
  // While the contract row is being edited, writes the level codes of node pRmtNive's path into
  // cod_niv1 to cod_niv7 (0 below the node's level); raises when the tree built last has no such
  // node.
  void CalculaNiveles(int32_t pRmtNive);

  // The tree tab's handlers: the level picker, the tree code's exit and choice, a double-click on
  // a node, entering the tab and leaving the node id.
  void ZNivel1Click(rtl::TObject* Sender);
  void dblcArbolClick(rtl::TObject* Sender);
  void TreeView1DblClick(rtl::TObject* Sender);
  void TbSNivelesEnter(rtl::TObject* Sender);
  void DBEdit6Exit(rtl::TObject* Sender);

  // The pension selectors' changes, for a choice the user makes (code that selects an item runs
  // none): the contract row is put in edit state unless it is being edited or inserted, and takes
  // the chosen item's code. Text typed into a box that matches no item stands for no code and
  // changes nothing.
  void CmbBoxCodPensChange(rtl::TObject* Sender);
  void CmbBoxPenTipoChange(rtl::TObject* Sender);
  void CmbBoxCsrPampChange(rtl::TObject* Sender);
  void CmbModPensChange(rtl::TObject* Sender);
  // csr_pamp takes the position of CmbBoxCsrPamp when it is one of 0 to 12; else it stays.
  void AsignarCausalSuspension();
  // Leaving the invalidity percentage, whatever the row's state: its text (empty counts as 0) read
  // in the user's decimal separator; a number below 0 or above 100 empties the edit and raises
  // "El Porcentaje de Invalidez no es un Valor Correcto". A text that is no number raises the
  // conversion error and stays as typed.
  void DBEditPORRUAFExit(rtl::TObject* Sender);

  // The eight field pickers: each composes its SQL for the current company and opens the lookup
  // dialog over it. The employee picker acts only while a new contract row is being inserted.
  void ZPFldCod_EmplClick(rtl::TObject* Sender);
  void ZPFldcod_cargClick(rtl::TObject* Sender);
  void ZPFldcod_ccosClick(rtl::TObject* Sender);
  void ZPFldcod_cenpClick(rtl::TObject* Sender);
  void ZPFldcod_tnomClick(rtl::TObject* Sender);
  void ZPFldcod_gproClick(rtl::TObject* Sender);
  void ZPFldcod_mdejClick(rtl::TObject* Sender);
  void ZPFldcod_escaClick(rtl::TObject* Sender);

  // Double-clicks on the position, cost-centre and prototype-group edits: the selection dialog
  // over the company's names (built once per company); the contract row enters edit before it
  // shows, and a chosen code is written through the field's rule.
  void DBEcod_cargDblClick(rtl::TObject* Sender);
  void DBEcod_ccosDblClick(rtl::TObject* Sender);
  void DBEcod_gproDblClick(rtl::TObject* Sender);

  // Every change dtsFrm reports for the contract row, after the master's own reaction: a field
  // (Field set) keeps the row's dependent fields and the save's marks in step with it; a row
  // (Field null) sets the date captions and shift controls and, unless a listing runs, takes the
  // snapshot of salary, concepts and their dates and places the row in the tree (so does a new
  // node, rmt_nive). Only while the tree nodes and the contracts are open. Its own writes come
  // back to it before they return.
  void dtsFrmDataChange(rtl::TObject* Sender, db::TField* Field);

  // Every state change of dtsFrm: an insert opens the key, an edit closes and greys it, browse
  // (or closed) shows the key colours with the key closed. Edit and insert clear gBoHojaVida.
  void dtsFrmStateChange(rtl::TObject* Sender);
  // Key columns clInfoBk and header edits clWindow; or both clSilver.
  void DBGfrmColumnshab();
  void DBGfrmColumnsDes();
  // Employee and contract-number edits and the key columns open, or closed.
  void Habilitar();
  void DesHabilitar();
  // The column of the field open (clInfoBk) or closed (clSilver, read-only in the grid).
  void Habcol(const std::string& NomField);
  void Descol(const std::string& NomField);
  // Empties the column's field while the row is being edited.
  void Clscol(const std::string& NomField);

  // Leaving a grid column while editing opens or closes the columns that depend on it; leaving
  // the employee column without a known employee raises.
  void DBGFrmColExit(rtl::TObject* Sender);
  // The date picker of the selected column's field.
  void DBGFrmEditButtonClick(rtl::TObject* Sender);
  // Shift handling and rotation follow their check boxes.
  void DBCB2Click(rtl::TObject* Sender);
  void DBCB3Click(rtl::TObject* Sender);
  // The activity indicator opens the retirement edits and names the two last dates.
  void DBRG3Click(rtl::TObject* Sender);
  // No activity indicator chosen: an error box and the focus on DBRG3.
  void VerActi();
  void GB3Enter(rtl::TObject* Sender);
  // While editing, the contract date goes into the five dates that start with it.
  void DBEdit2Exit(rtl::TObject* Sender);

  // Shift-code controls open and the rotation check box enabled; or the shift-code controls closed.
  void ActivarControlesTurnos();
  void DesActivarControlesTurnos();
  // Shift-group controls open, or closed.
  void ActivarControlesRotacion();
  void DesActivarControlesRotacion();

  // The contract listing (UNmPvincListado.cpp). The speed buttons and the print items run it
  // with themselves as sender; the page set-up item runs the printer set-up, whose answer changes
  // nothing.
  void spbPreviewClick(rtl::TObject* Sender);
  void spbReporteClick(rtl::TObject* Sender);
  void Imprimir3Click(rtl::TObject* Sender);
  void Imprimir1Click(rtl::TObject* Sender);
  void PrepararPgina1Click(rtl::TObject* Sender);
  // With the grid detached and gBoIndReporte set, the contracts sorted by employee and number
  // are previewed (for the master's preview commands) or printed (for any other sender); the grid
  // and the mark are restored however it ends, and a failure then goes on to the caller.
  void GenerarReporte(rtl::TObject* Sender);
  // Puts lStrOrd into pQry's command text: a line that holds it (read in lower case) leaves the
  // dataset alone; a line with another "order by" is rewritten in lower case up to it, followed by
  // lStrOrd; with neither, lStrOrd becomes a new last line. Unless the clause was found, the
  // dataset is closed and opened again.
  void VerOrd(const std::string& lStrOrd, db::SClientDataSet* pQry);

  // The logged-in user's code (gStCodiUsua).
  std::string CodiUsua() const;
  // The program identifier (gStNombProg).
  std::string getNombProg() const;
  // The database engine the server reported at login (gStDriver).
  std::string getDriver() const;

  // Published components of the stored resource (owned by the form).

  // Header: employee, contract number and notes.
  ui::TPanel* Panel1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TDBEdit* DBEcod_empl = nullptr;
  ctl::TZPField* ZPFldCod_Empl = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TDBEdit* DBEnro_cont = nullptr;
  ui::TLabel* Label43 = nullptr;
  ui::TDBEdit* DBEDtfNomEmpl = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TDBEdit* DBEDtfApeEmpl = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TDBEdit* DBEDtfCodInte = nullptr;
  ctl::TZNotas* ZNotas1 = nullptr;

  // The four tabs; "&Información Básica" holds PageControl2.
  ui::TPageControl* PageControl1 = nullptr;
  ui::TTabSheet* TbSInformacion = nullptr;
  ui::TPageControl* PageControl2 = nullptr;

  // Sub-tab "Caracteristicas".
  ui::TTabSheet* TabSheet6 = nullptr;
  ui::TDBRadioGroup* DBRadioGroup2 = nullptr;
  ui::TGroupBox* GrpBoxTipRemu = nullptr;
  ui::TDBEdit* DBEtip_remu = nullptr;
  ui::TLabel* Label51 = nullptr;
  ui::TLabel* Label52 = nullptr;
  ui::TLabel* Label53 = nullptr;
  ui::TLabel* Label54 = nullptr;
  ui::TLabel* Label65 = nullptr;
  ui::TDBEdit* DBEditPORRUAF = nullptr;
  ui::TDBCheckBox* DBCheckBox1 = nullptr;
  ui::TLabel* Label29 = nullptr;
  ui::TDBRadioGroup* DBRG3 = nullptr;
  ui::TDBRadioGroup* DBRadioGroup1 = nullptr;
  ui::TLabel* Label32 = nullptr;
  ui::TDBEdit* DBEcod_esca = nullptr;
  ui::TDBEdit* DBEDtfEstCarg = nullptr;
  ctl::TZPField* ZPFldcod_esca = nullptr;

  // The pension selectors; not data-aware: the data module selects their items by code.
  ui::TLabel* Label48 = nullptr;
  ui::TComboBox* CmbBoxCodPens = nullptr;
  ui::TLabel* Label27 = nullptr;
  ui::TComboBox* CmbBoxPenTipo = nullptr;
  ui::TLabel* Label63 = nullptr;
  ui::TComboBox* CmbBoxCsrPamp = nullptr;
  ui::TLabel* Label49 = nullptr;
  ui::TComboBox* CmbModPens = nullptr;

  // Union and shift controls, kept hidden.
  ui::TBevel* Bevel3 = nullptr;
  ui::TDBRadioGroup* DBRG8 = nullptr;
  ui::TPanel* Panel3 = nullptr;
  ui::TDBCheckBox* DBCB2 = nullptr;
  ui::TDBCheckBox* DBCB3 = nullptr;
  ui::TLabel* Label44 = nullptr;
  ui::TDBEdit* DBEcod_turn = nullptr;
  ui::TLabel* Label46 = nullptr;
  ui::TDBLookupComboBox* DBLkCB7 = nullptr;
  ui::TLabel* Label45 = nullptr;
  ui::TDBEdit* DBEcod_gtur = nullptr;
  ui::TLabel* Label47 = nullptr;
  ui::TDBLookupComboBox* DBLkCB9 = nullptr;

  // Sub-tab "Detalle de Contratos": the contract's variables.
  ui::TTabSheet* TabSheet1 = nullptr;
  ctl::TZNavegador* DBNvgDetalle = nullptr;
  ui::TDBGrid* DBGrdDetalle = nullptr;

  // Tab "Fechas Contrato".
  ui::TTabSheet* TbSFechas = nullptr;
  ui::TPanel* Panel5 = nullptr;
  ui::TLabel* Label7 = nullptr;
  ui::TDBEdit* DBEdit2 = nullptr;
  ctl::TZqFecha* ZqFecha3 = nullptr;
  ui::TLabel* Label8 = nullptr;
  ui::TDBEdit* DBEdit3 = nullptr;
  ctl::TZqFecha* ZqFecha2 = nullptr;
  ui::TLabel* Label9 = nullptr;
  ui::TDBEdit* DBEdit4 = nullptr;
  ctl::TZqFecha* ZqFecha1 = nullptr;
  ui::TLabel* Label15 = nullptr;
  ui::TDBEdit* DBEfec_deja = nullptr;
  ctl::TZqFecha* ZqFecha4 = nullptr;
  ui::TPanel* Panel6 = nullptr;
  ui::TLabel* Label26 = nullptr;
  ui::TDBEdit* DBEcod_mdej = nullptr;
  ui::TDBEdit* DtfMotDeja = nullptr;
  ctl::TZPField* ZPFldcod_mdej = nullptr;
  ui::TLabel* Label50 = nullptr;
  ui::TDBEdit* DBEFecReso = nullptr;
  ctl::TZqFecha* ZqFecha14 = nullptr;
  ui::TLabel* Label17 = nullptr;
  ui::TDBEdit* DBEres_deja = nullptr;
  ui::TGroupBox* GB3 = nullptr;
  ui::TLabel* Label20 = nullptr;
  ui::TDBEdit* DBEdit15 = nullptr;
  ui::TLabel* Label11 = nullptr;
  ui::TDBEdit* DBEdit14 = nullptr;
  ctl::TZqFecha* ZqFecha6 = nullptr;
  ui::TLabel* Label13 = nullptr;
  ui::TDBEdit* DBEdit8 = nullptr;
  ui::TLabel* Label12 = nullptr;
  ui::TDBEdit* DBEdit7 = nullptr;
  ctl::TZqFecha* ZqFecha5 = nullptr;
  ui::TLabel* Label24 = nullptr;
  ui::TDBEdit* DBEdit19 = nullptr;
  ctl::TZqFecha* ZqFecha7 = nullptr;
  ui::TLabel* Label25 = nullptr;
  ui::TDBEdit* DBEdit21 = nullptr;
  ctl::TZqFecha* ZqFecha8 = nullptr;
  ui::TLabel* Label28 = nullptr;
  ui::TDBEdit* DBEdit22 = nullptr;
  ctl::TZqFecha* ZqFecha9 = nullptr;
  ui::TLabel* Label68 = nullptr;
  ui::TDBEdit* DBEdit61 = nullptr;

  // Tab "&Clasificación": the contract's place in the organisation tree.
  ui::TTabSheet* TbSNiveles = nullptr;
  ui::TLabel* Label5 = nullptr;
  ui::TDBEdit* DBEArbo = nullptr;
  ui::TDBLookupComboBox* dblcArbol = nullptr;
  ui::TLabel* Label6 = nullptr;
  ui::TDBEdit* DBEdit6 = nullptr;
  ctl::TZNivel* ZNivel1 = nullptr;
  ui::TTreeView* TreeView1 = nullptr;
  ui::TLabel* Label55 = nullptr;
  ui::TDBEdit* DBEcod_niv1 = nullptr;
  ui::TLabel* Label56 = nullptr;
  ui::TDBEdit* DBEcod_niv2 = nullptr;
  ui::TLabel* Label57 = nullptr;
  ui::TDBEdit* DBEcod_niv3 = nullptr;
  ui::TLabel* Label58 = nullptr;
  ui::TDBEdit* DBEcod_niv4 = nullptr;
  ui::TLabel* Label59 = nullptr;
  ui::TDBEdit* DBEcod_niv5 = nullptr;
  ui::TLabel* Label60 = nullptr;
  ui::TDBEdit* DBEcod_niv6 = nullptr;
  ui::TLabel* Label61 = nullptr;
  ui::TDBEdit* DBEcod_niv7 = nullptr;
  ui::TLabel* Label31 = nullptr;
  ui::TDBEdit* DBEdit25 = nullptr;

  // Tab "C&ondiciones de Pago".
  ui::TTabSheet* TbSCondiciones = nullptr;
  ui::TLabel* Label18 = nullptr;
  ui::TDBEdit* DBEcod_carg = nullptr;
  ui::TDBEdit* DBEDtfNmbCarg = nullptr;
  ctl::TZPField* ZPFldcod_carg = nullptr;
  ui::TLabel* Label21 = nullptr;
  ui::TDBEdit* DBEcod_ccos = nullptr;
  ui::TDBEdit* DBEDtfNmbCosto = nullptr;
  ctl::TZPField* ZPFldcod_ccos = nullptr;
  ui::TLabel* Label19 = nullptr;
  ui::TDBEdit* DBEcod_cenp = nullptr;
  ui::TDBEdit* DBEDtfNmbCenp = nullptr;
  ctl::TZPField* ZPFldcod_cenp = nullptr;
  ui::TLabel* Label22 = nullptr;
  ui::TDBEdit* DBEcod_tnom = nullptr;
  ui::TDBEdit* DBEDtfTipNomi = nullptr;
  ctl::TZPField* ZPFldcod_tnom = nullptr;
  ui::TLabel* Label23 = nullptr;
  ui::TDBEdit* DBEcod_gpro = nullptr;
  ui::TDBEdit* DBEDtfNomGrupo = nullptr;
  ctl::TZPField* ZPFldcod_gpro = nullptr;
  ui::TDBRadioGroup* DBRadioGroup6 = nullptr;
  ui::TLabel* Label10 = nullptr;
  ui::TDBEdit* DBEmar_tarj = nullptr;

  // The allowance and the three fixed concepts.
  ui::TPageControl* PgCConceptos = nullptr;
  ui::TTabSheet* TabSheet7 = nullptr;
  ui::TLabel* Label69 = nullptr;
  ui::TDBEdit* DBEdit62 = nullptr;
  ui::TLabel* Label70 = nullptr;
  ui::TDBEdit* DBEdit63 = nullptr;
  ctl::TZqFecha* ZqFecha10 = nullptr;
  ui::TLabel* Label71 = nullptr;
  ui::TDBEdit* DBEdit64 = nullptr;
  ui::TTabSheet* TbSFijo1 = nullptr;
  ui::TLabel* Label34 = nullptr;
  ui::TDBEdit* DBEdit28 = nullptr;
  ui::TLabel* Label35 = nullptr;
  ui::TDBEdit* DBEdit29 = nullptr;
  ctl::TZqFecha* ZqFecha11 = nullptr;
  ui::TLabel* Label36 = nullptr;
  ui::TDBEdit* DBEdit30 = nullptr;
  ui::TTabSheet* TbsFijo2 = nullptr;
  ui::TLabel* Label37 = nullptr;
  ui::TDBEdit* DBEdit31 = nullptr;
  ui::TLabel* Label38 = nullptr;
  ui::TDBEdit* DBEdit32 = nullptr;
  ctl::TZqFecha* ZqFecha12 = nullptr;
  ui::TLabel* Label39 = nullptr;
  ui::TDBEdit* DBEdit33 = nullptr;
  ui::TTabSheet* TbSFijo3 = nullptr;
  ui::TLabel* Label40 = nullptr;
  ui::TDBEdit* DBEdit34 = nullptr;
  ui::TLabel* Label41 = nullptr;
  ui::TDBEdit* DBEdit35 = nullptr;
  ctl::TZqFecha* ZqFecha13 = nullptr;
  ui::TLabel* Label42 = nullptr;
  ui::TDBEdit* DBEdit36 = nullptr;

  // Non-visual components of the form.
  db::SClientDataSet* qryError = nullptr;
  db::SClientDataSet* QryGnUempr = nullptr;
  ctl::TZInfoAyuda* ZInfoAyudaContratos = nullptr;

  // Fields of the form. The lists, image lists and bitmap are made by FormCreate.

  // Index of the tree image in ListaImagenes; -1 while there is none.
  int gIndiceImagen = -1;
  // Made, not used further.
  std::unique_ptr<rtl::TStringList> ListaCodEmple, ListaCodNivel, ListaCodDetaN, ListaCodArbol;
  // Level nodes of TreeView1, parallel by position to listaRmtAnive (their node ids).
  std::unique_ptr<std::vector<ui::TTreeNode*>> ListaNivNodos;
  std::unique_ptr<rtl::TStringList> listaRmtAnive;
  // Name and code lists of the position, cost-centre and prototype-group selections.
  std::unique_ptr<rtl::TStringList> LstItemsCargo, LstCodigoCarg, LstItemsCosto, LstCodigoCost, LstItemsProto,
      LstCodigoProt;
  // Images of TreeView1: the "Hojas" strip, then the tree image. Owned by the form.
  ui::TImageList* ListaImagenes = nullptr;
  // The "Arbol" bitmap. Owned by the form.
  ui::TImageList* ListaImgArbol = nullptr;
  // First image of ListaImgArbol; empty when there is none.
  std::unique_ptr<ui::TBitmap> ImagenArboles;
  // Position in DBGFrm of the column located last.
  int16_t posi = 0;
  // Fixed concept N is configured for the current company.
  bool gBoConFijo1 = false, gBoConFijo2 = false, gBoConFijo3 = false;
  // A listing is being produced.
  bool gBoIndReporte = false;
  // Salary and fixed concepts as they stood before the edit.
  rtl::Variant gVrSueldo, gVrConcepto1, gVrConcepto2, gVrConcepto3;
  // The selection list of the position, cost centre or prototype group is built.
  bool gBoListaCargo = false, gBoListaCentro = false, gBoListaGrupo = false;

 protected:
  void BindComponents() override;

 private:
  // Other resources name this form's components as FrmNmPvinc.X (the data module's datasets
  // reach the connection that way). Registered before the resources are read.
  forms::GlobalRootRegistration registro_{"FrmNmPvinc", this};

  // A choice in the selector: false when its text matches no item; otherwise the contract row
  // is in edit or insert state on return.
  bool EditarContrato(const ui::TComboBox* selector);

  // Replaces the picker's SQL by the fixed lines and, under its guard, the company line.
  void ComponerSQL(ctl::TZPField* picker, std::initializer_list<const char*> lineas, const char* prefijoEmpresa,
                   bool conEmpresa);
  // The selection dialog over one cached list pair, then the chosen code into the field.
  void SeleccionarDeLista(db::SClientDataSet* dataset, const std::string& campoCodigo,
                          const std::string& campoNombre, rtl::TStringList& codigos, rtl::TStringList& items,
                          bool& listaHecha, const std::string& campoContrato);

  friend bool UbicarNodoNivel();

  // Code of the tree TreeView1 was built for, -1 before the first build.
  int arbolMostrado_ = -1;

  // dtsFrm is in edit or insert state.
  bool Editando() const;
  // The tree part of a row notification: the contract's tree built when the view is empty or
  // shows another tree, its node selected and, while editing, its level codes written.
  void UbicarEnArbol();
  // The person is in a data-aware control, where a keystroke may just have started an edit.
  bool EnControlDeDatos() const;
  // The row notification's captions of the severance and holiday dates and its shift controls.
  void CaptionsYTurnos();
  // The snapshot of salary, concepts and their dates.
  void TomarFoto();
  // The activity indicator took an active code: the novelty date may go, the retirement goes.
  void CambioActividad(bool enEdicion);
  // The start date moves the dates that follow it and the salary and concept date marks.
  void CopiarFechaIngreso();
  // A new position: asks, and on OK takes the salary and configured concepts from it.
  void ActualizarSueldosDeCargo();

  // The published handlers of the listing, consulted after the form's own table.
  std::any FindListadoMethod(const std::string& handlerName);

  template <class T>
  void Take(T*& component, const std::string& name) {
    component = rtl::FindPublished<T>(*this, name);
  }
};

// The module's one instance, made at load after both data modules and freed first at unload.
extern TFrmNmPvinc* FrmNmPvinc;

// Position in FrmNmPvinc's DBGFrm of the column of that field name (exact); a name no column
// bears raises the column list's index error.
int16_t PosicionColumna(const std::string& nombre);

// Collapses FrmNmPvinc's tree and selects the contract's node (rmt_nive), giving the tree the
// focus while its tab shows; false when the node is not in the tree built last.
bool UbicarNodoNivel();
