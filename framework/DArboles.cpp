#include "framework/DArboles.h"

#include <utility>

#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "ui/Graphics.h"
#include "ui/ImageList.h"
#include "ui/Screen.h"
#include "ui/TreeView.h"

ZN_DECLARE_RESOURCES(zn_framework);

TDtmArboles* DtmArboles = nullptr;

namespace {

constexpr char kProveedor[] = "DtsPTemporal";
// Appended directly to a number, hence the leading space: node 12 reads "12 NIVEL NO EXISTE EN
// BASE DE DATOS".
constexpr char kNivelNoExiste[] = " NIVEL NO EXISTE EN BASE DE DATOS";
constexpr char kArbolNoExiste[] = " ARBOL NO EXISTE EN BASE DE DATOS";

// The caller's filter goes back on its dataset however the build ends.
class TFiltroGuardado {
 public:
  // Saves the filter text only; the dataset's row position is not kept.
  explicit TFiltroGuardado(db::TDataSet& ds) : ds_(ds), filtro_(ds.Filter()) {}
  ~TFiltroGuardado() {
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    try {
      ds_.SetFilter(filtro_);
    } catch (...) {
      // The text was accepted once; nothing better to do while an error is on its way out.
    }
  }
  TFiltroGuardado(const TFiltroGuardado&) = delete;
  TFiltroGuardado& operator=(const TFiltroGuardado&) = delete;

 private:
  db::TDataSet& ds_;
  std::string filtro_;
};

// Compares addresses without reading through nodo, so a pointer to a node already freed may be
// passed. The cost is a walk over the whole tree.
bool EsNodoDe(const ui::TTreeView& arbol, const void* nodo) {
  for (ui::TTreeNode* n = arbol.Items().GetFirstNode(); n; n = n->GetNext())
    if (n == nodo) return true;
  return false;
}

}  // namespace

// Images of a level node, by the level of its children.
std::pair<int, int> ImagenesNivel(int nivel, std::pair<int, int> anterior) {
  // Each pair is the normal and the selected image. A level outside 1 to 6 repeats the pair of the
  // row before it, so the result depends on row order.
  switch (nivel) {
    case 1: return {0, 1};
    case 2: return {2, 3};
    case 3: return {4, 4};
    case 4:
    case 5:
    case 6: return {5, 5};
    default: return anterior;
  }
}

std::string RaizArbolNoExiste(int16_t pSmArbol) { return rtl::IntToStr(pSmArbol) + kArbolNoExiste; }

TDtmArboles::TDtmArboles(rtl::TComponent* owner) : ui::TDataModule(owner) {
  SetName("DtmArboles");
  zn_register_resources_zn_framework();
  forms::ReadComponentResource(this, "DArboles");
  QryArboles = rtl::FindPublished<db::SClientDataSet>(*this, "QryArboles");
  QryGnANive = rtl::FindPublished<db::SClientDataSet>(*this, "QryGnANive");
  QryNiveles = rtl::FindPublished<db::SClientDataSet>(*this, "QryNiveles");
  QryDetNiveles = rtl::FindPublished<db::SClientDataSet>(*this, "QryDetNiveles");
  DtsArboles = rtl::FindPublished<db::SDataSource>(*this, "DtsArboles");
  DoCreate();
}

TDtmArboles::~TDtmArboles() {
  // Another instance may have taken the global since; only this one's own address is cleared.
  if (DtmArboles == this) DtmArboles = nullptr;
}

bool TDtmArboles::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDtmArboles") || ui::TDataModule::InheritsFrom(className);
}

std::any TDtmArboles::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TDtmArboles> table{
      {"DtmArbolesCreate", &TDtmArboles::DtmArbolesCreate},
  };
  std::any method = table.Find(this, handlerName);
  return method.has_value() ? method : ui::TDataModule::FindMethod(handlerName);
}

void TDtmArboles::DtmArbolesCreate(rtl::TObject* /*Sender*/) {
  ListaImagenes = new ui::TImageList(this);
  // The bitmap belongs to the host; without it the trees simply show no images.
  ListaImagenes->ResourceLoad("Hojas", ui::clOlive);
}

void TDtmArboles::AsignarConexion(db::IAppServerConnection* pRemoteServier) {
  // Goes by class rather than by name, so a client dataset added to the resource is connected too.
  // Nothing is opened here.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* ds = dynamic_cast<db::SClientDataSet*>(Components(i));
    if (!ds) continue;
    ds->SetRemoteServer(pRemoteServier);
    ds->SetProviderName(kProveedor);
  }
}

