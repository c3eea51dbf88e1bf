/*
 * Shows an organisation tree in a modal form and returns the id of the node picked. The
 * constructor loads the form resource before it looks up the tree control. Preparar then has to
 * run before the handlers matter, as it sets the capture level and links each tree node to its
 * entry in nodos_. Both handlers read the selection through that link.
 */
#include "ctl/FrmZNivel.h"

#include <map>

#include "ctl/Registration.h"
#include "forms/Reader.h"
#include "ui/Dialogs.h"
#include "ui/Label.h"
#include "ui/TreeView.h"

namespace ctl {

TFrmZNivel::TFrmZNivel(rtl::TComponent* owner) : ui::TForm(owner) {
  RegisterClasses();
  forms::ReadComponentResource(this, "FrmZNivel");
  tree_ = rtl::FindPublished<ui::TTreeView>(*this, "TrvNiveles");
}

std::any TFrmZNivel::FindMethod(const std::string& name) {
  static const rtl::TPublished<TFrmZNivel> table{{"BtnAceptarClick", &TFrmZNivel::BtnAceptarClick},
                                                 {"TrvNivelesDblClick", &TFrmZNivel::TrvNivelesDblClick}};
  auto found = table.Find(this, name);
  return found.has_value() ? found : ui::TForm::FindMethod(name);
}

void TFrmZNivel::Preparar(const std::string& nombreArbol, const std::vector<TNodoNivel>& nodos, int nivelCaptura) {
  // The tree nodes keep pointers into this copy, so nodos_ must not grow, shrink or be reordered
  // while the tree shows them.
  nodos_ = nodos;
  captura_ = nivelCaptura;
  if (auto* l = dynamic_cast<ui::TLabel*>(FindComponent("LblArbol"))) l->SetCaption(nombreArbol);
  tree_->Items().Clear();
  shown_.assign(nodos_.size(), nullptr);
  ui::TTreeNode* root = tree_->Items().AddChild(nullptr, nombreArbol);
  std::map<int, ui::TTreeNode*> byId;
  for (size_t k = 0; k < nodos_.size(); ++k) {
    const TNodoNivel& n = nodos_[k];
    ui::TTreeNode* parent = root;
    if (n.padre != 0) {
      auto it = byId.find(n.padre);
      // The skipped node never enters byId, so its descendants are skipped too. With 5 (parent 0),
      // 8 (parent 7), 9 (parent 8), only 5 is shown.
      if (it == byId.end()) continue;  // a broken node list offers no made-up paths
      parent = it->second;
    }
    std::string text = "[" + std::to_string(n.codigo) + "] " +
                       (n.nombre.empty() ? std::string("NIVEL NO EXISTE EN BASE DE DATOS") : n.nombre);
    ui::TTreeNode* node = tree_->Items().AddChildObject(parent, text, &nodos_[k]);
    shown_[k] = node;
    byId[n.id] = node;
  }
  tree_->FullExpand();
  SetActiveControl(tree_);
}

ui::TTreeNode* TFrmZNivel::NodoDe(int id) const {
  for (size_t k = 0; k < nodos_.size(); ++k)
    if (nodos_[k].id == id) return shown_[k];
  return nullptr;
}

const TNodoNivel* TFrmZNivel::Seleccion() const {
  ui::TTreeNode* node = tree_->Selected();
  return node ? static_cast<const TNodoNivel*>(node->Data) : nullptr;
}

void TFrmZNivel::BtnAceptarClick(rtl::TObject*) {
  const TNodoNivel* n = Seleccion();
  // Deeper levels have higher numbers: with captura_ 2, a level 1 node is refused and level 3 is
  // accepted.
  if (!n || n->nivel < captura_) {
    ui::ShowMessage(captura_ > 1 ? "Seleccione un nivel " + std::to_string(captura_) + " o inferior del árbol."
                                 : "Seleccione un nivel del árbol.");
    return;
  }
  elegido_ = n->id;
  SetModalResult(ui::mrOk);
}

void TFrmZNivel::TrvNivelesDblClick(rtl::TObject* sender) {
  const TNodoNivel* n = Seleccion();
  // A double click above the capture level does nothing, without the message Aceptar would show.
  if (n && n->nivel >= captura_) BtnAceptarClick(sender);
}

}  // namespace ctl
