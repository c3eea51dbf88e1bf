// The contract form's tab "&Clasificación": the contract's tree in TreeView1, its node chosen by a
// double-click, by its id or through the level picker, and the level codes of the node's path.
#include <algorithm>
#include <exception>
#include <string>

#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/ZNivel.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "framework/DArboles.h"
#include "gnnorma/FormaMaestro.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "ui/Containers.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "ui/TreeView.h"

namespace {

db::TField* Contrato(const std::string& nombre) { return DtmNmContr->QryNmContr->FieldByName(nombre); }

bool Abiertos() { return DtmArboles->QryGnANive->Active() && DtmNmContr->QryNmContr->Active(); }

}  // namespace

void TFrmNmPvinc::LlenarArbolNiveles() {
  TDtmArboles& arboles = *DtmArboles;
  if (!Abiertos()) return;
  db::TField* campoArbol = Contrato("cod_arbo");
  if (campoArbol->IsNull() || !arboles.QryArboles->Active() || arboles.QryArboles->RecordCount() == 0) return;

  ListaNivNodos->clear();
  listaRmtAnive->Clear();
  TreeView1->ClearSelection();
  TreeView1->Items().Clear();

  const int16_t arbol = static_cast<int16_t>(campoArbol->AsInteger());
  arbolMostrado_ = arbol;
  ui::TTreeNode* raiz = TreeView1->Items().AddChild(
      nullptr, arboles.QryArboles->Locate("cod_arbo", rtl::Variant(arbol))
                   ? arboles.QryArboles->FieldByName("nom_arbo")->AsString()
                   : RaizArbolNoExiste(arbol));
  raiz->SetImageIndex(gIndiceImagen);
  raiz->SetSelectedIndex(gIndiceImagen);

  // The filters stay after the build: the locator and the level codes work within this tree.
  const std::string filtro = "cod_arbo = " + rtl::IntToStr(arbol);
  arboles.QryDetNiveles->SetFilter(filtro);
  arboles.QryGnANive->SetFilter(filtro);
  arboles.QryDetNiveles->First();
  arboles.QryGnANive->First();

  ui::TTreeNode* padre = raiz;
  int32_t padreRecordado = 0;
  std::pair<int, int> imagenes{0, 0};
  try {
    db::SClientDataSet& nodos = *arboles.QryGnANive;
    db::TField* fAniv = nodos.FieldByName("rmt_aniv");
    db::TField* fAnte = nodos.FieldByName("rmt_ante");
    db::TField* fNumNive = nodos.FieldByName("num_nive");
    db::TField* fCodNive = nodos.FieldByName("cod_nive");
    db::TField* fNomNive = arboles.QryDetNiveles->FieldByName("nom_nive");
    for (; !nodos.Eof(); nodos.Next()) {
      const int32_t ante = fAnte->AsInteger();
      if (ante != padreRecordado) {
        padreRecordado = ante;
        // A parent not built before its children is a broken list: the tree keeps what it has.
        const int posicion = listaRmtAnive->IndexOf(rtl::IntToStr(ante));
        if (posicion < 0) return;
        padre = (*ListaNivNodos)[static_cast<std::size_t>(posicion)];
      }
      const std::string nodo = rtl::IntToStr(fAniv->AsInteger());
      std::string texto = "[" + rtl::IntToStr(fCodNive->AsInteger()) + "-" + nodo + "] " + nodo;
      texto += arboles.QryDetNiveles->Locate("num_nive;cod_nive",
                                             rtl::Variant::ArrayOf({fNumNive->Value(), fCodNive->Value()}))
                   ? " " + fNomNive->AsString()
                   : " NIVEL NO EXISTE EN BASE DE DATOS";

      imagenes = ImagenesNivel(fNumNive->AsInteger(), imagenes);
      padre->SetImageIndex(imagenes.first);
      padre->SetSelectedIndex(imagenes.second);
      ListaNivNodos->push_back(TreeView1->Items().AddChild(padre, texto));
      listaRmtAnive->Add(nodo);
    }
  } catch (const std::exception&) {
    // Whatever breaks the walk ends it; the nodes built so far stay on view.
  }
}

void TFrmNmPvinc::CalculaNiveles(int32_t pRmtNive) {
  if (!Editando()) return;
  if (!DtmArboles->QryGnANive->Locate("rmt_aniv", rtl::Variant(pRmtNive)))
    throw rtl::Exception("El identificador de nivel asociado (" + rtl::IntToStr(pRmtNive) +
                         ") no existe para el árbol definido");
  // The data module walks the same path; a node below level 7 gives the seven from the top.
  TNivelesArbol niveles{};
  DtmArboles->CalculaNiveles(pRmtNive, niveles);
  for (int k = 1; k <= 7; ++k) Contrato("cod_niv" + std::to_string(k))->SetAsInteger(niveles[std::size_t(k)]);
}

