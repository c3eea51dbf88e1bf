// The help-information component: label and answer pairs of unequal counts, shown on a press.
#include <gtest/gtest.h>

#include "ctl/ZInfoAyuda.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"

namespace ctltest {
namespace {

// Presses labels on a form and reads from a scripted user which information boxes opened. The
// fixture builds three labels, gives the third a handler of its own, and creates the component
// with the form as owner. Assigning pairs labels with answers by position, and a press then runs
// both the component's handler and the label's own.
class HelpInfo : public ::testing::Test {
 protected:
  HelpInfo() {
    for (const char* caption : {"Turnos", "Cargo", "Centro de Costo"}) {
      auto* l = new ui::TLabel(&form);
      l->SetParent(&form);
      l->SetCaption(caption);
      labels.push_back(l);
    }
    labels[2]->OnMouseDown = [this](rtl::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { own += "own;"; };
  }
  void Press(int k, ui::TMouseButton button = ui::mbLeft) { labels[k]->MouseDown(button, 0, 1, 1); }

  ui::TScriptedInteraction script;
  ui::TInteractionScope scope{script};
  ui::TForm form{nullptr};
  ctl::TZInfoAyuda* ayuda = new ctl::TZInfoAyuda(&form);
  std::vector<ui::TLabel*> labels;
  std::string own;
};

TEST_F(HelpInfo, EachLabelShowsItsAnswerWhateverTheCounts) {
  // Two answers for three labels: the third label has no answer, so its press shows an empty box,
  // and its own handler still runs.
  ayuda->AsignarEventosMouseDown(labels, rtl::VarArrayOf({"C:\\Velmar\\ZNmTurno", "C:\\Velmar\\ZBiCargo"}));
  script.Answer(ui::mrOk).Answer(ui::mrOk);
  Press(0);
  Press(2);
  // A right press opens nothing, hence two boxes for three presses.
  Press(1, ui::mbRight);
  EXPECT_EQ(script.Trace(), "Information[OK]:C:\\Velmar\\ZNmTurno=OK;Information[OK]:=OK");
  EXPECT_EQ(script.Records()[0].caption, "Turnos");
  EXPECT_EQ(own, "own;");

  // More answers than labels, and no labels at all.
  ayuda->AsignarEventosMouseDown({labels[0]}, rtl::VarArrayOf({"a", "b", "c"}));
  EXPECT_EQ(ayuda->LabelCount(), 1);
  // An empty label list releases labels[0], yet both answers are stored.
  ayuda->AsignarEventosMouseDown({}, rtl::VarArrayOf({"a", "b"}));
  EXPECT_EQ(ayuda->LabelCount(), 0);
  EXPECT_EQ(ayuda->Respuestas().size(), 2u);
  Press(0);
  Press(2);
  EXPECT_EQ(script.Records().size(), 2u);
  EXPECT_EQ(own, "own;own;");
}

TEST_F(HelpInfo, AssigningAgainDoesNotStackAndFreeingGivesTheLabelsTheirHandlersBack) {
  ayuda->AsignarEventosMouseDown(labels, rtl::VarArrayOf({"1", "2", "3"}));
  // The second assignment replaces the first, so one press gives one box, with z and not 3.
  ayuda->AsignarEventosMouseDown(labels, rtl::VarArrayOf({"x", "y", "z"}));
  script.Answer(ui::mrOk);
  Press(2);
  EXPECT_EQ(script.Trace(), "Information[OK]:z=OK");
  EXPECT_EQ(own, "own;");
  ayuda->CrearLlavesInformacion("ORIGEN", "DESTINO", labels[1]);
  EXPECT_EQ(ayuda->Llaves().size(), 1u);
  // Deleted ahead of its owner, the component must leave no handler behind that still points to
  // it.
  delete ayuda;
  Press(2);
  Press(0);
  EXPECT_EQ(own, "own;own;");
  EXPECT_EQ(script.Records().size(), 1u);
}

}  // namespace
}  // namespace ctltest
