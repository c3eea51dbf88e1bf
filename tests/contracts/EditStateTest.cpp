// The contract form's key enabling by the row's state, its grid-column exits and edit buttons,
// the shift check boxes and the activity radio group, over a fresh demo database with the module
// made by its load entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoadedModuleTest.h"
#include "TestDatabase.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/FrmZqFecha.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZQDBQbe.h"
#include "ctl/ZqFecha.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGridColumns.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace {

// Moves the contract form through dataset states, column exits and direct handler calls, then
// reads back colours, enabled and read-only flags, captions and field values. Each test first
// calls MostrarContratos(), since the helpers reach the grid through the global FrmNmPvinc and the
// row through Contratos(). Fields are set before the exit or handler that reacts to them, and
// scripted answers are queued before the action that asks.
class EditStateTest : public LoadedModuleTest {
 protected:
  static ui::TColumn& Columna(const char* campo) {
    return *FrmNmPvinc->DBGFrm->Columns().Items(PosicionColumna(campo));
  }
  static db::TField& Campo(const char* name) { return *Contratos().FieldByName(name); }
  // The grid's cursor on the column, then on the next one: the first column's exit runs.
  void Salir(const char* campo) {
    // The second move always lands on cod_empl, so the helper suits only columns other than that
    // one.
    user.GridColumn(FrmNmPvinc->DBGFrm, campo);
    user.GridColumn(FrmNmPvinc->DBGFrm, "cod_empl");
  }

};

// Compares colours on all five key columns and their edits; abierta means edits enabled and
// columns writable. Colour and access are passed apart because a closed key is drawn differently
// while browsing and while editing.
void EsperarLlave(TFrmNmPvinc& form, ui::TColor columnas, ui::TColor edits, bool abierta) {
  for (const char* c : {"nro_cont", "cod_empl", "DtfNomEmpl", "DtfApeEmpl", "DtfCodInte"})
    EXPECT_EQ(form.DBGFrm->Columns().Items(PosicionColumna(c))->Color(), columnas) << c;
  for (ui::TDBEdit* e : {form.DBEnro_cont, form.DBEcod_empl, form.DBEDtfNomEmpl, form.DBEDtfApeEmpl,
                         form.DBEDtfCodInte})
    EXPECT_EQ(e->Color(), edits) << e->Name();
  EXPECT_EQ(form.DBEcod_empl->Enabled(), abierta);
  EXPECT_EQ(form.DBEnro_cont->Enabled(), abierta);
  // DtfApeEmpl is left out here because its column stays writable in every state, which the state
  // test checks separately.
  for (const char* c : {"nro_cont", "cod_empl", "DtfNomEmpl", "DtfCodInte"})
    EXPECT_EQ(form.DBGFrm->Columns().Items(PosicionColumna(c))->ReadOnly(), !abierta) << c;
}

TEST_F(EditStateTest, EachStateOpensOrClosesTheKey) {
  TFrmNmPvinc& form = MostrarContratos();
  EsperarLlave(form, ui::clInfoBk, ui::clWindow, false);

  // Raised before Edit() so that the check after it can see the state change lower it again.
  DtmNmContr->gBoHojaVida = true;
  Contratos().Edit();
  EsperarLlave(form, ui::clSilver, ui::clSilver, false);
  EXPECT_FALSE(DtmNmContr->gBoHojaVida);
  Contratos().Cancel();
  EsperarLlave(form, ui::clInfoBk, ui::clWindow, false);

  // The insert's state change empties the tree view with its lists; the row notification after
  // the defaults builds the new row's tree again, with no node chosen.
  int nodosAlInsertar = -1;
  // The count starts at -1, which no tree can report, so a handler that never saw the insert
  // cannot pass for an emptied tree.
  bool listasVacias = false;
  const rtl::TNotifyEvent cambioDeEstado = form.dtsFrm->OnStateChange;
  // The wrapper runs the form's own handler first and then measures, catching the tree between its
  // emptying and its rebuilding.
  form.dtsFrm->OnStateChange = [&](rtl::TObject* sender) {
    cambioDeEstado(sender);
    if (form.dtsFrm->State() != db::dsInsert) return;
    nodosAlInsertar = form.TreeView1->Items().Count();
    listasVacias = form.listaRmtAnive->Count() == 0 && form.ListaNivNodos->empty();
  };
  Contratos().Append();
  // The wrapper refers to this test's local variables, so the form gets its own handler back as
  // soon as the insert is done.
  form.dtsFrm->OnStateChange = cambioDeEstado;
  EsperarLlave(form, ui::clInfoBk, ui::clWindow, true);
  EXPECT_EQ(nodosAlInsertar, 0);
  EXPECT_TRUE(listasVacias);
  // Must hold before Root(0) is read.
  ASSERT_GT(form.TreeView1->Items().Count(), 0);
  EXPECT_EQ(form.TreeView1->Items().Root(0)->Text(), "ESTRUCTURA ORGANIZACIONAL");
  EXPECT_EQ(form.TreeView1->Selected(), nullptr);
  // The surname column keeps its read-only setting whatever the state.
  EXPECT_FALSE(Columna("DtfApeEmpl").ReadOnly());

  // A new row has no activity item: entering the dates group insists on one.
  script.Answer(ui::mrOk);
  form.GB3Enter(nullptr);
  EXPECT_EQ(script.Trace(), "Error[OK]:Indicador de Actividad no ha sido Seleccionado!!!=OK");
  Contratos().Cancel();
  EsperarLlave(form, ui::clInfoBk, ui::clWindow, false);

  Contratos().Close();
  // A closed dataset shows the same key as a browsing one.
  EsperarLlave(form, ui::clInfoBk, ui::clWindow, false);
  // A name no column bears is refused, not looked for past the last column.
  EXPECT_THROW(PosicionColumna("COD_EMPL"), rtl::Exception);
}

