/*
 * Runs the contract form: it ties the contract dataset to tabs, a grid and a level tree, and keeps
 * dependent fields in step while a record is edited. A company change reopens the company's
 * datasets, then reapplies the user's rights and the configured concepts, and empties the tree.
 * Field changes arrive in dtsFrmDataChange, which compares them with a snapshot of the record and
 * writes previous amounts, dates and flags that the data module shares. The grid and the check
 * boxes apply the same shift rules by separate routes, so a change to one needs a look at the
 * other.
 */
#include "contracts/UNmPvinc.h"

#include "contracts/DNmContr.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZInfoAyuda.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZNivel.h"
#include "ctl/ZNotas.h"
#include "ctl/ZPField.h"
#include "ctl/ZQDBQbe.h"
#include "ctl/ZqFecha.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "forms/Resources.h"
#include "framework/DArboles.h"
#include "framework/DLLUFORM.h"
#include "framework/UBusIncr.h"
#include "framework/uTmzPermisosLabels.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Containers.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/TreeView.h"

ZN_DECLARE_RESOURCES(zn_contracts_objects);

// PosicionColumna and the listing's values go through this pointer instead of receiving a form, so
// it must point to the live form before either of them runs.
TFrmNmPvinc* FrmNmPvinc = nullptr;

namespace {

// Mask colour of the tree bitmaps: olive, red 128, green 128, blue 0.
constexpr ui::TColor kOliva = ui::RGB(128, 128, 0);

// The company is the application's tag, read afresh at every use.
int16_t Empresa() { return static_cast<int16_t>(ui::Application->Tag); }

// Used on lookups that are opened later on demand: a closed dataset is what tells
// SeleccionarDeLista to query again for the current company.
void CerrarSiAbierto(db::SClientDataSet* dataset) {
  if (dataset->Active()) dataset->Close();
}

// The pension type of an item: the list skips the codes 1 to 100 and 116 to 119.
int CodigoTipoPension(int posicion) {
  // Position 0 stays code 0, 1 gives 101, 15 gives 115 and 16 gives 120. The code depends on the
  // item's place alone, so inserting or reordering items in the combo changes what is stored.
  if (posicion == 0) return 0;
  return posicion <= 15 ? posicion + 100 : posicion + 104;
}

// The field is looked up by name at every call and belongs to the contract dataset's current
// record, so a write needs that dataset in edit or insert first.
db::TField* CampoContrato(const char* nombre) { return DtmNmContr->QryNmContr->FieldByName(nombre); }

// A value copied back as it was taken: an empty one empties the field.
void Asignar(db::TField* campo, const rtl::Variant& valor) {
  // Writing through a typed setter would turn a null date or amount into zero; testing the variant
  // first keeps null as null.
  if (valor.IsEmptyOrNull())
    campo->Clear();
  else
    campo->SetValue(valor);
}

// The match ignores case, so "MOD_PENS" and "mod_pens" would count as the same field here, whereas
// PosicionColumna compares exactly.
bool Es(const db::TField* campo, const char* nombre) { return rtl::SameText(campo->FieldName(), nombre); }

// Every control placed directly on the tab.
void HabilitarControles(ui::TTabSheet* tab, bool enabled) {
  // Controls nested inside a panel or group box on the tab are not visited; their own Enabled
  // value stays as it was.
  for (int i = 0; i < tab->ControlCount(); ++i) tab->Controls(i)->SetEnabled(enabled);
}

}  // namespace

TFrmNmPvinc::TFrmNmPvinc(rtl::TComponent* owner) : gnnorma::TfrmFormaMaestro(owner, TDerived{}) {
  // The module's static twin keeps the resources only when something calls this.
  zn_register_resources_zn_contracts_objects();
  SetName("FrmNmPvinc");
  CrearDesdeRecursos({"UNmPvinc"});
}

TFrmNmPvinc::~TFrmNmPvinc() = default;

std::any TFrmNmPvinc::FindMethod(const std::string& handlerName) {
  // The table is static, so it is built once and shared; Find binds the entry to this instance.
  // The strings are the handler names looked up at run time, so renaming a method means keeping
  // its string in step with the name being asked for.
  static const rtl::TPublished<TFrmNmPvinc> table{
      {"FormCreate", &TFrmNmPvinc::FormCreate},
      {"cmbEmpresaChange", &TFrmNmPvinc::cmbEmpresaChange},
      {"CmbBoxCodPensChange", &TFrmNmPvinc::CmbBoxCodPensChange},
      {"CmbBoxPenTipoChange", &TFrmNmPvinc::CmbBoxPenTipoChange},
      {"CmbBoxCsrPampChange", &TFrmNmPvinc::CmbBoxCsrPampChange},
      {"CmbModPensChange", &TFrmNmPvinc::CmbModPensChange},
      {"DBEditPORRUAFExit", &TFrmNmPvinc::DBEditPORRUAFExit},
      {"dtsFrmDataChange", &TFrmNmPvinc::dtsFrmDataChange},
      {"dtsFrmStateChange", &TFrmNmPvinc::dtsFrmStateChange},
      {"DBGFrmColExit", &TFrmNmPvinc::DBGFrmColExit},
      {"DBGFrmEditButtonClick", &TFrmNmPvinc::DBGFrmEditButtonClick},
      {"DBCB2Click", &TFrmNmPvinc::DBCB2Click},
      {"DBCB3Click", &TFrmNmPvinc::DBCB3Click},
      {"DBRG3Click", &TFrmNmPvinc::DBRG3Click},
      {"GB3Enter", &TFrmNmPvinc::GB3Enter},
      {"DBEdit2Exit", &TFrmNmPvinc::DBEdit2Exit},
      {"ZPFldCod_EmplClick", &TFrmNmPvinc::ZPFldCod_EmplClick},
      {"ZPFldcod_cargClick", &TFrmNmPvinc::ZPFldcod_cargClick},
      {"ZPFldcod_ccosClick", &TFrmNmPvinc::ZPFldcod_ccosClick},
      {"ZPFldcod_cenpClick", &TFrmNmPvinc::ZPFldcod_cenpClick},
      {"ZPFldcod_tnomClick", &TFrmNmPvinc::ZPFldcod_tnomClick},
      {"ZPFldcod_gproClick", &TFrmNmPvinc::ZPFldcod_gproClick},
      {"ZPFldcod_mdejClick", &TFrmNmPvinc::ZPFldcod_mdejClick},
      {"ZPFldcod_escaClick", &TFrmNmPvinc::ZPFldcod_escaClick},
      {"DBEcod_cargDblClick", &TFrmNmPvinc::DBEcod_cargDblClick},
      {"DBEcod_ccosDblClick", &TFrmNmPvinc::DBEcod_ccosDblClick},
      {"DBEcod_gproDblClick", &TFrmNmPvinc::DBEcod_gproDblClick},
      {"ZNivel1Click", &TFrmNmPvinc::ZNivel1Click},
      {"dblcArbolClick", &TFrmNmPvinc::dblcArbolClick},
      {"TreeView1DblClick", &TFrmNmPvinc::TreeView1DblClick},
      {"TbSNivelesEnter", &TFrmNmPvinc::TbSNivelesEnter},
      {"DBEdit6Exit", &TFrmNmPvinc::DBEdit6Exit},
  };
  // The search goes from the form's own table to the listing's handlers and last to the base form,
  // so a name found here hides the same name in the base, as with FormCreate and cmbEmpresaChange.
  std::any method = table.Find(this, handlerName);
  if (!method.has_value()) method = FindListadoMethod(handlerName);
  return method.has_value() ? method : gnnorma::TfrmFormaMaestro::FindMethod(handlerName);
}

