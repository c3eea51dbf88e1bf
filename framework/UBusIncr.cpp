/*
 * Lets the user pick one name from a list and gives back the code at the same position.
 * LlenarListas turns dataset rows into two parallel lists; MostrarBusqueda loads the names into a
 * dialog, shows it modally and maps the accepted entry back to its code. Typing runs a binary
 * search over a copy of the entries that FormShow takes and FormClose drops. FrmBusqueda points at
 * the running dialog and returns to null when that dialog goes.
 */
#include "framework/UBusIncr.h"

#include <cstdint>

#include "db/DataSet.h"
#include "db/Field.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Containers.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/LocaleCompare.h"

ZN_DECLARE_RESOURCES(zn_framework);

TFrmBusqueda* FrmBusqueda = nullptr;

namespace {

// A shown entry carries the position of its name in the caller's lists, so that sorting never
// parts a name from its code (equal names included).
void* Posicion(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }
int Posicion(const void* object) { return static_cast<int>(reinterpret_cast<std::intptr_t>(object)); }

// Frees the dialog however MostrarBusqueda ends.
struct TLiberarDialogo {
  void operator()(TFrmBusqueda* dialogo) const {
    // Cleared before the dialog is freed, and only if it still names this dialog, so the global is
    // not left pointing at freed memory.
    if (FrmBusqueda == dialogo) FrmBusqueda = nullptr;
    ui::FreeComponent(dialogo);
  }
};

}  // namespace

TFrmBusqueda::TFrmBusqueda(rtl::TComponent* owner) : ui::TForm(owner) {
  zn_register_resources_zn_framework();
  // Follows the registration above, which makes this unit's resources known, and precedes the
  // lookups below, which need the components it creates.
  forms::ReadComponentResource(this, "UBusIncr");
  Image1 = rtl::FindPublished<ui::TImage>(*this, "Image1");
  Panel1 = rtl::FindPublished<ui::TPanel>(*this, "Panel1");
  Label1 = rtl::FindPublished<ui::TLabel>(*this, "Label1");
  EdtBuscar = rtl::FindPublished<ui::TEdit>(*this, "EdtBuscar");
  LstBxProgramas = rtl::FindPublished<ui::TListBox>(*this, "LstBxProgramas");
  BitBtn1 = rtl::FindPublished<ui::TBitBtn>(*this, "BitBtn1");
  BitBtn2 = rtl::FindPublished<ui::TBitBtn>(*this, "BitBtn2");
  // Stays last because FormCreate uses LstBxProgramas, which is null until the lookups above have
  // run.
  DoCreate();
}

TFrmBusqueda::~TFrmBusqueda() {
  if (FrmBusqueda == this) FrmBusqueda = nullptr;
}

std::any TFrmBusqueda::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TFrmBusqueda> table{
      {"FormCreate", &TFrmBusqueda::FormCreate},
      {"FormShow", &TFrmBusqueda::FormShow},
      {"FormClose", &TFrmBusqueda::FormClose},
      {"EdtBuscarChange", &TFrmBusqueda::EdtBuscarChange},
      {"LstBxProgramasClick", &TFrmBusqueda::LstBxProgramasClick},
      {"LstBxProgramasDblClick", &TFrmBusqueda::LstBxProgramasDblClick},
      {"BusquedaTotal", &TFrmBusqueda::BusquedaTotal},
  };
  std::any method = table.Find(this, handlerName);
  // Names the table lacks go on to the base form, so handlers it publishes still resolve.
  return method.has_value() ? method : ui::TForm::FindMethod(handlerName);
}

void TFrmBusqueda::FormCreate(rtl::TObject* /*Sender*/) { LstBxProgramas->SetItemIndex(-1); }

void TFrmBusqueda::FormShow(rtl::TObject* /*Sender*/) {
  LstAuxiliar = std::make_unique<rtl::TStringList>();
  // The copy keeps the list box's order, so an index found in LstAuxiliar is also the index to
  // select in the list box.
  for (int k = 0; k < LstBxProgramas->Items().Count(); ++k) LstAuxiliar->Add(LstBxProgramas->Items()[k]);
  LstBxProgramas->SetItemIndex(-1);
  EdtBuscar->SetFocus();
}