TEST_F(EditStateTest, LeavingAColumnWhileEditingOpensOrClosesItsDependants) {
  MostrarContratos();
  Contratos().Edit();
  // The indicator is written before the resolution, because the field rule refuses a resolution
  // while the indicator is "A".
  Campo("ind_acti").SetAsString("R");
  Campo("res_deja").SetAsString("R-1");
  Salir("ind_acti");
  for (const char* c : {"res_deja", "fec_deja", "cod_mdej", "DtfMotDeja"}) {
    EXPECT_EQ(Columna(c).Color(), ui::clInfoBk) << c;
    EXPECT_FALSE(Columna(c).ReadOnly()) << c;
  }
  // Opening the dependants keeps what was already typed in them.
  EXPECT_EQ(Campo("res_deja").AsString(), "R-1");

  // Queued ahead of the indicator's change, which can ask a question.
  script.Answer(ui::mrNo);
  Campo("ind_acti").SetAsString("A");
  // The date still holds a value after the indicator's change, so the null found below comes from
  // the column's exit.
  ASSERT_FALSE(Campo("fec_deja").IsNull());
  Salir("ind_acti");
  for (const char* c : {"res_deja", "fec_deja", "cod_mdej", "DtfMotDeja"}) {
    EXPECT_EQ(Columna(c).Color(), ui::clSilver) << c;
    EXPECT_TRUE(Columna(c).ReadOnly()) << c;
  }
  for (const char* c : {"res_deja", "fec_deja", "cod_mdej"}) EXPECT_TRUE(Campo(c).IsNull()) << c;

  // A row without shifts but with rotation: leaving man_turn must turn rotation back to "N" and
  // empty both shift codes.
  Campo("man_turn").SetAsString("N");
  Campo("rot_turn").SetAsString("S");
  Salir("man_turn");
  EXPECT_EQ(Campo("rot_turn").AsString(), "N");
  for (const char* c : {"cod_turn", "cod_gtur"}) EXPECT_TRUE(Campo(c).IsNull()) << c;
  for (const char* c : {"rot_turn", "cod_turn", "cod_gtur"}) EXPECT_TRUE(Columna(c).ReadOnly()) << c;
  Campo("man_turn").SetAsString("S");
  Salir("man_turn");
  // With man_turn at "S" the rotation column opens, while cod_turn stays read-only in the grid.
  EXPECT_FALSE(Columna("rot_turn").ReadOnly());
  EXPECT_TRUE(Columna("cod_turn").ReadOnly());

  Campo("rot_turn").SetAsString("S");
  Salir("rot_turn");
  // Rotation at "S" opens the group column and not the single shift.
  EXPECT_FALSE(Columna("cod_gtur").ReadOnly());
  EXPECT_TRUE(Columna("cod_turn").ReadOnly());

  // Leaving a column while browsing changes nothing.
  Contratos().Cancel();
  Salir("rot_turn");
  // The column keeps the setting from the last exit made while editing, although the cancelled row
  // may hold another rotation value.
  EXPECT_FALSE(Columna("cod_gtur").ReadOnly());
}

