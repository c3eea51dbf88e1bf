#pragma once
#include <string>
#include <vector>

#include "ui/Form.h"

namespace ui {
class TTreeView;
class TTreeNode;
}  // namespace ui

namespace ctl {

// One node of an organisation tree as the level picker shows it.
struct TNodoNivel {
  int id = 0;        // rmt_aniv
  int nivel = 0;     // num_nive, 1 for the top level
  int codigo = 0;    // cod_nive
  int padre = 0;     // rmt_ante, 0 under the tree's root
  std::string nombre;  // nom_nive; empty when the level value is missing
};

// The level picker's dialog: the tree under its root, each node "[code] name". A node can be
// chosen (Aceptar or a double click) when its level is at least the capture level.
class TFrmZNivel : public ui::TForm {
 public:
  explicit TFrmZNivel(rtl::TComponent* owner);
  UI_CLASS(TFrmZNivel, ui::TForm)

  // Builds the tree. Nodes whose parent is not among the nodes before them are left out.
  void Preparar(const std::string& nombreArbol, const std::vector<TNodoNivel>& nodos, int nivelCaptura);
  ui::TTreeView* Arbol() const { return tree_; }
  // The tree node of a node id; nullptr when it is not shown.
  ui::TTreeNode* NodoDe(int id) const;
  // The chosen node's id, once the dialog ended with mrOk.
  int Elegido() const { return elegido_; }

  void BtnAceptarClick(rtl::TObject* sender);
  void TrvNivelesDblClick(rtl::TObject* sender);
  std::any FindMethod(const std::string& name) override;

 private:
  ui::TTreeView* tree_ = nullptr;
  std::vector<TNodoNivel> nodos_;
  std::vector<ui::TTreeNode*> shown_;  // by position in nodos_, nullptr when left out
  int captura_ = 0;
  int elegido_ = 0;
  const TNodoNivel* Seleccion() const;
};

}  // namespace ctl