bool UbicarNodoNivel() {
  TFrmNmPvinc& form = *FrmNmPvinc;
  if (!Abiertos()) return false;
  form.TreeView1->FullCollapse();
  db::TField* nodo = Contrato("rmt_nive");
  if (nodo->IsNull()) return false;
  const int posicion = form.listaRmtAnive->IndexOf(rtl::IntToStr(nodo->AsInteger()));
  if (posicion < 0) return false;
  form.TreeView1->SetSelected((*form.ListaNivNodos)[static_cast<std::size_t>(posicion)]);
  // Typed text is never lost: a keystroke that starts an edit notifies the row, and the focus stays
  // where the person is typing.
  if (form.PageControl1->ActivePage() == form.TbSNiveles && form.ScBFrm->Visible() && !form.EnControlDeDatos())
    form.TreeView1->SetFocus();
  return true;
}

void TFrmNmPvinc::UbicarEnArbol() {
  db::TField* arbol = Contrato("cod_arbo");
  // A contract of another tree than the one on view gets its own, so that its node can be found.
  if (TreeView1->Items().Count() == 0 || (!arbol->IsNull() && arbol->AsInteger() != arbolMostrado_))
    LlenarArbolNiveles();
  UbicarNodoNivel();
  db::TField* nodo = Contrato("rmt_nive");
  if (!nodo->IsNull()) CalculaNiveles(nodo->AsInteger());
}

bool TFrmNmPvinc::EnControlDeDatos() const {
  const ui::TWinControl* foco = ActiveControl();
  return dynamic_cast<const ui::TDBEdit*>(foco) || dynamic_cast<const ui::TDBLookupComboBox*>(foco) ||
         dynamic_cast<const ui::TDBGrid*>(foco);
}

void TFrmNmPvinc::ZNivel1Click(rtl::TObject* /*Sender*/) {
  db::TDataSet* contrato = dtsFrm->DataSet();
  db::TField* arbol = contrato->FieldByName("cod_arbo");
  if (arbol->IsNull()) {
    ui::ShowMessage("Código de Arbol no puede ser nulo!!!");
    return;
  }
  // The tree list stands on the contract's tree since the last build.
  db::SClientDataSet* arboles = DtmArboles->QryArboles;
  ZNivel1->SetNivelCaptura(arboles->FieldByName("CAP_FIJA")->AsString() == "N"
                               ? arboles->FieldByName("can_nive")->AsInteger()
                               : 1);
  ZNivel1->EjecutarFrmNiveles(contrato->FieldByName("cod_empr")->AsInteger(), arbol->AsInteger(), "BI");
  if (!ZNivel1->Seleccionado()) return;
  if (contrato->State() != db::dsEdit && contrato->State() != db::dsInsert) contrato->Edit();
  contrato->FieldByName("Rmt_Nive")->SetAsInteger(ZNivel1->NivelSeleccionado());
}

void TFrmNmPvinc::dblcArbolClick(rtl::TObject* /*Sender*/) {
  // The combo shows nothing for a code the company's tree list lacks.
  if (dblcArbol->Text().empty() && !DBEArbo->Text().empty()) {
    ui::ShowMessage("Código de Arbol no válido");
    DBEArbo->SetFocus();
    rtl::Abort();
  }
  if (Editando()) LlenarArbolNiveles();
}

void TFrmNmPvinc::TreeView1DblClick(rtl::TObject* /*Sender*/) {
  const auto elegido = std::find(ListaNivNodos->begin(), ListaNivNodos->end(), TreeView1->Selected());
  // The root and no selection are not in the list.
  if (!TreeView1->Selected() || elegido == ListaNivNodos->end()) return;
  const int32_t nodo = rtl::StrToInt((*listaRmtAnive)[static_cast<int>(elegido - ListaNivNodos->begin())]);
  db::SClientDataSet* contratos = DtmNmContr->QryNmContr;
  if (!Editando()) contratos->Edit();
  contratos->FieldByName("rmt_nive")->SetAsInteger(nodo);
  CalculaNiveles(nodo);
}

void TFrmNmPvinc::TbSNivelesEnter(rtl::TObject* /*Sender*/) {
  // A person who clicks into one of the tab's edits types there, not into the tree.
  if (!EnControlDeDatos()) TreeView1->SetFocus();
}

void TFrmNmPvinc::DBEdit6Exit(rtl::TObject* /*Sender*/) {
  if (UbicarNodoNivel()) return;
  ui::MessageDlg("No existe asociacion de Niveles relacionada con este Identificador!!!", ui::mtError,
                 ui::TMsgDlgButtons{ui::mbOK});
  // The contract number is closed outside an insert: the person stays on the node id then.
  if (DBEnro_cont->CanFocus())
    DBEnro_cont->SetFocus();
  else
    DBEdit6->SetFocus();
}