// Everything the event handlers rely on is prepared before the base FormCreate is called; what
// depends on the base's work comes after it.
void TFrmNmPvinc::FormCreate(rtl::TObject* Sender) {
  using namespace gnnorma;
  dtsFrm->SetDataSet(DtmNmContr->QryNmContr);
  DBQbe1->SetDataset(DtmNmContr->QryNmContr);

  // These are globals of the framework, not members. getNombProg returns gStNombProg, which the
  // listing prints as its program name, so the last form to set it decides the value.
  gStNombProg = "ZNmPvinc";
  gStCampoLlave = "cod_empl";
  gByParametro = 3;

  PageControl1->SetActivePage(TbSInformacion);

  // The lists must exist before the first company or state change: LlenarArboles and
  // dtsFrmStateChange dereference ListaNivNodos and listaRmtAnive without testing them.
  LstItemsProto = std::make_unique<rtl::TStringList>();
  LstCodigoProt = std::make_unique<rtl::TStringList>();
  LstItemsCosto = std::make_unique<rtl::TStringList>();
  LstCodigoCost = std::make_unique<rtl::TStringList>();
  LstItemsCargo = std::make_unique<rtl::TStringList>();
  LstCodigoCarg = std::make_unique<rtl::TStringList>();
  ListaCodEmple = std::make_unique<rtl::TStringList>();
  ListaCodArbol = std::make_unique<rtl::TStringList>();
  ListaCodNivel = std::make_unique<rtl::TStringList>();
  ListaCodDetaN = std::make_unique<rtl::TStringList>();
  ListaNivNodos = std::make_unique<std::vector<ui::TTreeNode*>>();
  listaRmtAnive = std::make_unique<rtl::TStringList>();

  // The form is passed as owner and frees both image lists with itself, so unlike the unique_ptr
  // members above they must not be deleted by hand.
  ListaImagenes = new ui::TImageList(this);
  ListaImgArbol = new ui::TImageList(this);
  ImagenArboles = std::make_unique<ui::TBitmap>();

  // The bitmaps belong to the product, not to the module: a missing one leaves its list empty.
  ListaImagenes->ResourceLoad("Hojas", kOliva);
  ListaImgArbol->ResourceLoad("Arbol", kOliva);

  // Without the "Arbol" bitmap there is no tree image to append, and the tree's root shows none.
  if (ListaImgArbol->Count() > 0) {
    // The tree view takes a single image list, so the tree's picture is copied behind the leaf
    // images and its index kept. With four leaf images loaded, for example, the tree image gets
    // index 4.
    ListaImgArbol->GetBitmap(0, *ImagenArboles);
    gIndiceImagen = ListaImagenes->AddMasked(*ImagenArboles, kOliva);
  } else {
    gIndiceImagen = -1;
  }

  TreeView1->SetImages(ListaImagenes);
  // While this flag is true, dtsFrmDataChange neither takes the snapshot nor moves the tree, so it
  // has to be false for normal work on the form.
  gBoIndReporte = false;

  TfrmFormaMaestro::FormCreate(Sender);

  // The user code is read from the framework global here, after the base FormCreate has run, and
  // not earlier with the other settings.
  ZNotas1->SetCodigoUsuario(gStCodiUsua);
  PageControl1->SetActivePageIndex(0);
  PageControl2->SetActivePageIndex(0);
  dblcArbol->SetListSource(DtmArboles->DtsArboles);
}

// The order matters: the base handles the change first, the tree module gets the connection, the
// datasets reopen, and then ConFijo and LlenarArboles work on what was opened.
void TFrmNmPvinc::cmbEmpresaChange(rtl::TObject* Sender) {
  TfrmFormaMaestro::cmbEmpresaChange(Sender);
  DtmArboles->AsignarConexion(DCOMCnction);
  // The search lists hold the previous company's codes. Lowering the flags makes
  // SeleccionarDeLista fill each one again at its next use.
  gBoListaCargo = false;
  gBoListaCentro = false;
  gBoListaGrupo = false;

  try {
    TDtmNmContr& dm = *DtmNmContr;
    dm.QryBusEmpl->Close();
    dm.QryBusEmpl->ParamByName("P_COD_EMPR")->SetAsSmallInt(Empresa());
    dm.QryBusEmpl->Open();

    // The on-demand lookups reopen for the new company when they are next needed.
    for (db::SClientDataSet* lookup : {dm.QryNmMDeja, dm.QryBusNomi, dm.QryBusCarg, dm.QryEStCarg, dm.QryCenCost,
                                       dm.QryNmCentp, dm.QryBusGrup})
      CerrarSiAbierto(lookup);

    // The detail is closed before its parameters are touched and reopened below in both cases.
    // With the contracts open, its parameters are left as they stand.
    CerrarSiAbierto(dm.QryNmDecon1);
    if (!dm.QryNmContr->Active()) {
      // No contract is current (the change closed the list): the detail shows none, so no row of
      // the previous company's contract stays there to be edited.
      dm.QryNmDecon1->ParamByName("COD_EMPR")->SetAsSmallInt(Empresa());
      dm.QryNmDecon1->ParamByName("COD_EMPL")->Clear();
      dm.QryNmDecon1->ParamByName("NRO_CONT")->Clear();
    }
    // With COD_EMPL and NRO_CONT null, an equality test on them matches no row, so the detail is
    // open but empty.
    dm.QryNmDecon1->Open();

    // QryNmParco has to be in this group: ConFijo reads the company's concept codes from it a few
    // steps later.
    for (db::SClientDataSet* dataset : {dm.QryNmVaria, dm.QryNmHSuel, dm.QryBiHvint, dm.QryNmDisrf, dm.QryNmTurno,
                                        dm.QryNmGrtur, dm.QryNmParco})
      AbrirPorEmpresa(dataset);

    for (db::SClientDataSet* dataset :
         {DtmArboles->QryArboles, DtmArboles->QryGnANive, DtmArboles->QryNiveles, DtmArboles->QryDetNiveles})
      AbrirDatosArbol(dataset);
  } catch (const rtl::Exception& e) {
    // A failure anywhere in the block ends the company change here, with the original message kept
    // after the general one. The concepts, the tree and the label permissions are then not
    // refreshed, and datasets opened before the failure stay open.
    throw rtl::Exception("Problemas Abriendo Consultas En Base de Datos!!.\r" + e.Message());
  }

  ConFijo();
  LlenarArboles();

  // One more component at every change; the form frees them all with itself.
  TmzPermisosLabels::Init(this)
      ->setLabel(Label44, "ZNmTurno", "", "")
      ->setLabel(Label45, "ZNmGrtur", "", "")
      ->setLabel(Label21, "ZGnCCost", "", "")
      ->setLabel(Label19, "ZNmCentp", "", "")
      ->setLabel(Label22, "ZNmTnomi", "", "")
      ->setLabel(Label23, "ZNmGprot", "", "")
      ->setLabel(Label32, "ZNmEscar", "", "")
      ->setLabel(Label5, "ZBiArbol", "", "")
      ->setLabel(Label26, "ZNmMdeja", "", "")
      ->setLabel(Label29, "ZNmcuent", "", "")
      ->setLabel(Label69, "ZNmHsuel", "", "")
      ->setLabel(Label18, "ZBiCargo", "", "")
      ->setLabel(Label1, "ZBiEmple", "", "")
      ->AsignarPermisos(this, ZInfoAyudaContratos);
}

void TFrmNmPvinc::AbrirPorEmpresa(db::SClientDataSet* dataset) {
  dataset->Close();
  // The company is set by position, so a query opened through this method must have it as its
  // first parameter.
  dataset->Params()[0]->SetAsSmallInt(Empresa());
  try {
    dataset->Open();
  } catch (const rtl::Exception&) {
    // Some providers take the company only as an integer.
    dataset->Params()[0]->SetAsInteger(Empresa());
    // A second failure is not caught here and goes to the caller. As the first error is dropped,
    // the message the user sees is the one from the integer attempt.
    dataset->Open();
  }
}

// Both parameters go by position: the text "BI" first, the company second. Unlike AbrirPorEmpresa
// there is no second attempt with an integer.
void TFrmNmPvinc::AbrirDatosArbol(db::SClientDataSet* dataset) {
  dataset->Close();
  dataset->Params()[0]->SetAsString("BI");
  dataset->Params()[1]->SetAsSmallInt(Empresa());
  dataset->Open();
}