// With QryGnANive closed the lists keep their old content; with only QryArboles closed they end
// empty. The walk starts at the current row, and the final First() leaves the cursor ready for the
// next call.
void TDtmArboles::LlenarArboles(rtl::TStringList& pStCodigos, rtl::TStringList& pStItems) {
  if (!QryGnANive->Active()) return;
  pStCodigos.Clear();
  pStItems.Clear();
  if (!QryArboles->Active()) return;
  for (; !QryArboles->Eof(); QryArboles->Next()) {
    pStCodigos.Add(QryArboles->FieldByName("cod_arbo")->AsString());
    pStItems.Add(QryArboles->FieldByName("nom_arbo")->AsString());
  }
  QryArboles->First();
}

void TDtmArboles::LlenarArbolNiveles(ui::TTreeView& pArbol, db::SClientDataSet& pQryDatos,
                                     db::SClientDataSet* pQryCargos, int16_t pSmArbol,
                                     rtl::TStringList& pLstNodos, rtl::TStringList* LstPlanta,
                                     rtl::TStringList* LstCodigo) {
  if (!QryGnANive->Active() || !pQryDatos.Active() || QryArboles->RecordCount() == 0) return;

  // A positions dataset without the columns the build reads fails before anything is touched.
  db::TField* fAniv = QryGnANive->FieldByName("rmt_aniv");
  db::TField* fAnte = QryGnANive->FieldByName("rmt_ante");
  db::TField* fNumNive = QryGnANive->FieldByName("num_nive");
  db::TField* fCodNive = QryGnANive->FieldByName("cod_nive");
  db::TField* fNomNive = QryDetNiveles->FieldByName("nom_nive");
  db::TField* fPlan = pQryDatos.FieldByName("rmt_plan");
  db::TField* fEmpl = pQryDatos.FieldByName("cod_empl");
  db::TField* fCarg = pQryCargos ? pQryDatos.FieldByName("cod_carg") : nullptr;
  db::TField* fNomCarg = pQryCargos ? pQryCargos->FieldByName("nom_carg") : nullptr;
  pQryDatos.FieldByName("rmt_nive");

  if (LstPlanta) LstPlanta->Clear();
  if (LstCodigo) LstCodigo->Clear();
  pLstNodos.Clear();
  pArbol.ClearSelection();
  pArbol.SetImages(ListaImagenes);
  pArbol.Items().Clear();

  const std::string codigoArbol = rtl::IntToStr(pSmArbol);
  ui::TTreeNode* raiz =
      QryArboles->Locate("cod_arbo", rtl::Variant(pSmArbol))
          ? pArbol.Items().AddChild(nullptr, QryArboles->FieldByName("nom_arbo")->AsString())
          : pArbol.Items().AddChild(nullptr, RaizArbolNoExiste(pSmArbol));

  QryDetNiveles->SetFilter("cod_arbo = " + codigoArbol);
  QryGnANive->SetFilter("cod_arbo = " + codigoArbol);
  QryDetNiveles->First();
  QryGnANive->First();

  ui::TTreeNode* padre = raiz;
  int32_t padreRecordado = 0;
  std::pair<int, int> imagenes{0, 0};
  TFiltroGuardado filtroDatos(pQryDatos);

  for (; !QryGnANive->Eof(); QryGnANive->Next()) {
    const int32_t nodo = fAniv->AsInteger();
    const int32_t ante = fAnte->AsInteger();
    if (ante != padreRecordado) {
      padreRecordado = ante;
      // Parent id 0 is the tree's root wherever it comes; any other id must be a node built
      // already, or the list's index error stops the build.
      padre = ante == 0 ? raiz
                        : static_cast<ui::TTreeNode*>(pLstNodos.Objects(pLstNodos.IndexOf(rtl::IntToStr(ante))));
    }

    const int nivel = fNumNive->AsInteger();
    const std::string texto =
        QryDetNiveles->Locate("num_nive;cod_nive", rtl::Variant::ArrayOf({fNumNive->Value(), fCodNive->Value()}))
            ? rtl::IntToStr(nodo) + " " + fNomNive->AsString()
            : rtl::IntToStr(nodo) + kNivelNoExiste;

    imagenes = ImagenesNivel(nivel, imagenes);
    padre->SetImageIndex(imagenes.first);
    padre->SetSelectedIndex(imagenes.second);
    ui::TTreeNode* nuevo = pArbol.Items().AddChild(padre, texto);

    pQryDatos.SetFilter("rmt_nive = " + rtl::IntToStr(nodo));
    for (pQryDatos.First(); !pQryDatos.Eof(); pQryDatos.Next()) {
      std::string cargo = "ID :" + fPlan->AsString() + " ";
      if (pQryCargos) {
        if (fCarg->IsNull()) {
          cargo += " NO TIENE ASIGNADO CARGO";
        } else {
          cargo += fCarg->AsString();
          if (pQryCargos->Locate("cod_carg", fCarg->Value()))
            cargo += " " + fNomCarg->AsString();
          else
            cargo += " NO EXISTE CARGO EN BASE DE DATOS";
        }
      }
      ui::TTreeNode* plaza = pArbol.Items().AddChild(nuevo, cargo);
      const int imagen = fEmpl->AsFloat() > 0 ? 6 : 7;
      plaza->SetImageIndex(imagen);
      plaza->SetSelectedIndex(imagen);
      if (LstPlanta) LstPlanta->AddObject(fPlan->AsString(), plaza);
      if (LstCodigo) LstCodigo->AddObject(fEmpl->AsString(), plaza);
    }

    pLstNodos.AddObject(rtl::IntToStr(nodo), nuevo);
  }
}