void TFrmBusqueda::FormClose(rtl::TObject* /*Sender*/, ui::TCloseAction& /*Action*/) { LstAuxiliar.reset(); }

void TFrmBusqueda::EdtBuscarChange(rtl::TObject* /*Sender*/) { BusquedaTotal(); }

void TFrmBusqueda::BusquedaTotal() {
  // Text typed outside the shown run has nothing to search.
  if (!LstAuxiliar) return;
  const std::string texto = rtl::Trim(EdtBuscar->Text());
  int bajo = 0, alto = LstAuxiliar->Count();
  // Needs the entries sorted in the order of LocaleCompareText. With ANA, LUIS, MARIA and the text
  // LU, medio 1 (LUIS) lowers alto to 1, medio 0 (ANA) raises bajo to 1, and LUIS is selected. An
  // empty text ends at entry 0.
  while (bajo < alto) {
    int medio = bajo + (alto - bajo) / 2;
    if (ui::LocaleCompareText((*LstAuxiliar)[medio], texto) < 0)
      bajo = medio + 1;
    else
      alto = medio;
  }
  if (bajo < LstAuxiliar->Count()) LstBxProgramas->SetItemIndex(bajo);
}

void TFrmBusqueda::LstBxProgramasClick(rtl::TObject* /*Sender*/) {
  const int k = LstBxProgramas->ItemIndex();
  if (k >= 0) EdtBuscar->SetText(LstBxProgramas->Items()[k]);
}

void TFrmBusqueda::LstBxProgramasDblClick(rtl::TObject* /*Sender*/) { SetModalResult(ui::mrOk); }

void LlenarListas(db::TDataSet& pDataSet, const std::string& pStCampoCodigo, const std::string& pStCampoNombre,
                  rtl::TStringList& pLstCodigos, rtl::TStringList& pLstItems) {
  pLstCodigos.Clear();
  pLstItems.Clear();
  db::TField* codigo = pDataSet.FieldByName(pStCampoCodigo);
  db::TField* nombre = pDataSet.FieldByName(pStCampoNombre);
  for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next()) {
    // Skipping a row here still runs Next through the loop header, and neither list has been
    // touched yet.
    if (codigo->IsNull() || nombre->IsNull()) continue;
    std::string textoCodigo = rtl::Trim(codigo->AsString());
    std::string textoNombre = rtl::Trim(nombre->AsString());
    if (textoCodigo.empty() || textoNombre.empty()) continue;
    // Both lists grow together, so index k means the same row in each.
    pLstCodigos.Add(std::move(textoCodigo));
    pLstItems.Add(std::move(textoNombre));
  }
}

void MostrarBusqueda(const rtl::TStringList& pLstItems, const rtl::TStringList& pLstCodigos,
                     rtl::Variant& pResultado) {
  std::unique_ptr<TFrmBusqueda, TLiberarDialogo> dialogo(new TFrmBusqueda(ui::Application));
  FrmBusqueda = dialogo.get();
  auto& entradas = dialogo->LstBxProgramas->Items();
  // Sorted once after the last entry rather than at each insertion.
  const bool ordenada = entradas.Sorted();
  entradas.BeginUpdate();
  // With sorting off, entries are appended in the caller's order, each carrying its index k.
  entradas.SetSorted(false);
  entradas.Clear();
  for (int k = 0; k < pLstItems.Count(); ++k) entradas.AddObject(pLstItems[k], Posicion(k));
  // Must come before ShowModal, since FormShow copies the order it finds.
  entradas.SetSorted(ordenada);
  entradas.EndUpdate();

  const ui::TModalResult fin = dialogo->ShowModal();
  const int elegida = dialogo->LstBxProgramas->ItemIndex();
  // The stored position, not the shown one, picks the code. Names ZETA, ALFA with codes 1, 2 are
  // shown as ALFA, ZETA; choosing ALFA at index 0 yields stored position 1 and so code 2.
  // pLstCodigos therefore needs an entry for each name.
  if (fin == ui::mrOk && elegida >= 0)
    pResultado = rtl::Variant(pLstCodigos[Posicion(entradas.Objects(elegida))]);
  else
    pResultado = rtl::Variant::Null();
}