// Shows a concept's tab when two conditions hold: the user may see it and the company has
// configured it. ActivarConceptos decides the first, and the loop afterwards can hide a tab but
// does not show one.
void TFrmNmPvinc::ConFijo() {
  TDtmNmContr& dm = *DtmNmContr;
  AbrirPorEmpresa(dm.QryNomConc);
  // The marks start true at each company change and the loop lowers those without a concept, so
  // nothing remains from the previous company. With a null cod_con2, gBoConFijo2 ends false and
  // its tab hidden even if PER_VIE2 is "S".
  gBoConFijo1 = gBoConFijo2 = gBoConFijo3 = true;
  ActivarConceptos();

  struct TConcepto {
    const char* codigo;
    const char* campo;
    // A reference to the form's own mark, so lowering it in the loop changes the member that
    // ActualizarSueldosDeCargo tests later.
    bool& marca;
    ui::TTabSheet* tab;
    ui::TLabel* concepto;
    ui::TLabel* fecha;
    ui::TLabel* anterior;
  };
  const TConcepto conceptos[] = {
      {"cod_con1", "con_fij1", gBoConFijo1, TbSFijo1, Label34, Label35, Label36},
      {"cod_con2", "con_fij2", gBoConFijo2, TbsFijo2, Label37, Label38, Label39},
      {"cod_con3", "con_fij3", gBoConFijo3, TbSFijo3, Label40, Label41, Label42},
  };
  for (const TConcepto& c : conceptos) {
    // A company without a configuration row, or a null code, configures no concept.
    const rtl::Variant codigo =
        dm.QryNmParco->IsEmpty() ? rtl::Variant::Null() : dm.QryNmParco->FieldByName(c.codigo)->Value();
    // Locate both checks that the code exists and moves to its row; the abbreviation read next
    // comes from that row. The null test comes first so that no search is made for an empty code.
    if (!codigo.IsEmptyOrNull() && dm.QryNomConc->Locate("cod_conc", codigo)) {
      const std::string abreviatura = dm.QryNomConc->FieldByName("abr_conc")->AsString();
      c.concepto->SetCaption(abreviatura);
      c.fecha->SetCaption("Fecha " + abreviatura);
      c.anterior->SetCaption(abreviatura + " Anterior");
      c.tab->SetCaption(abreviatura);
      // The contract field takes the same name, so grid headings and messages that use the display
      // label agree with the tab.
      dm.QryNmContr->FieldByName(c.campo)->SetDisplayLabel(abreviatura);
    } else {
      c.marca = false;
      c.tab->SetTabVisible(false);
    }
  }
  // The concepts serve for the names alone and are opened again by the next call, so the dataset
  // is not kept open between companies.
  dm.QryNomConc->Close();
}

// Reads the user's row of rights and gives each tab two of them: one to see it and one to change
// it. A user without a row loses the whole group of tabs.
void TFrmNmPvinc::ActivarConceptos() {
  db::SClientDataSet* derechos = DtmNmContr->QryNmPectr;
  gnnorma::DtmGnLibre->ReConsultar(derechos, {rtl::Variant(rtl::Trim(CodiUsua()))});
  if (derechos->IsEmpty()) {
    PgCConceptos->SetVisible(false);
    return;
  }
  PgCConceptos->SetVisible(true);
  struct TDerecho {
    ui::TTabSheet* tab;
    const char* ver;
    const char* modificar;
  };
  const TDerecho derechosPorTab[] = {
      {TabSheet7, "PER_VIES", "PER_MODS"},
      {TbSFijo1, "PER_VIE1", "PER_MOD1"},
      {TbsFijo2, "PER_VIE2", "PER_MOD2"},
      {TbSFijo3, "PER_VIE3", "PER_MOD3"},
  };
  for (const TDerecho& d : derechosPorTab) {
    // Anything other than "S" counts as no right, so an empty or unknown value hides the tab.
    if (derechos->FieldByName(d.ver)->AsString() == "S") {
      d.tab->SetTabVisible(true);
      // Each visible tab is made active in turn, so the last permitted one is on top when the loop
      // ends.
      PgCConceptos->SetActivePage(d.tab);
      // Enabling follows the second right. With PER_VIE1 "S" and PER_MOD1 "N", the first concept's
      // amounts can be read while their controls stay disabled.
      HabilitarControles(d.tab, derechos->FieldByName(d.modificar)->AsString() == "S");
    } else {
      d.tab->SetTabVisible(false);
    }
  }
}

// Sets one state for the controls of the visible tabs and finishes on page index 0, whichever tab
// was active before. Hidden tabs are skipped, so their controls keep the state they had.
void TFrmNmPvinc::HabilitarConceptos(bool pBoActividad) {
  for (int i = 0; i < PgCConceptos->PageCount(); ++i) {
    ui::TTabSheet* tab = PgCConceptos->Pages(i);
    if (!tab->TabVisible()) continue;
    PgCConceptos->SetActivePage(tab);
    HabilitarControles(tab, pBoActividad);
  }
  PgCConceptos->SetActivePageIndex(0);
}

void TFrmNmPvinc::LlenarArboles() {
  // The company change closes the contracts of the previous company before this runs, so the
  // previous company's tree goes whether or not the contracts are open.
  if (!DtmArboles->QryGnANive->Active()) return;
  // Puts the tree catalogue back on its first row for the new company.
  DtmArboles->QryArboles->First();
  TreeView1->Items().Clear();
  // This list holds raw pointers to nodes that Items().Clear() has just destroyed, so the two must
  // be emptied together. listaRmtAnive is cleared along with them, as it is in dtsFrmStateChange.
  ListaNivNodos->clear();
  listaRmtAnive->Clear();
}

// Gate for the combo handlers: false means nothing is selected and the caller must not write; true
// means the record accepts writes. A contract that was only being browsed enters edit through this
// call.
bool TFrmNmPvinc::EditarContrato(const ui::TComboBox* selector) {
  if (selector->ItemIndex() < 0) return false;
  db::SClientDataSet* contratos = DtmNmContr->QryNmContr;
  // A closed dataset refuses the edit with its own error, and nothing is written.
  if (contratos->State() != db::dsEdit && contratos->State() != db::dsInsert) contratos->Edit();
  return true;
}

void TFrmNmPvinc::CmbBoxCodPensChange(rtl::TObject* /*Sender*/) {
  if (!EditarContrato(CmbBoxCodPens)) return;
  // Codes start at 1 while positions start at 0, so the first item stores 1 and the third stores
  // 3.
  CampoContrato("cod_pens")->SetAsInteger(CmbBoxCodPens->ItemIndex() + 1);
}

void TFrmNmPvinc::CmbBoxPenTipoChange(rtl::TObject* /*Sender*/) {
  if (!EditarContrato(CmbBoxPenTipo)) return;
  // The position is translated and not stored as it is: item 16 goes in as 120.
  CampoContrato("pen_tipo")->SetAsInteger(CodigoTipoPension(CmbBoxPenTipo->ItemIndex()));
}

void TFrmNmPvinc::CmbBoxCsrPampChange(rtl::TObject* /*Sender*/) {
  if (!EditarContrato(CmbBoxCsrPamp)) return;
  AsignarCausalSuspension();
}

void TFrmNmPvinc::CmbModPensChange(rtl::TObject* /*Sender*/) {
  if (!EditarContrato(CmbModPens)) return;
  // Here the position itself is the code, with the first item stored as 0; adding 1 as cod_pens
  // does would shift the stored values.
  CampoContrato("MOD_PENS")->SetAsInteger(CmbModPens->ItemIndex());
}

void TFrmNmPvinc::AsignarCausalSuspension() {
  const int posicion = CmbBoxCsrPamp->ItemIndex();
  // Positions 0 to 12 are stored unchanged; one outside that range leaves the field with its
  // previous value.
  if (posicion >= 0 && posicion <= 12) CampoContrato("csr_pamp")->SetAsInteger(posicion);
}

// An empty text counts as 0 and is accepted, and both ends of the range are valid: 100 passes,
// while 100.5 empties the edit and raises. The exception comes after the edit is emptied, so the
// rejected figure is gone when the message shows.
void TFrmNmPvinc::DBEditPORRUAFExit(rtl::TObject* /*Sender*/) {
  const std::string texto = DBEditPORRUAF->Text();
  // The runtime's conversion error names the text and leaves it in the edit.
  const double porcentaje = texto.empty() ? 0.0 : rtl::StrToFloat(texto);
  if (porcentaje < 0 || porcentaje > 100) {
    DBEditPORRUAF->SetText("");
    throw rtl::Exception("El Porcentaje de Invalidez no es un Valor Correcto");
  }
}