TEST_F(EditStateTest, TheEditButtonOpensTheColumnsDatePicker) {
  TFrmNmPvinc& form = MostrarContratos();
  struct TCaso {
    const char* campo;
    ctl::TZqFecha* selector;
  };
  for (const TCaso& c : {TCaso{"fec_suel", form.ZqFecha10}, TCaso{"fec_venc", form.ZqFecha1}}) {
    // Read before the picker runs and compared without regard to case, as the selector may spell
    // the field differently from the dataset.
    const std::string datField = c.selector->DatField();
    // The dialog's script is registered before the click, and Escape closes the picker with
    // Cancel.
    script.Dialog("FrmZqFecha", [this](ui::TForm&) { user.PressKey(ui::VK_ESCAPE); });
    form.DBGFrm->SetSelectedField(&Campo(c.campo));
    form.DBGFrmEditButtonClick(nullptr);
    EXPECT_EQ(script.Trace(), "Dialog:FrmZqFecha=Cancel") << c.campo;
    EXPECT_TRUE(rtl::SameText(datField, c.campo)) << datField;
    // Without this the second case's trace would still begin with the first case's dialog.
    script.ClearRecords();
  }
  // A column without a picker: the button must open nothing, so the record list stays empty.
  form.DBGFrm->SetSelectedField(&Campo("cod_empl"));
  form.DBGFrmEditButtonClick(nullptr);
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(EditStateTest, ShiftBoxesFollowTheRowAndClearTheShiftCodes) {
  TFrmNmPvinc& form = MostrarContratos();
  Contratos().Edit();
  // The click handlers are called directly, so the test itself writes the value that a real click
  // would have stored.
  Campo("man_turn").SetAsString("S");
  form.DBCB2Click(form.DBCB2);
  EXPECT_TRUE(form.DBCB3->Enabled());
  EXPECT_TRUE(form.DBEcod_turn->Enabled());
  EXPECT_EQ(form.DBLkCB7->Color(), ui::clWindow);

  Campo("rot_turn").SetAsString("S");
  form.DBCB3Click(form.DBCB3);
  EXPECT_TRUE(form.DBEcod_gtur->Enabled());
  EXPECT_EQ(form.DBLkCB9->Color(), ui::clWindow);
  // Shift code and shift group exclude each other: rotation "S" enables the group and disables the
  // code, and "N" swaps them back.
  EXPECT_FALSE(form.DBEcod_turn->Enabled());

  Campo("rot_turn").SetAsString("N");
  form.DBCB3Click(form.DBCB3);
  EXPECT_FALSE(form.DBEcod_gtur->Enabled());
  EXPECT_TRUE(form.DBEcod_turn->Enabled());
  EXPECT_TRUE(Campo("cod_turn").IsNull() && Campo("cod_gtur").IsNull());

  Campo("man_turn").SetAsString("N");
  // Rotation is set to "S" again so that clearing the first box has something to reset.
  Campo("rot_turn").SetAsString("S");
  form.DBCB2Click(form.DBCB2);
  EXPECT_EQ(Campo("rot_turn").AsString(), "N");
  EXPECT_TRUE(Campo("cod_turn").IsNull() && Campo("cod_gtur").IsNull());
  EXPECT_FALSE(form.DBCB3->Enabled());
  EXPECT_EQ(form.DBEcod_turn->Color(), ui::clSilver);
  EXPECT_EQ(form.DBLkCB9->Color(), ui::clSilver);

  // Browsing, the boxes only close the controls.
  Contratos().Cancel();
  // Taken after Cancel(), so it is the stored row's value that the two handlers must leave alone.
  const std::string rotacion = Campo("rot_turn").AsString();
  form.DBCB3Click(form.DBCB3);
  form.DBCB2Click(form.DBCB2);
  EXPECT_EQ(Campo("rot_turn").AsString(), rotacion);
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
}

TEST_F(EditStateTest, TheActivityItemNamesTheLastTwoDates) {
  TFrmNmPvinc& form = MostrarContratos();
  // One answer for each of the two indicator changes below.
  script.Answer(ui::mrNo).Answer(ui::mrNo);
  user.Choose(form.DBRG3, "Beneficiario Pensión");
  EXPECT_EQ(form.Label24->Caption(), "Fecha Pensión");
  EXPECT_EQ(form.Label25->Caption(), "Fecha Mesada Ad");
  // Choosing another item must bring the usual captions back, not keep the pension ones.
  user.Choose(form.DBRG3, "Jubilado");
  EXPECT_EQ(form.Label24->Caption(), "Fecha Cesantias");
  EXPECT_EQ(form.Label25->Caption(), "Fecha Vacaciones");
  EXPECT_TRUE(form.DBEres_deja->Enabled() && form.DBEcod_mdej->Enabled());
  EXPECT_EQ(form.DBEfec_deja->Color(), ui::clWindow);
}

TEST_F(EditStateTest, LeavingTheContractDateCopiesItWhileEditing) {
  TFrmNmPvinc& form = MostrarContratos();
  const rtl::TDateTime antes = Campo("fec_pose").AsDateTime();
  form.DBEdit2Exit(nullptr);
  // While browsing, the exit must not write, so the date is still the one read before it.
  EXPECT_EQ(Campo("fec_pose").AsDateTime(), antes);
  Contratos().Edit();
  Campo("fec_cont").SetAsDateTime(rtl::EncodeDate(2018, 3, 15));
  form.DBEdit2Exit(nullptr);
  // 15 March 2018, typed as the contract date, must reach all five dependent dates.
  for (const char* c : {"fec_pose", "fec_nomb", "fec_vaca", "fec_cesa", "fec_anti"})
    EXPECT_EQ(Campo(c).AsDateTime(), rtl::EncodeDate(2018, 3, 15)) << c;
}

}  // namespace
