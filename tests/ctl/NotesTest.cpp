// The notes button keeps notes per form and record in the platform table.
#include <gtest/gtest.h>

#include "ContractsForm.h"
#include "ctl/FrmZNotas.h"
#include "ctl/ZNotas.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"

namespace ctltest {
namespace {

// Clicks the notes button over the contracts dataset and checks both what the dialog lists and
// what reaches gn_notas. The fixture ties the button to a dataset, a key field, a form name and a
// user code; form name and key value select the notes, and the user code decides who may delete
// one. Dialog scripts and answers are queued before the click, since the click runs the whole
// dialog.
class NotesButton : public ContractsForm {
 protected:
  NotesButton() {
    notas = new ctl::TZNotas(form);
    notas->SetName("ZNotas1");
    notas->SetParent(form);
    notas->SetDataSet(QryNmContr);
    notas->SetDataField("cod_empl");
    notas->SetTituloForma("Definición de Contratos Pensionados");
    notas->SetNombreForma("FrmNmPvinc");
    notas->SetCodigoUsuario("DEMO");
  }

  template <class T>
  T* In(ui::TForm& f, const char* name) {
    // Gives null when the component is of another class than T.
    return dynamic_cast<T*>(f.FindComponent(name));
  }
  // Counts the notes of one company, form and record, so it also shows that the button wrote the
  // right key.
  std::int64_t Stored() {
    return db.Count("select count(*) from gn_notas where cod_empr = 1 and nom_form = 'FrmNmPvinc' "
                    "and val_llav = '10047520'");
  }

  ctl::TZNotas* notas = nullptr;
};

TEST_F(NotesButton, NotesAreAddedListedAndRemovedForTheCurrentRecord) {
  std::string caption, listed;
  script.Dialog("FrmZNotas", [&](ui::TForm& f) {
    caption = f.Caption();
    user.TypeText(In<ui::TEdit>(f, "EdtNota"), "Llamar al pensionado");
    user.Tick(In<ui::TCheckBox>(f, "ChkAlerta"), true);
    user.Click(In<ui::TControl>(f, "BtnAgregar"));
    user.TypeText(In<ui::TEdit>(f, "EdtNota"), "Revisar resolución");
    user.Click(In<ui::TControl>(f, "BtnAgregar"));
    auto* list = In<ui::TListBox>(f, "LstNotas");
    ASSERT_EQ(list->Items().Count(), 2);
    // Cuts each item at two spaces and a bracket, leaving out the tail, which is not compared
    // here.
    for (int k = 0; k < 2; ++k) listed += (k ? "|" : "") + list->Items()[k].substr(0, list->Items()[k].find("  ("));
    user.Choose(list, 0);
    user.Click(In<ui::TControl>(f, "BtnEliminar"));
    EXPECT_EQ(list->Items().Count(), 1);
    user.Click(In<ui::TControl>(f, "BtnCerrar"));
  });
  // Tied to the question's text, so that the deletion is confirmed only if this very question is
  // asked.
  script.Answer("¿Desea eliminar la nota seleccionada?", ui::mrYes);
  user.Click(notas);
  EXPECT_EQ(caption, "Notas / Alertas - Definición de Contratos Pensionados");
  EXPECT_EQ(listed, "[ALERTA] Llamar al pensionado|Revisar resolución");
  EXPECT_EQ(Stored(), 1);
  // The first note was deleted and the remaining one keeps number 2: notes are not renumbered.
  EXPECT_EQ(db.Count("select rmt_nota from gn_notas where val_llav = '10047520'"), 2);
  EXPECT_EQ(script.Trace(), "Dialog:FrmZNotas=OK;Confirmation[Yes,No]:¿Desea eliminar la nota seleccionada?=Yes");
}

TEST_F(NotesButton, AnotherUsersNoteStaysAndWithoutARecordNothingOpens) {
  // The author is OTRO while the button works for DEMO, so deleting is refused with a message and
  // the row stays.
  db.Run("INSERT INTO gn_notas VALUES (1, 'FrmNmPvinc', '10047520', 1, 'Nota ajena', 'N', 'OTRO', "
         "'2024-01-15 08:30:00');");
  script.Dialog("FrmZNotas", [&](ui::TForm& f) {
    user.Choose(In<ui::TListBox>(f, "LstNotas"), 0);
    user.Click(In<ui::TControl>(f, "BtnEliminar"));
    user.PressKey(ui::VK_ESCAPE);
  });
  script.Answer(ui::mrOk);
  user.Click(notas);
  EXPECT_EQ(Stored(), 1);

  // With the dataset closed there is no key value, and the click gives a message instead of a
  // dialog.
  QryNmContr->Close();
  script.Answer(ui::mrOk);
  user.Click(notas);
  EXPECT_EQ(script.Trace(),
            "Dialog:FrmZNotas=OK;Plain[OK]:Solo el autor puede eliminar la nota.=OK;"
            "Plain[OK]:No hay un registro seleccionado para sus notas.=OK");
}

}  // namespace
}  // namespace ctltest