// Central reaction to the contract's data. A null Field stands for a change of the whole record,
// such as a move to another row; otherwise it names the one field that changed. Writes made here
// to other fields come back through this same handler, so a field written as a consequence must
// not lead back to the one that started it.
void TFrmNmPvinc::dtsFrmDataChange(rtl::TObject* Sender, db::TField* Field) {
  TfrmFormaMaestro::dtsFrmDataChange(Sender, Field);
  TDtmNmContr& dm = *DtmNmContr;
  // The event also fires while a company change has datasets closed; reading contract fields or
  // placing the tree would fail then.
  if (!DtmArboles->QryGnANive->Active() || !dm.QryNmContr->Active()) return;
  const bool editando = dtsFrm->State() == db::dsEdit || dtsFrm->State() == db::dsInsert;

  if (!Field) CaptionsYTurnos();
  if (Field && Es(Field, "ind_acti")) dm.gBoHojaVida = true;
  if (Field && Es(Field, "sue_basi")) {
    // The previous salary comes from the snapshot, not from the field, which already holds the new
    // value. With a snapshot of 1000, typing 1200 and then 1300 leaves sue_ante at 1000 both
    // times, because the snapshot does not move between them.
    Asignar(CampoContrato("sue_ante"), gVrSueldo);
    dm.gBoHojaVida = true;
    dm.gBoCambioSueldo = true;
  }
  struct TConcepto {
    const char* monto;
    const char* anterior;
    // A reference to the snapshot member; the table is rebuilt at each event, so it sees the
    // current values.
    const rtl::Variant& foto;
  };
  for (const TConcepto& c : {TConcepto{"con_fij1", "ant_fij1", gVrConcepto1},
                             TConcepto{"con_fij2", "ant_fij2", gVrConcepto2},
                             TConcepto{"con_fij3", "ant_fij3", gVrConcepto3}}) {
    if (Field && Es(Field, c.monto)) {
      Asignar(CampoContrato(c.anterior), c.foto);
      dm.gBoCambioSueldo = true;
    }
  }
  if (Field) {
    for (const char* nombre : {"tip_cont", "tip_remu", "tip_sala", "fec_ingr", "fec_cont", "fec_venc", "cod_ccos",
                               "cod_carg", "cod_esca", "cod_cenp"}) {
      // A field has one name, so the loop stops at its first match. fec_deja is not in the list,
      // so clearing it does not start this block again.
      if (!Es(Field, nombre)) continue;
      dm.gBoHojaVida = true;
      CampoContrato("fec_deja")->Clear();
      break;
    }
  }
  if (Field && Es(Field, "ind_acti") && editando) {
    const std::string actividad = Field->AsString();
    // These four values go on to CambioActividad, which empties the leaving data. Any other value,
    // such as "I" or "R", keeps it, and DBGFrmColExit opens those columns for the same two.
    if (actividad == "A" || actividad == "J" || actividad == "B" || actividad == "P")
      CambioActividad(dtsFrm->State() == db::dsEdit);
  }
  if (Field && Es(Field, "fec_ingr") && editando) CopiarFechaIngreso();
  // The snapshot is taken on arriving at a record or when its level changes, not on other field
  // changes: refreshing it on every event would replace the old salary with the new one before it
  // could be stored as previous.
  if ((!Field || Es(Field, "rmt_nive")) && !gBoIndReporte) {
    TomarFoto();
    UbicarEnArbol();
  }
  // Comes last, once the block above has marked the change of position and cleared fec_deja. The
  // question it raises is asked in edit or insert alone.
  if (Field && Es(Field, "cod_carg") && editando) ActualizarSueldosDeCargo();
}

void TFrmNmPvinc::CaptionsYTurnos() {
  // The fourth item stands for a pension's beneficiary, whose two dates mean other things.
  if (DBRG3->ItemIndex() == 3) {
    Label24->SetCaption("Fecha Pensión");
    Label25->SetCaption("Fecha Mesada Ad");
  } else {
    Label24->SetCaption("Fecha Cesantias");
    Label25->SetCaption("Fecha Vacaciones");
  }
  // Both pairs of controls are switched off first, then at most one comes back. "S" with "N" opens
  // the shift, "S" with "S" the rotation group; any other combination, an empty rot_turn included,
  // leaves both off.
  DesActivarControlesTurnos();
  DesActivarControlesRotacion();
  const std::string turnos = CampoContrato("man_turn")->AsString();
  const std::string rotacion = CampoContrato("rot_turn")->AsString();
  if (turnos == "S" && rotacion == "N") ActivarControlesTurnos();
  if (turnos == "S" && rotacion == "S") ActivarControlesRotacion();
}

// Keeps the record's amounts in the form and its dates in the data module, as variants, so that a
// null stays null until Asignar copies it back. Call it before the record is modified, or the new
// values pass for the old ones.
void TFrmNmPvinc::TomarFoto() {
  TDtmNmContr& dm = *DtmNmContr;
  gVrSueldo = CampoContrato("sue_basi")->Value();
  gVrConcepto1 = CampoContrato("con_fij1")->Value();
  gVrConcepto2 = CampoContrato("con_fij2")->Value();
  gVrConcepto3 = CampoContrato("con_fij3")->Value();
  dm.gDtFechaSueldo = CampoContrato("fec_suel")->Value();
  dm.gFechaConcepto1 = CampoContrato("fec_fij1")->Value();
  dm.gFechaConcepto2 = CampoContrato("fec_fij2")->Value();
  dm.gFechaConcepto3 = CampoContrato("fec_fij3")->Value();
}

void TFrmNmPvinc::CambioActividad(bool enEdicion) {
  // The question is asked only for an existing contract. On an insert the test stops at enEdicion,
  // so no dialog appears and fec_deja keeps its value; the other two fields are cleared in both
  // cases.
  if (enEdicion && ui::MessageDlg("Desea Cambiar la Fecha Actual de Transacción?", ui::mtConfirmation,
                                  ui::mbYesNo) == ui::mrYes)
    CampoContrato("fec_deja")->Clear();
  CampoContrato("res_deja")->Clear();
  CampoContrato("cod_mdej")->Clear();
}

void TFrmNmPvinc::CopiarFechaIngreso() {
  TDtmNmContr& dm = *DtmNmContr;
  // An emptied start date empties what follows it rather than dating it at the zero of the calendar.
  const rtl::Variant inicio = CampoContrato("fec_ingr")->Value();
  for (const char* fecha : {"fec_cesa", "fec_vaca", "fec_anti"}) Asignar(CampoContrato(fecha), inicio);
  // The data module's four reference dates move with the start date whether or not the concept
  // tabs are visible; further down the tabs decide just which contract fields are written.
  dm.gDtFechaSueldo = inicio;
  dm.gFechaConcepto1 = inicio;
  dm.gFechaConcepto2 = inicio;
  dm.gFechaConcepto3 = inicio;
  // After the mark, so that the salary-date rule accepts a start date that moved earlier.
  Asignar(CampoContrato("fec_suel"), inicio);
  if (TbSFijo1->TabVisible()) Asignar(CampoContrato("fec_fij1"), inicio);
  if (TbsFijo2->TabVisible()) Asignar(CampoContrato("fec_fij2"), inicio);
  if (TbSFijo3->TabVisible()) Asignar(CampoContrato("fec_fij3"), inicio);
}