void TDtmArboles::Busqueda(ui::TTreeView& pArbol, const rtl::TStringList& LstBusqueda,
                           const std::string& pStBusqueda) {
  const int indice = LstBusqueda.IndexOf(pStBusqueda);
  // An unknown key leaves the current selection as it is.
  if (indice < 0) return;
  void* nodo = LstBusqueda.Objects(indice);
  // Only a node of this tree view is selected: an entry of another view's list, or one left from
  // an earlier build, is never followed.
  if (!EsNodoDe(pArbol, nodo)) return;
  pArbol.SetSelected(static_cast<ui::TTreeNode*>(nodo));
  if (pArbol.Visible()) pArbol.SetFocus();
}

void TDtmArboles::CalculaNiveles(int32_t pIntNodo, TNivelesArbol& pNiveles) {
  pNiveles.fill(0);
  if (!QryGnANive->Locate("rmt_aniv", rtl::Variant(pIntNodo))) {
    // The throw skips whatever the caller would do next, so a wait cursor is reset first. pNiveles
    // is already all zeros.
    ui::Screen->SetCursor(ui::crDefault);
    throw rtl::Exception("No Existe Identificador asociado");
  }
  db::TField* fCodNive = QryGnANive->FieldByName("cod_nive");
  db::TField* fAnte = QryGnANive->FieldByName("rmt_ante");
  // Seven levels have a slot; a deeper node keeps the seven from the top.
  constexpr int kUltimoNivel = 7;
  // Climbs one parent per step, and the field pointers read whichever row the cursor is on. From
  // level 3 it fills slots 3, 2 and 1; from level 9 the first two steps store nothing.
  for (int k = QryGnANive->FieldByName("num_nive")->AsInteger(); k >= 1; --k) {
    if (k <= kUltimoNivel) pNiveles[k] = fCodNive->AsInteger();
    QryGnANive->Locate("rmt_aniv", fAnte->Value());
  }
  // Slot 8 takes the node id and slot 9 the tree code; slot 0 stays 0.
  pNiveles[8] = pIntNodo;
  pNiveles[9] = QryGnANive->FieldByName("cod_arbo")->AsInteger();
}

rtl::Variant TDtmArboles::NombreNivel(int16_t pSmArbol, int32_t pIntNivel) {
  // Two steps: the node id gives the level number and code, and these with the tree give the name.
  // A miss in either returns Null, and both cursors may move.
  if (!QryGnANive->Locate("cod_arbo;rmt_aniv", rtl::Variant::ArrayOf({rtl::Variant(pSmArbol), rtl::Variant(pIntNivel)})))
    return rtl::Variant::Null();
  const rtl::Variant clave = rtl::Variant::ArrayOf({rtl::Variant(pSmArbol), QryGnANive->FieldByName("num_nive")->Value(),
                                                    QryGnANive->FieldByName("cod_nive")->Value()});
  if (!QryDetNiveles->Locate("cod_arbo;num_nive;cod_nive", clave)) return rtl::Variant::Null();
  return QryDetNiveles->FieldByName("nom_nive")->Value();
}

void TDtmArboles::RecuperarImagen(int16_t pIndice, ui::TBitmap& pBitMap) {
  // The list exists only once DtmArbolesCreate has run; before that, every index is reported as
  // out of bounds.
  if (!ListaImagenes) throw rtl::EListError("List index out of bounds (" + rtl::IntToStr(pIndice) + ")");
  ListaImagenes->GetBitmap(pIndice, pBitMap);
}
