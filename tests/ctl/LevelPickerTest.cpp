// The level picker over the demo trees: its own query through the owner's connection, the
// capture level, the chosen node's id.
#include <gtest/gtest.h>

#include "CtlFixture.h"
#include "ctl/FrmZNivel.h"
#include "ctl/ZNivel.h"
#include "rtl/Exceptions.h"
#include "ui/TreeView.h"

namespace ctltest {
namespace {

// Drives the level picker's tree dialog and checks which node id comes back, which nodes may be
// chosen and how the tree is built from the stored levels. Each test first queues a dialog script,
// then calls EjecutarFrmNiveles, which runs that script while the dialog is open. TreeText walks
// the tree depth first and puts children in braces, so a parent A with children B and C reads
// A{B,C}.
std::string TreeText(const ui::TTreeNode* node) {
  std::string out = node->Text();
  if (node->HasChildren()) {
    out += "{";
    for (int k = 0; k < node->Count(); ++k) out += (k ? "," : "") + TreeText(node->Item(k));
    out += "}";
  }
  return out;
}

class LevelPicker : public CtlTest {
 protected:
  LevelPicker() {
    picker = new ctl::TZNivel(form);
    picker->SetName("ZNivel1");
    picker->SetParent(form);
  }

  // The next tree dialog: its tree is kept, then the user acts.
  void Dialog(std::function<void(ctl::TFrmZNivel&)> actions) {
    script.Dialog("FrmZNivel", [this, actions](ui::TForm& f) {
      auto& dialog = dynamic_cast<ctl::TFrmZNivel&>(f);
      // The tree is copied before the actions run, because the tests compare it after the dialog
      // has closed.
      tree = TreeText(dialog.Arbol()->Items().GetFirstNode());
      actions(dialog);
    });
  }
  void Accept(ctl::TFrmZNivel& d) { user.Click(dynamic_cast<ui::TControl*>(d.FindComponent("BtnAceptar"))); }

  ctl::TZNivel* picker = nullptr;
  std::string tree;
};

TEST_F(LevelPicker, ReturnsTheNodeChosenInTheCompanysTree) {
  Dialog([this](ctl::TFrmZNivel& d) {
    user.SelectNode(d.Arbol(), d.NodoDe(412));
    Accept(d);
  });
  EXPECT_TRUE(picker->EjecutarFrmNiveles(1, 2, "BI"));
  EXPECT_TRUE(picker->Seleccionado());
  EXPECT_EQ(picker->NivelSeleccionado(), 412);
  EXPECT_EQ(tree, "ESTRUCTURA POR SEDES{[1] REGION ANDINA{[1] BOGOTA,[2] MEDELLIN},[2] REGION CARIBE{[3] BARRANQUILLA}}");

  Dialog([this](ctl::TFrmZNivel&) { user.PressKey(ui::VK_ESCAPE); });
  EXPECT_FALSE(picker->EjecutarFrmNiveles(1, 2, "BI"));
  // Cancelling gives 0, not the 412 left from the earlier choice.
  EXPECT_EQ(picker->NivelSeleccionado(), 0);
}

TEST_F(LevelPicker, ANodeAboveTheCaptureLevelCannotBeChosen) {
  picker->SetNivelCaptura(2);
  Dialog([this](ctl::TFrmZNivel& d) {
    user.SelectNode(d.Arbol(), d.NodoDe(401));
    // Node 401 lies above level 2. The button brings the message and the double click adds no
    // second one, so a single answer is queued and the result stays mrNone.
    Accept(d);
    user.DblClick(d.Arbol());
    EXPECT_EQ(d.ModalResult(), ui::mrNone);
    user.SelectNode(d.Arbol(), d.NodoDe(413));
    user.DblClick(d.Arbol());
  });
  script.Answer(ui::mrOk);
  EXPECT_TRUE(picker->EjecutarFrmNiveles(1, 2, "BI"));
  EXPECT_EQ(picker->NivelSeleccionado(), 413);
  EXPECT_EQ(script.Trace(), "Dialog:FrmZNivel=OK;Plain[OK]:Seleccione un nivel 2 o inferior del árbol.=OK");
}

TEST_F(LevelPicker, AMissingLevelValueIsMarkedAndANodeWithoutItsParentLeftOut) {
  // Node 414 hangs from 402 but its code 9 has no level value, so it appears with the marker text.
  // Node 415 names parent 999, which is not in the tree, so it gets no node.
  db.Run("INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES "
         "(1, 414, 2, 'BI', 2, 9, 402), (1, 415, 2, 'BI', 2, 1, 999);");
  Dialog([this](ctl::TFrmZNivel& d) {
    EXPECT_EQ(d.NodoDe(415), nullptr);
    user.PressKey(ui::VK_ESCAPE);
  });
  picker->EjecutarFrmNiveles(1, 2, "BI");
  EXPECT_EQ(tree,
            "ESTRUCTURA POR SEDES{[1] REGION ANDINA{[1] BOGOTA,[2] MEDELLIN},"
            "[2] REGION CARIBE{[3] BARRANQUILLA,[9] NIVEL NO EXISTE EN BASE DE DATOS}}");
}

TEST_F(LevelPicker, ATreeTheCompanyLacksIsAnError) {
  try {
    picker->EjecutarFrmNiveles(2, 2, "BI");
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "El árbol 2 no existe para la empresa 2");
  }
  // The error comes before a dialog opens, so nothing was recorded.
  EXPECT_TRUE(script.Records().empty());
}

}  // namespace
}  // namespace ctltest