// Offers to replace the contract's amounts with those of its position. For each amount the old
// value and date are saved, the new amount is written, and the saved date is put back; any answer
// other than OK leaves amounts and dates alone.
void TFrmNmPvinc::ActualizarSueldosDeCargo() {
  TDtmNmContr& dm = *DtmNmContr;
  dm.gBoCambioSueldo = false;
  if (ui::MessageDlg("Desea Actualizar Sueldos a Partir de Cargos ?", ui::mtConfirmation,
                     ui::TMsgDlgButtons{ui::mbOK, ui::mbIgnore}) != ui::mrOk)
    return;
  db::TField* sueldo = CampoContrato("sue_basi");
  // The snapshot has to be renewed before sue_basi is written, because the nested dtsFrmDataChange
  // copies gVrSueldo into sue_ante. If the contract has 1000 and the position 1500, sue_ante ends
  // at 1000 and sue_basi at 1500; an older snapshot would overwrite the 1000.
  gVrSueldo = sueldo->Value();
  dm.gDtFechaSueldo = CampoContrato("fec_suel")->Value();
  CampoContrato("sue_ante")->SetAsFloat(sueldo->AsFloat());
  // The salary rule may refuse the position's salary; what was written before stays.
  sueldo->SetAsFloat(dm.QryBusCarg->FieldByName("sue_basi")->AsFloat());
  Asignar(CampoContrato("fec_suel"), dm.gDtFechaSueldo);

  struct TConcepto {
    bool configurado;
    rtl::Variant& foto;
    rtl::Variant& fecha;
    const char* monto;
    const char* campoFecha;
    const char* anterior;
    // The column of the position query that supplies the amount; the pairing with the contract's
    // concept is fixed by this table.
    const char* delCargo;
  };
  const TConcepto conceptos[] = {
      {gBoConFijo1, gVrConcepto1, dm.gFechaConcepto1, "con_fij1", "fec_fij1", "ant_fij1", "gas_repr"},
      {gBoConFijo2, gVrConcepto2, dm.gFechaConcepto2, "con_fij2", "fec_fij2", "ant_fij2", "pri_tecn"},
      {gBoConFijo3, gVrConcepto3, dm.gFechaConcepto3, "con_fij3", "fec_fij3", "ant_fij3", "pri_anti"},
  };
  for (const TConcepto& c : conceptos) {
    // The marks come from ConFijo: a concept the company has not configured keeps its amount, date
    // and previous amount.
    if (!c.configurado) continue;
    db::TField* monto = CampoContrato(c.monto);
    // The snapshot first: the nested reaction to the amount stores it as the previous amount.
    c.foto = monto->Value();
    c.fecha = CampoContrato(c.campoFecha)->Value();
    CampoContrato(c.anterior)->SetAsFloat(monto->AsFloat());
    monto->SetAsFloat(dm.QryBusCarg->FieldByName(c.delCargo)->AsFloat());
    Asignar(CampoContrato(c.campoFecha), c.fecha);
  }
  dm.gBoCambioSueldo = true;
}

bool TFrmNmPvinc::Editando() const {
  return dtsFrm->State() == db::dsEdit || dtsFrm->State() == db::dsInsert;
}

// Returns the column's current place in the grid, looked up afresh at every call so that the order
// of columns may change. It uses the global form, and the comparison is exact, so the name must be
// written as the column has it.
int16_t PosicionColumna(const std::string& nombre) {
  ui::TDBGridColumns& columnas = FrmNmPvinc->DBGFrm->Columns();
  // Items raises past the last column, so an unknown name never loops.
  for (int16_t i = 0;; ++i)
    if (columnas.Items(i)->FieldName() == nombre) return i;
}

// Changes colours alone; whether the key columns accept typing is decided by Habilitar and
// DesHabilitar, which dtsFrmStateChange calls next to this.
void TFrmNmPvinc::DBGfrmColumnshab() {
  for (const char* nombre : {"nro_cont", "cod_empl", "DtfNomEmpl", "DtfApeEmpl", "DtfCodInte"}) {
    posi = PosicionColumna(nombre);
    DBGFrm->Columns().Items(posi)->SetColor(ui::clInfoBk);
  }
  for (ui::TDBEdit* edit : {DBEnro_cont, DBEcod_empl, DBEDtfNomEmpl, DBEDtfApeEmpl, DBEDtfCodInte})
    edit->SetColor(ui::clWindow);
}

// Greys the employee and contract number in grid and edits to show that an existing contract's key
// is fixed during an edit.
void TFrmNmPvinc::DBGfrmColumnsDes() {
  for (const char* nombre : {"nro_cont", "cod_empl", "DtfNomEmpl", "DtfApeEmpl", "DtfCodInte"}) {
    posi = PosicionColumna(nombre);
    DBGFrm->Columns().Items(posi)->SetColor(ui::clSilver);
  }
  for (ui::TDBEdit* edit : {DBEnro_cont, DBEcod_empl, DBEDtfNomEmpl, DBEDtfApeEmpl, DBEDtfCodInte})
    edit->SetColor(ui::clSilver);
}

// Opens the key for typing, which happens in the insert state alone. The column DtfApeEmpl is
// coloured with the others but its read-only state is not touched here.
void TFrmNmPvinc::Habilitar() {
  DBEcod_empl->SetEnabled(true);
  DBEnro_cont->SetEnabled(true);
  for (const char* nombre : {"nro_cont", "DtfNomEmpl", "DtfCodInte", "cod_empl"}) {
    posi = PosicionColumna(nombre);
    DBGFrm->Columns().Items(posi)->SetReadOnly(false);
  }
}

// The reverse of Habilitar over the same two edits and four columns; the two lists must be kept
// equal or a column would stay open after an insert.
void TFrmNmPvinc::DesHabilitar() {
  DBEcod_empl->SetEnabled(false);
  DBEnro_cont->SetEnabled(false);
  for (const char* nombre : {"DtfNomEmpl", "cod_empl", "nro_cont", "DtfCodInte"}) {
    posi = PosicionColumna(nombre);
    DBGFrm->Columns().Items(posi)->SetReadOnly(true);
  }
}

// Habcol and Descol change colour and read-only state together, so a column's look tells whether
// it can be typed in.
void TFrmNmPvinc::Habcol(const std::string& NomField) {
  posi = PosicionColumna(NomField);
  ui::TColumn* columna = DBGFrm->Columns().Items(posi);
  columna->SetColor(ui::clInfoBk);
  columna->SetReadOnly(false);
}

void TFrmNmPvinc::Descol(const std::string& NomField) {
  posi = PosicionColumna(NomField);
  ui::TColumn* columna = DBGFrm->Columns().Items(posi);
  columna->SetColor(ui::clSilver);
  columna->SetReadOnly(true);
}

void TFrmNmPvinc::Clscol(const std::string& NomField) {
  // The position is not used afterwards, but the search still raises if the grid has no such
  // column, even when nothing is being edited.
  posi = PosicionColumna(NomField);
  // Outside edit and insert the field is left alone, since a dataset that is just being browsed
  // refuses writes.
  if (Editando()) CampoContrato(NomField.c_str())->Clear();
}

void TFrmNmPvinc::dtsFrmStateChange(rtl::TObject* /*Sender*/) {
  switch (dtsFrm->State()) {
    case db::dsInsert:
      DBGfrmColumnshab();
      Habilitar();
      // A new contract starts without a tree. The node list is emptied in the same step because it
      // points into the items just destroyed.
      TreeView1->Items().Clear();
      ListaNivNodos->clear();
      listaRmtAnive->Clear();
      DtmNmContr->gBoHojaVida = false;
      break;
    case db::dsEdit:
      DBGfrmColumnsDes();
      DesHabilitar();
      // Each edit or insert starts with the mark down; dtsFrmDataChange raises it when one of the
      // fields it watches changes.
      DtmNmContr->gBoHojaVida = false;
      break;
    case db::dsInactive:
    case db::dsBrowse:
      // Browsing shows the normal colours but keeps the key locked, so colour alone does not mean
      // editable for these columns.
      DBGfrmColumnshab();
      DesHabilitar();
      break;
    default:
      break;
  }
}

// Applies the rules between columns when the cursor leaves a cell: the value just left decides
// which related columns open, close or are emptied. It does nothing while browsing.
void TFrmNmPvinc::DBGFrmColExit(rtl::TObject* /*Sender*/) {
  if (!Editando()) return;
  db::TField* campo = DBGFrm->SelectedField();
  if (!campo) return;
  const std::string nombre = campo->FieldName();
  // Besides reading the contract field, this finds its column, so it sets posi and raises when the
  // grid lacks the column.
  auto valor = [this](const char* columna) {
    posi = PosicionColumna(columna);
    return CampoContrato(columna)->AsString();
  };
  if (nombre == "ind_acti") {
    const std::string actividad = valor("ind_acti");
    // With "I" or "R" the contract is ending and the leaving columns open. Any other value locks
    // them and clears the date, the resolution and the reason code, so an active contract does not
    // keep leaving data.
    if (actividad == "I" || actividad == "R") {
      for (const char* c : {"res_deja", "fec_deja", "cod_mdej", "DtfMotDeja"}) Habcol(c);
    } else {
      for (const char* c : {"DtfMotDeja", "res_deja", "fec_deja", "cod_mdej"}) Descol(c);
      for (const char* c : {"res_deja", "fec_deja", "cod_mdej"}) Clscol(c);
    }
  } else if (nombre == "man_turn") {
    if (valor("man_turn") == "S") {
      Habcol("rot_turn");
    } else {
      // Without shifts neither a shift nor a group applies: the columns close, both codes are
      // emptied, and rot_turn is set to "N" instead of null, the value CaptionsYTurnos compares
      // with.
      for (const char* c : {"rot_turn", "cod_turn", "cod_gtur"}) Descol(c);
      Clscol("cod_gtur");
      Clscol("cod_turn");
      CampoContrato("rot_turn")->SetAsString("N");
    }
  } else if (nombre == "rot_turn") {
    const std::string rotacion = valor("rot_turn");
    // Both codes are cleared whichever way the answer goes, as a contract has either a shift or a
    // rotation group. With "S" cod_gtur opens and cod_turn closes; otherwise the reverse.
    Clscol("cod_gtur");
    Clscol("cod_turn");
    if (rotacion == "S") {
      Habcol("cod_gtur");
      Descol("cod_turn");
    } else {
      Habcol("cod_turn");
      Descol("cod_gtur");
    }
  } else if (nombre == "cod_empl") {
    // An empty name is the sign that the lookup found no employee. A code of zero or none passes,
    // so the cell can be left before it is filled.
    if (DBEDtfNomEmpl->Text().empty() && CampoContrato("cod_empl")->AsFloat() > 0)
      throw rtl::Exception("No Existe Empleado asociado a esta Identificación!!!");
  }
}

void TFrmNmPvinc::DBGFrmEditButtonClick(rtl::TObject* /*Sender*/) {
  db::TField* campo = DBGFrm->SelectedField();
  if (!campo) return;
  // Pairs each date column with the picker that serves it on the tabs. The pickers' numbers do not
  // follow the columns, so a new date column needs its own entry; a column without one ignores its
  // button.
  const std::pair<const char*, ctl::TZqFecha*> selectores[] = {
      {"fec_ingr", ZqFecha2}, {"fec_venc", ZqFecha1},  {"fec_cont", ZqFecha3},  {"fec_nomb", ZqFecha6},
      {"fec_pose", ZqFecha5}, {"fec_deja", ZqFecha4},  {"fec_suel", ZqFecha10}, {"fec_vaca", ZqFecha8},
      {"fec_cesa", ZqFecha7}, {"fec_anti", ZqFecha9},  {"fec_fij1", ZqFecha11}, {"fec_fij2", ZqFecha12},
      {"fec_fij3", ZqFecha13}};
  for (const auto& [nombre, selector] : selectores) {
    if (campo->FieldName() != nombre) continue;
    selector->Click();
    return;
  }
}

// The tab's counterpart of the man_turn rule in DBGFrmColExit. Unticking empties the shift data if
// the record is being edited, and disables the controls in either case.
void TFrmNmPvinc::DBCB2Click(rtl::TObject* /*Sender*/) {
  if (DBCB2->State() == ui::cbChecked) {
    DBCB3->SetEnabled(true);
    ActivarControlesTurnos();
    return;
  }
  if (Editando()) {
    CampoContrato("rot_turn")->SetAsString("N");
    CampoContrato("cod_turn")->Clear();
    CampoContrato("cod_gtur")->Clear();
  }
  DBCB3->SetEnabled(false);
  DesActivarControlesTurnos();
  DesActivarControlesRotacion();
}

void TFrmNmPvinc::DBCB3Click(rtl::TObject* /*Sender*/) {
  // While browsing, the box changes because the record does; CaptionsYTurnos sets the controls
  // then, and clearing codes here would be a write outside an edit.
  if (!Editando()) return;
  // Both codes go before the controls switch, so a shift cannot survive beside a rotation group
  // after the mode changes.
  CampoContrato("cod_turn")->Clear();
  CampoContrato("cod_gtur")->Clear();
  if (DBCB3->State() == ui::cbChecked) {
    ActivarControlesRotacion();
    DesActivarControlesTurnos();
  } else {
    DesActivarControlesRotacion();
    ActivarControlesTurnos();
  }
}

void TFrmNmPvinc::DBRG3Click(rtl::TObject* /*Sender*/) {
  const int item = DBRG3->ItemIndex();
  if (item != 0 && item != 3) {
    DBEres_deja->SetEnabled(true);
    DBEcod_mdej->SetEnabled(true);
    for (ui::TDBEdit* edit : {DBEfec_deja, DBEres_deja, DBEcod_mdej}) edit->SetColor(ui::clWindow);
  }
  // The same captions as in CaptionsYTurnos, which acts when the record changes; this one follows
  // the click at once. A change to the texts or to item 3 must be made in both.
  if (item == 3) {
    Label24->SetCaption("Fecha Pensión");
    Label25->SetCaption("Fecha Mesada Ad");
  } else {
    Label24->SetCaption("Fecha Cesantias");
    Label25->SetCaption("Fecha Vacaciones");
  }
}

// Warns and moves the focus to the activity group but raises nothing, so the caller carries on. An
// index of 0 or more counts as chosen.
void TFrmNmPvinc::VerActi() {
  if (DBRG3->ItemIndex() >= 0) return;
  ui::MessageDlg("Indicador de Actividad no ha sido Seleccionado!!!", ui::mtError, ui::TMsgDlgButtons{ui::mbOK});
  DBRG3->SetFocus();
}

void TFrmNmPvinc::GB3Enter(rtl::TObject* /*Sender*/) { VerActi(); }

void TFrmNmPvinc::DBEdit2Exit(rtl::TObject* /*Sender*/) {
  if (!Editando()) return;
  // An empty contract date empties the five dates rather than dating them at the calendar's zero.
  for (const char* fecha : {"fec_pose", "fec_nomb", "fec_vaca", "fec_cesa", "fec_anti"})
    Asignar(CampoContrato(fecha), CampoContrato("fec_cont")->Value());
}

void TFrmNmPvinc::ActivarControlesTurnos() {
  DBLkCB7->SetColor(ui::clWindow);
  DBLkCB7->SetEnabled(true);
  DBEcod_turn->SetColor(ui::clWindow);
  DBEcod_turn->SetEnabled(true);
  // The rotation box is enabled here but not disabled by DesActivarControlesTurnos, because it
  // must stay usable when the user goes over to rotation; DBCB2Click disables it itself.
  DBCB3->SetEnabled(true);
}

void TFrmNmPvinc::DesActivarControlesTurnos() {
  DBLkCB7->SetColor(ui::clSilver);
  DBLkCB7->SetEnabled(false);
  DBEcod_turn->SetColor(ui::clSilver);
  DBEcod_turn->SetEnabled(false);
}

// Handles the group's pair of controls and leaves DBCB3 alone. Its callers disable the shift pair
// themselves, before or after this call.
void TFrmNmPvinc::ActivarControlesRotacion() {
  DBLkCB9->SetColor(ui::clWindow);
  DBLkCB9->SetEnabled(true);
  DBEcod_gtur->SetColor(ui::clWindow);
  DBEcod_gtur->SetEnabled(true);
}

void TFrmNmPvinc::DesActivarControlesRotacion() {
  DBLkCB9->SetColor(ui::clSilver);
  DBLkCB9->SetEnabled(false);
  DBEcod_gtur->SetColor(ui::clSilver);
  DBEcod_gtur->SetEnabled(false);
}

// Reads the framework's global at each call. The listing prints it, and ActivarConceptos uses it,
// trimmed, to find the user's rights.
std::string TFrmNmPvinc::CodiUsua() const { return gnnorma::gStCodiUsua; }

std::string TFrmNmPvinc::getNombProg() const { return gnnorma::gStNombProg; }

std::string TFrmNmPvinc::getDriver() const { return gnnorma::gStDriver; }

// Ties each member to the component of the same name, after the base has bound its own. The rest
// of the form uses these pointers without testing them, so a control added to the form needs its
// line here before any method touches it.
void TFrmNmPvinc::BindComponents() {
  TfrmFormaMaestro::BindComponents();
  Take(Panel1, "Panel1");
  Take(Label1, "Label1");
  Take(DBEcod_empl, "DBEcod_empl");
  Take(ZPFldCod_Empl, "ZPFldCod_Empl");
  Take(Label4, "Label4");
  Take(DBEnro_cont, "DBEnro_cont");
  Take(Label43, "Label43");
  Take(DBEDtfNomEmpl, "DBEDtfNomEmpl");
  Take(Label3, "Label3");
  Take(DBEDtfApeEmpl, "DBEDtfApeEmpl");
  Take(Label2, "Label2");
  Take(DBEDtfCodInte, "DBEDtfCodInte");
  Take(ZNotas1, "ZNotas1");

  Take(PageControl1, "PageControl1");
  Take(TbSInformacion, "TbSInformacion");
  Take(PageControl2, "PageControl2");

  Take(TabSheet6, "TabSheet6");
  Take(DBRadioGroup2, "DBRadioGroup2");
  Take(GrpBoxTipRemu, "GrpBoxTipRemu");
  Take(DBEtip_remu, "DBEtip_remu");
  Take(Label51, "Label51");
  Take(Label52, "Label52");
  Take(Label53, "Label53");
  Take(Label54, "Label54");
  Take(Label65, "Label65");
  Take(DBEditPORRUAF, "DBEditPORRUAF");
  Take(DBCheckBox1, "DBCheckBox1");
  Take(Label29, "Label29");
  Take(DBRG3, "DBRG3");
  Take(DBRadioGroup1, "DBRadioGroup1");
  Take(Label32, "Label32");
  Take(DBEcod_esca, "DBEcod_esca");
  Take(DBEDtfEstCarg, "DBEDtfEstCarg");
  Take(ZPFldcod_esca, "ZPFldcod_esca");

  Take(Label48, "Label48");
  Take(CmbBoxCodPens, "CmbBoxCodPens");
  Take(Label27, "Label27");
  Take(CmbBoxPenTipo, "CmbBoxPenTipo");
  Take(Label63, "Label63");
  Take(CmbBoxCsrPamp, "CmbBoxCsrPamp");
  Take(Label49, "Label49");
  Take(CmbModPens, "CmbModPens");

  Take(Bevel3, "Bevel3");
  Take(DBRG8, "DBRG8");
  Take(Panel3, "Panel3");
  Take(DBCB2, "DBCB2");
  Take(DBCB3, "DBCB3");
  Take(Label44, "Label44");
  Take(DBEcod_turn, "DBEcod_turn");
  Take(Label46, "Label46");
  Take(DBLkCB7, "DBLkCB7");
  Take(Label45, "Label45");
  Take(DBEcod_gtur, "DBEcod_gtur");
  Take(Label47, "Label47");
  Take(DBLkCB9, "DBLkCB9");

  Take(TabSheet1, "TabSheet1");
  Take(DBNvgDetalle, "DBNvgDetalle");
  Take(DBGrdDetalle, "DBGrdDetalle");

  Take(TbSFechas, "TbSFechas");
  Take(Panel5, "Panel5");
  Take(Label7, "Label7");
  Take(DBEdit2, "DBEdit2");
  Take(ZqFecha3, "ZqFecha3");
  Take(Label8, "Label8");
  Take(DBEdit3, "DBEdit3");
  Take(ZqFecha2, "ZqFecha2");
  Take(Label9, "Label9");
  Take(DBEdit4, "DBEdit4");
  Take(ZqFecha1, "ZqFecha1");
  Take(Label15, "Label15");
  Take(DBEfec_deja, "DBEfec_deja");
  Take(ZqFecha4, "ZqFecha4");
  Take(Panel6, "Panel6");
  Take(Label26, "Label26");
  Take(DBEcod_mdej, "DBEcod_mdej");
  Take(DtfMotDeja, "DtfMotDeja");
  Take(ZPFldcod_mdej, "ZPFldcod_mdej");
  Take(Label50, "Label50");
  Take(DBEFecReso, "DBEFecReso");
  Take(ZqFecha14, "ZqFecha14");
  Take(Label17, "Label17");
  Take(DBEres_deja, "DBEres_deja");
  Take(GB3, "GB3");
  Take(Label20, "Label20");
  Take(DBEdit15, "DBEdit15");
  Take(Label11, "Label11");
  Take(DBEdit14, "DBEdit14");
  Take(ZqFecha6, "ZqFecha6");
  Take(Label13, "Label13");
  Take(DBEdit8, "DBEdit8");
  Take(Label12, "Label12");
  Take(DBEdit7, "DBEdit7");
  Take(ZqFecha5, "ZqFecha5");
  Take(Label24, "Label24");
  Take(DBEdit19, "DBEdit19");
  Take(ZqFecha7, "ZqFecha7");
  Take(Label25, "Label25");
  Take(DBEdit21, "DBEdit21");
  Take(ZqFecha8, "ZqFecha8");
  Take(Label28, "Label28");
  Take(DBEdit22, "DBEdit22");
  Take(ZqFecha9, "ZqFecha9");
  Take(Label68, "Label68");
  Take(DBEdit61, "DBEdit61");

  Take(TbSNiveles, "TbSNiveles");
  Take(Label5, "Label5");
  Take(DBEArbo, "DBEArbo");
  Take(dblcArbol, "dblcArbol");
  Take(Label6, "Label6");
  Take(DBEdit6, "DBEdit6");
  Take(ZNivel1, "ZNivel1");
  Take(TreeView1, "TreeView1");
  Take(Label55, "Label55");
  Take(DBEcod_niv1, "DBEcod_niv1");
  Take(Label56, "Label56");
  Take(DBEcod_niv2, "DBEcod_niv2");
  Take(Label57, "Label57");
  Take(DBEcod_niv3, "DBEcod_niv3");
  Take(Label58, "Label58");
  Take(DBEcod_niv4, "DBEcod_niv4");
  Take(Label59, "Label59");
  Take(DBEcod_niv5, "DBEcod_niv5");
  Take(Label60, "Label60");
  Take(DBEcod_niv6, "DBEcod_niv6");
  Take(Label61, "Label61");
  Take(DBEcod_niv7, "DBEcod_niv7");
  Take(Label31, "Label31");
  Take(DBEdit25, "DBEdit25");

  Take(TbSCondiciones, "TbSCondiciones");
  Take(Label18, "Label18");
  Take(DBEcod_carg, "DBEcod_carg");
  Take(DBEDtfNmbCarg, "DBEDtfNmbCarg");
  Take(ZPFldcod_carg, "ZPFldcod_carg");
  Take(Label21, "Label21");
  Take(DBEcod_ccos, "DBEcod_ccos");
  Take(DBEDtfNmbCosto, "DBEDtfNmbCosto");
  Take(ZPFldcod_ccos, "ZPFldcod_ccos");
  Take(Label19, "Label19");
  Take(DBEcod_cenp, "DBEcod_cenp");
  Take(DBEDtfNmbCenp, "DBEDtfNmbCenp");
  Take(ZPFldcod_cenp, "ZPFldcod_cenp");
  Take(Label22, "Label22");
  Take(DBEcod_tnom, "DBEcod_tnom");
  Take(DBEDtfTipNomi, "DBEDtfTipNomi");
  Take(ZPFldcod_tnom, "ZPFldcod_tnom");
  Take(Label23, "Label23");
  Take(DBEcod_gpro, "DBEcod_gpro");
  Take(DBEDtfNomGrupo, "DBEDtfNomGrupo");
  Take(ZPFldcod_gpro, "ZPFldcod_gpro");
  Take(DBRadioGroup6, "DBRadioGroup6");
  Take(Label10, "Label10");
  Take(DBEmar_tarj, "DBEmar_tarj");

  Take(PgCConceptos, "PgCConceptos");
  Take(TabSheet7, "TabSheet7");
  Take(Label69, "Label69");
  Take(DBEdit62, "DBEdit62");
  Take(Label70, "Label70");
  Take(DBEdit63, "DBEdit63");
  Take(ZqFecha10, "ZqFecha10");
  Take(Label71, "Label71");
  Take(DBEdit64, "DBEdit64");
  Take(TbSFijo1, "TbSFijo1");
  Take(Label34, "Label34");
  Take(DBEdit28, "DBEdit28");
  Take(Label35, "Label35");
  Take(DBEdit29, "DBEdit29");
  Take(ZqFecha11, "ZqFecha11");
  Take(Label36, "Label36");
  Take(DBEdit30, "DBEdit30");
  Take(TbsFijo2, "TbsFijo2");
  Take(Label37, "Label37");
  Take(DBEdit31, "DBEdit31");
  Take(Label38, "Label38");
  Take(DBEdit32, "DBEdit32");
  Take(ZqFecha12, "ZqFecha12");
  Take(Label39, "Label39");
  Take(DBEdit33, "DBEdit33");
  Take(TbSFijo3, "TbSFijo3");
  Take(Label40, "Label40");
  Take(DBEdit34, "DBEdit34");
  Take(Label41, "Label41");
  Take(DBEdit35, "DBEdit35");
  Take(ZqFecha13, "ZqFecha13");
  Take(Label42, "Label42");
  Take(DBEdit36, "DBEdit36");

  Take(qryError, "qryError");
  Take(QryGnUempr, "QryGnUempr");
  Take(ZInfoAyudaContratos, "ZInfoAyudaContratos");
}

// Rewrites the picker's query from nothing at every click, so it follows the current company. The
// prefix must suit the lines: "and" when they already hold a where, "where" when they do not. For
// company 5, nm_centp gets "where cod_empr = 5"; with conEmpresa false no company condition is
// added.
void TFrmNmPvinc::ComponerSQL(ctl::TZPField* picker, std::initializer_list<const char*> lineas,
                              const char* prefijoEmpresa, bool conEmpresa) {
  rtl::TStringList& sql = picker->SQL();
  sql.Clear();
  for (const char* linea : lineas) sql.Add(linea);
  // The code comes from the application object, never from typed text: digits only.
  if (conEmpresa) sql.Add(std::string(prefijoEmpresa) + rtl::IntToStr(ui::Application->Tag));
}

void TFrmNmPvinc::ZPFldCod_EmplClick(rtl::TObject*) {
  // The employee is part of the contract's key, which stays locked once the contract exists, so
  // the picker answers during an insert alone.
  if (dtsFrm->State() != db::dsInsert) return;
  ComponerSQL(ZPFldCod_Empl, {"select cod_empl,ape_empl,nom_empl,cod_inte ", "from bi_emple where cod_empl > 0 "},
              "and cod_empr = ", ui::Application->Tag > 0);
  Captura->CapturarCampo(ZPFldCod_Empl);
}

void TFrmNmPvinc::ZPFldcod_cargClick(rtl::TObject*) {
  // The fixed condition limits the choice to positions with ind_acti 'A' and already opens the
  // where clause, hence the "and" prefix for the company.
  ComponerSQL(ZPFldcod_carg, {"select cod_carg,nom_carg  from bi_cargo        ", "where  ind_acti = 'A'"},
              "and cod_empr = ", ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_carg);
}

void TFrmNmPvinc::ZPFldcod_ccosClick(rtl::TObject*) {
  ComponerSQL(ZPFldcod_ccos, {"select cod_ccos,nom_ccos  from gn_ccost        ", "where  ind_acti = 'A'"},
              "and cod_empr = ", ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_ccos);
}

void TFrmNmPvinc::ZPFldcod_cenpClick(rtl::TObject*) {
  // There is no fixed condition, so the company's opens the where clause; with a Tag of 0 the
  // query runs without one and offers the centres of every company.
  ComponerSQL(ZPFldcod_cenp, {"select cod_cenp,nom_cenp  from nm_centp "}, "where cod_empr = ",
              ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_cenp);
}

void TFrmNmPvinc::ZPFldcod_tnomClick(rtl::TObject*) {
  ComponerSQL(ZPFldcod_tnom, {"select cod_tnom,nom_tnom from nm_tnomi "}, "where cod_empr = ",
              ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_tnom);
}

void TFrmNmPvinc::ZPFldcod_gproClick(rtl::TObject*) {
  ComponerSQL(ZPFldcod_gpro, {"select cod_gpro,nom_gpro from nm_gprot "}, "where cod_empr = ",
              ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_gpro);
}

void TFrmNmPvinc::ZPFldcod_mdejClick(rtl::TObject*) {
  ComponerSQL(ZPFldcod_mdej, {"select cod_mdej,nom_mdej from nm_mdeja "}, "where cod_empr = ",
              ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_mdej);
}

void TFrmNmPvinc::ZPFldcod_escaClick(rtl::TObject*) {
  // The list is limited to rows with afe_nomi 'S', and the company condition is joined to that
  // one.
  ComponerSQL(ZPFldcod_esca, {"select  cod_esca,nom_esca from nm_escar            ", "where   afe_nomi = 'S'"},
              "and   cod_empr = ", ui::Application->Tag != 0);
  Captura->CapturarCampo(ZPFldcod_esca);
}

// Shared by the three double-click handlers: it queries if needed, builds the lists once per
// company, puts the contract in edit, shows the search and stores the chosen code. The codes come
// before the items here but after them in MostrarBusqueda; both are string lists, so the compiler
// would not notice a swap.
void TFrmNmPvinc::SeleccionarDeLista(db::SClientDataSet* dataset, const std::string& campoCodigo,
                                     const std::string& campoNombre, rtl::TStringList& codigos,
                                     rtl::TStringList& items, bool& listaHecha, const std::string& campoContrato) {
  if (!dataset->Active()) gnnorma::DtmGnLibre->ReConsultar(dataset, {rtl::Variant(static_cast<int>(Empresa()))});
  // The flag is separate from the dataset's state because the dataset may already be open while
  // the lists still hold another company's rows.
  if (!listaHecha) {
    LlenarListas(*dataset, campoCodigo, campoNombre, codigos, items);
    listaHecha = true;
  }
  db::SClientDataSet* contratos = DtmNmContr->QryNmContr;
  // The record enters edit before the search is shown, so it stays in edit even if the user
  // chooses nothing.
  if (dtsFrm->State() != db::dsEdit && dtsFrm->State() != db::dsInsert) contratos->Edit();
  rtl::Variant resultado;
  MostrarBusqueda(items, codigos, resultado);
  // A null result writes nothing and the field keeps its code. A real one sets off
  // dtsFrmDataChange, which for cod_carg goes on to offer the position's salary.
  if (!resultado.IsNull()) contratos->FieldByName(campoContrato)->SetValue(resultado);
}

// The lists and the flag passed here belong together: pairing the flag with another lookup's lists
// would leave those lists unfilled or out of date.
void TFrmNmPvinc::DBEcod_cargDblClick(rtl::TObject*) {
  SeleccionarDeLista(DtmNmContr->QryBusCarg, "cod_carg", "nom_carg", *LstCodigoCarg, *LstItemsCargo, gBoListaCargo,
                     "cod_carg");
}

void TFrmNmPvinc::DBEcod_ccosDblClick(rtl::TObject*) {
  SeleccionarDeLista(DtmNmContr->QryCenCost, "cod_ccos", "nom_ccos", *LstCodigoCost, *LstItemsCosto, gBoListaCentro,
                     "cod_ccos");
}

void TFrmNmPvinc::DBEcod_gproDblClick(rtl::TObject*) {
  SeleccionarDeLista(DtmNmContr->QryBusGrup, "cod_gpro", "nom_gpro", *LstCodigoProt, *LstItemsProto, gBoListaGrupo,
                     "cod_gpro");
}
