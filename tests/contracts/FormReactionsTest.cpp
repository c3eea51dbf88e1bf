// The contract form's reactions to the changes its data source reports, over a fresh demo
// database with the module made by its load entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadedModuleTest.h"
#include "TestDatabase.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace {

const char* const kPreguntaCargo = "Desea Actualizar Sueldos a Partir de Cargos ?";
const char* const kPreguntaActividad = "Desea Cambiar la Fecha Actual de Transacción?";
const char* const kExcede = "Sueldo Básico Excede el Sueldo Maximo asignado a este cargo!!!";

// kEmpleado: company 1's pensioner: position PEN01, salary 1297000 of 2024-01-01 (previous 1180270),
// concept 1 129700 of 2024-01-01, concepts 2 and 3 at 0 without date.

rtl::TDateTime Dia(int y, int m, int d) { return rtl::EncodeDate(y, m, d); }

class FormReactionsTest : public LoadedModuleTest {
 protected:
  // The contract in a fresh edit, with the résumé mark down as the edit's start leaves it.
  void Editar() {
    // A row still being edited or inserted is cancelled first, so each edit begins from the stored
    // values and not from those of the previous case.
    if (Contratos().State() != db::dsBrowse) Contratos().Cancel();
    Contratos().Edit();
    // Lowered after Edit, so a true seen later comes from the field the test wrote.
    // gBoCambioSueldo is not lowered here: cases expecting it false after one that raised it rely
    // on the cancel and the new edit.
    Dm().gBoHojaVida = false;
  }

  // The position's row where the position rule leaves it.
  static void CargoLeido(const char* codigo) {
    // Reads the row of company 1 and the given position. Tests call this before writing cod_carg,
    // because the amounts they expect afterwards, such as 2800000 for ANA01, are those of this
    // row.
    gnnorma::DtmGnLibre->ReConsultar(Dm().QryBusCarg, {rtl::Variant(1), rtl::Variant(std::string(codigo))});
  }

  static TDtmNmContr& Dm() { return *DtmNmContr; }
  static db::TField& Campo(const char* name) { return *Contratos().FieldByName(name); }

};

// Under the Spanish locale amounts show with its separators and a decimal is typed with its
// comma; the settings of the rest of the tests are put back.
TEST_F(FormReactionsTest, UnderTheSpanishLocaleAmountsAndTypedDecimalsUseItsSeparators) {
  const rtl::TFormatSettings saved = rtl::FormatSettings();
  rtl::FormatSettings() = rtl::LocaleFormatSettings("es_CO.UTF-8");
  struct Restore {
    rtl::TFormatSettings s;
    ~Restore() { rtl::FormatSettings() = s; }
  } restore{saved};
  ASSERT_EQ(rtl::FormatSettings().DecimalSeparator, ',') << "es_CO.UTF-8 is not available";

  TFrmNmPvinc& form = MostrarContratos();
  EXPECT_EQ(Campo("sue_basi").DisplayText(), "1.297.000,00");
  Editar();
  user.TypeText(form.DBEditPORRUAF, "35,5");
  user.Leave();
  EXPECT_EQ(Campo("POR_RUAF").AsFloat(), 35.5);
  EXPECT_EQ(form.DBEditPORRUAF->Text(), "35,5");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(FormReactionsTest, EachFieldWrittenSetsItsDependentFieldsAndMarks) {
  TFrmNmPvinc& form = MostrarContratos();
  ASSERT_TRUE(form.TbSFijo1->TabVisible() && form.TbsFijo2->TabVisible() && form.TbSFijo3->TabVisible());
  // Kept from the stored row before any edit: each case starts from that row, so fec_deja must
  // still equal this unless the case empties it.
  const rtl::TDateTime novedad = Campo("fec_deja").AsDateTime();
  ASSERT_FALSE(Campo("fec_deja").IsNull());

  // One row for each field written. For example, sue_basi set to 1500000 must move the old 1297000
  // into sue_ante and raise both marks, while a concept amount raises only the salary mark.
  struct TCase {
    const char* field;
    rtl::Variant value;
    const char* dependent;     // a field the reaction writes; nullptr: none
    rtl::Variant expected;     // its value after (empty: emptied)
    bool hojaVida;
    bool cambioSueldo;
    bool novedadVaciada;
  };
  // The rows for cod_ccos, cod_esca and cod_cenp write back the value the field already holds, so
  // their expected marks show that a reaction runs on the write itself and needs no difference in
  // value.
  const TCase cases[] = {
      {"sue_basi", rtl::Variant(1500000.0), "sue_ante", rtl::Variant(1297000.0), true, true, false},
      {"con_fij1", rtl::Variant(150000.0), "ant_fij1", rtl::Variant(129700.0), false, true, false},
      {"con_fij2", rtl::Variant(5.0), "ant_fij2", rtl::Variant(0.0), false, true, false},
      {"con_fij3", rtl::Variant(7.0), "ant_fij3", rtl::Variant(0.0), false, true, false},
      {"tip_cont", rtl::Variant("F"), nullptr, {}, true, false, true},
      {"tip_remu", rtl::Variant("C"), nullptr, {}, true, false, true},
      {"tip_sala", rtl::Variant("F"), nullptr, {}, true, false, true},
      {"fec_cont", rtl::Variant(Dia(2019, 4, 1)), nullptr, {}, true, false, true},
      {"fec_venc", rtl::Variant(Dia(2030, 4, 1)), nullptr, {}, true, false, true},
      {"cod_ccos", Campo("cod_ccos").Value(), nullptr, {}, true, false, true},
      {"cod_esca", Campo("cod_esca").Value(), nullptr, {}, true, false, true},
      {"cod_cenp", Campo("cod_cenp").Value(), nullptr, {}, true, false, true},
      // An inactive or other code is no activity change: nothing asked, nothing emptied.
      {"ind_acti", rtl::Variant("I"), "res_deja", Campo("res_deja").Value(), true, false, false},
      {"obs_erva", rtl::Variant("otra"), nullptr, {}, false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.field);
    Editar();
    Campo(c.field).SetValue(c.value);
    if (c.dependent) {
      // The stored res_deja used as an expected value may itself be null, so an empty expectation
      // is checked with IsNull. Other values are compared as text, which lets one table hold both
      // numbers and strings.
      if (c.expected.IsEmptyOrNull())
        EXPECT_TRUE(Campo(c.dependent).IsNull());
      else
        EXPECT_EQ(Campo(c.dependent).AsString(), c.expected.AsString());
    }
    EXPECT_EQ(Dm().gBoHojaVida, c.hojaVida);
    EXPECT_EQ(Dm().gBoCambioSueldo, c.cambioSueldo);
    if (c.novedadVaciada)
      EXPECT_TRUE(Campo("fec_deja").IsNull());
    else
      EXPECT_EQ(Campo("fec_deja").AsDateTime(), novedad);
  }
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(FormReactionsTest, AnActiveCodeAsksAboutTheNoveltyDateInAnEditAndEmptiesTheRetirement) {
  // Both retirement columns are filled before the form reads the row, as otherwise the IsNull
  // checks below would pass without any reaction.
  db.Run("UPDATE nm_contr SET res_deja = 'R1', cod_mdej = '01' WHERE cod_empr = 1 AND cod_empl = 10015840");
  MostrarContratos();
  struct TCase {
    const char* code;
    ui::TModalResult answer;
    bool novedadVaciada;
  };
  // The date is emptied on mrYes alone; mrNo and mrCancel keep it. The retirement fields are
  // emptied whatever the answer. The last case writes P over the P the row was found by, and the
  // question still comes.
  for (const TCase& c : {TCase{"J", ui::mrYes, true}, TCase{"B", ui::mrNo, false}, TCase{"A", ui::mrCancel, false},
                         TCase{"P", ui::mrYes, true}}) {
    SCOPED_TRACE(c.code);
    Editar();
    // Confirms that the cancel in Editar brought back the value emptied by the previous case.
    ASSERT_EQ(Campo("res_deja").AsString(), "R1");
    script.ClearRecords();
    // Queued before the write, because the question is asked while the field is being set.
    script.Answer(kPreguntaActividad, c.answer);
    Campo("ind_acti").SetAsString(c.code);
    EXPECT_EQ(script.Records().size(), 1u) << script.Trace();
    EXPECT_EQ(Campo("fec_deja").IsNull(), c.novedadVaciada);
    EXPECT_TRUE(Campo("res_deja").IsNull());
    EXPECT_TRUE(Campo("cod_mdej").IsNull());
    EXPECT_TRUE(Dm().gBoHojaVida);
  }
}

TEST_F(FormReactionsTest, TheStartDateMovesTheDatesAfterItAndTheirMarksAndAnEmptiedOneEmptiesThem) {
  TFrmNmPvinc& form = MostrarContratos();
  Editar();
  // Earlier than the salary date: the mark moves first, so the salary date may follow.
  Campo("fec_ingr").SetAsDateTime(Dia(2020, 5, 4));
  for (const char* f : {"fec_cesa", "fec_vaca", "fec_anti", "fec_suel", "fec_fij1", "fec_fij2", "fec_fij3"})
    EXPECT_EQ(Campo(f).AsDateTime(), Dia(2020, 5, 4)) << f;
  for (const rtl::Variant* mark : {&Dm().gDtFechaSueldo, &Dm().gFechaConcepto1, &Dm().gFechaConcepto2,
                                   &Dm().gFechaConcepto3})
    EXPECT_EQ(mark->AsDateTime(), Dia(2020, 5, 4));
  EXPECT_TRUE(Campo("fec_deja").IsNull());
  EXPECT_TRUE(Dm().gBoHojaVida);

  // A hidden concept tab keeps its date; its mark moves all the same.
  Editar();
  form.TbsFijo2->SetTabVisible(false);
  Campo("fec_ingr").SetAsDateTime(Dia(2021, 7, 8));
  EXPECT_EQ(Campo("fec_fij1").AsDateTime(), Dia(2021, 7, 8));
  EXPECT_TRUE(Campo("fec_fij2").IsNull());
  EXPECT_EQ(Dm().gFechaConcepto2.AsDateTime(), Dia(2021, 7, 8));

  // An emptied start date empties what follows it (no 30/12/1899 written).
  Campo("fec_ingr").Clear();
  for (const char* f : {"fec_cesa", "fec_vaca", "fec_anti", "fec_suel", "fec_fij1"}) EXPECT_TRUE(Campo(f).IsNull()) << f;
  EXPECT_TRUE(Dm().gDtFechaSueldo.IsEmptyOrNull());
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(FormReactionsTest, TheSnapshotIsTakenWhenTheRowChangesAsAWholeAndAtANewTreeNode) {
  TFrmNmPvinc& form = MostrarContratos();
  Editar();
  // Locate made this row current, and that is when the amounts and dates were taken. Concept 2 has
  // no stored date, so its mark is empty.
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1297000.0);
  EXPECT_DOUBLE_EQ(form.gVrConcepto1.AsFloat(), 129700.0);
  EXPECT_EQ(Dm().gDtFechaSueldo.AsDateTime(), Dia(2024, 1, 1));
  EXPECT_EQ(Dm().gFechaConcepto1.AsDateTime(), Dia(2024, 1, 1));
  EXPECT_TRUE(Dm().gFechaConcepto2.IsEmptyOrNull());

  // Field writes do not move it: the second change stores the same previous salary.
  Campo("sue_basi").SetAsFloat(1400000);
  // If the write before this one had moved the snapshot, sue_ante would now hold 1400000 and not
  // 1297000.
  Campo("sue_basi").SetAsFloat(1500000);
  EXPECT_DOUBLE_EQ(Campo("sue_ante").AsFloat(), 1297000.0);

  // A new tree node retakes it in the edit.
  Campo("rmt_nive").SetAsInteger(Campo("rmt_nive").AsInteger());
  // Writing rmt_nive with its own value is enough. The snapshot takes the salary now in the edited
  // row, 1500000, rather than the stored 1297000, so the next change puts 1500000 into sue_ante.
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1500000.0);
  Campo("sue_basi").SetAsFloat(1600000);
  EXPECT_DOUBLE_EQ(Campo("sue_ante").AsFloat(), 1500000.0);

  // The cancel brings back the stored row and its snapshot.
  Contratos().Cancel();
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1297000.0);

  // A new row's snapshot holds its defaults; its start-date default dates the salary today.
  Contratos().Insert();
  // Fatal, because without a new row the checks below would read the old contract.
  ASSERT_EQ(Contratos().State(), db::dsInsert) << script.Trace();
  EXPECT_TRUE(form.gVrSueldo.IsEmptyOrNull());
  // This is the day of the fixture's fixed clock, without its time of 09:26:53.
  EXPECT_EQ(Dm().gDtFechaSueldo.AsDateTime(), Dia(2026, 3, 14));
  for (const char* f : {"fec_cesa", "fec_vaca", "fec_anti", "fec_suel", "fec_fij1", "fec_fij2", "fec_fij3"})
    EXPECT_EQ(Campo(f).AsDateTime(), Dia(2026, 3, 14)) << f;
  // The activity default asks nothing in an insert; its own later default fills the novelty date.
  EXPECT_TRUE(Dm().gBoHojaVida);
  EXPECT_FALSE(Campo("fec_deja").IsNull());
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(FormReactionsTest, WhileAListingRunsRowsKeepTheSnapshotButSetCaptionsAndShifts) {
  // All of company 1's contracts share man_turn S, so the query finds every one of them.
  // kEmpleado's row then differs in activity and rotation, so leaving it must change both the
  // captions and the shift controls.
  db.Run("UPDATE nm_contr SET ind_acti = 'P', man_turn = 'S', rot_turn = 'S' WHERE cod_empr = 1");
  db.Run("UPDATE nm_contr SET ind_acti = 'B', rot_turn = 'N' WHERE cod_empr = 1 AND cod_empl = 10015840");
  TFrmNmPvinc& form = MostrarContratos("man_turn", "S");
  // Activity B selects the pension captions, and rot_turn N opens the single shift and greys the
  // shift group. The P and S of the other rows give the opposite below.
  EXPECT_EQ(form.Label24->Caption(), "Fecha Pensión");
  EXPECT_EQ(form.Label25->Caption(), "Fecha Mesada Ad");
  EXPECT_TRUE(form.DBEcod_turn->Enabled());
  EXPECT_TRUE(form.DBLkCB7->Enabled());
  EXPECT_FALSE(form.DBEcod_gtur->Enabled());
  EXPECT_EQ(form.DBEcod_gtur->Color(), ui::clSilver);
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1297000.0);

  // From here on a row change must leave gVrSueldo at kEmpleado's 1297000, even though the
  // captions and controls follow the new row.
  form.gBoIndReporte = true;
  Contratos().First();
  // First may land on kEmpleado's own row, in which case one step leaves it. The assertion after
  // it stops the test if there is no other row to move to.
  if (Campo("cod_empl").AsFloat() == kEmpleado) Contratos().Next();
  ASSERT_NE(Campo("cod_empl").AsFloat(), kEmpleado);
  EXPECT_EQ(form.Label24->Caption(), "Fecha Cesantias");
  EXPECT_EQ(form.Label25->Caption(), "Fecha Vacaciones");
  EXPECT_FALSE(form.DBEcod_turn->Enabled());
  EXPECT_TRUE(form.DBEcod_gtur->Enabled());
  EXPECT_EQ(form.DBEcod_gtur->Color(), ui::clWindow);
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1297000.0);

  form.gBoIndReporte = false;
  // Going back to kEmpleado and then on makes the last move a row change with the flag down, so
  // the snapshot must equal the salary of the row it ends on.
  Contratos().Locate("cod_empl", rtl::Variant(kEmpleado));
  Contratos().Next();
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), Campo("sue_basi").AsFloat());
}

TEST_F(FormReactionsTest, APositionAnsweredOkTakesItsSalaryAndConfiguredConcepts) {
  // A position without a technical bonus gives the contract 0.
  db.Run("UPDATE bi_cargo SET pri_tecn = NULL WHERE cod_empr = 1 AND cod_carg = 'ANA01'");
  TFrmNmPvinc& form = MostrarContratos();
  // The amounts expected for concepts 1 and 2 are taken from the position only when these flags
  // are up.
  ASSERT_TRUE(form.gBoConFijo1 && form.gBoConFijo2);
  // Read from the form so the test holds either way: 56000 from the position when concept 3 is
  // configured, otherwise the contract's stored 0.
  const bool tercero = form.gBoConFijo3;
  Editar();
  // Raised first, so that sue_ante can tell the amount standing before the update, 1400000, from
  // the stored 1297000.
  Campo("sue_basi").SetAsFloat(1400000);
  CargoLeido("ANA01");
  script.Answer(kPreguntaCargo, ui::mrOk);
  Campo("cod_carg").SetAsString("ANA01");

  // An answer left over would mean the question was never asked.
  EXPECT_TRUE(script.Unused().empty()) << script.Trace();
  // The previous amounts are those that stood before the update.
  EXPECT_DOUBLE_EQ(Campo("sue_ante").AsFloat(), 1400000.0);
  EXPECT_DOUBLE_EQ(Campo("sue_basi").AsFloat(), 2800000.0);
  // The dates of the salary and of concept 1 still read as stored, and concept 2 remains without
  // one: the update changes amounts only.
  EXPECT_EQ(Campo("fec_suel").AsDateTime(), Dia(2024, 1, 1));
  EXPECT_DOUBLE_EQ(Campo("ant_fij1").AsFloat(), 129700.0);
  EXPECT_DOUBLE_EQ(Campo("con_fij1").AsFloat(), 280000.0);
  EXPECT_EQ(Campo("fec_fij1").AsDateTime(), Dia(2024, 1, 1));
  // Checked apart from the amount, to tell a 0 that was written from a field left empty.
  EXPECT_FALSE(Campo("con_fij2").IsNull());
  EXPECT_DOUBLE_EQ(Campo("con_fij2").AsFloat(), 0.0);
  EXPECT_TRUE(Campo("fec_fij2").IsNull());
  EXPECT_DOUBLE_EQ(Campo("con_fij3").AsFloat(), tercero ? 56000.0 : 0.0);
  // The snapshot was retaken before the position's 2800000 went in, which is how sue_ante came to
  // be 1400000.
  EXPECT_DOUBLE_EQ(form.gVrSueldo.AsFloat(), 1400000.0);
  EXPECT_DOUBLE_EQ(form.gVrConcepto1.AsFloat(), 129700.0);
  EXPECT_TRUE(Dm().gBoCambioSueldo);
  EXPECT_TRUE(Dm().gBoHojaVida);
  EXPECT_TRUE(Campo("fec_deja").IsNull());
  EXPECT_EQ(Campo("cod_carg").AsString(), "ANA01");
}

TEST_F(FormReactionsTest, APositionAnsweredIgnoreOrClosedLeavesTheSalaryAndTheMarkDown) {
  MostrarContratos();
  // Each answer starts with a typed salary and the mark up. Both must keep the 1400000 and the
  // stored concept but lower the mark.
  for (ui::TModalResult answer : {ui::mrIgnore, ui::mrCancel}) {
    SCOPED_TRACE(answer);
    Editar();
    Campo("sue_basi").SetAsFloat(1400000);
    ASSERT_TRUE(Dm().gBoCambioSueldo);
    CargoLeido("ANA01");
    script.Answer(kPreguntaCargo, answer);
    Campo("cod_carg").SetAsString("ANA01");
    EXPECT_TRUE(script.Unused().empty()) << script.Trace();
    EXPECT_DOUBLE_EQ(Campo("sue_basi").AsFloat(), 1400000.0);
    EXPECT_DOUBLE_EQ(Campo("con_fij1").AsFloat(), 129700.0);
    EXPECT_FALSE(Dm().gBoCambioSueldo);
    EXPECT_TRUE(Dm().gBoHojaVida);
  }
  // A new contract is asked the same.
  Contratos().Cancel();
  // The loop's last pass left the row in edit, hence the cancel before this insert.
  Contratos().Insert();
  CargoLeido("AUX01");
  script.Answer(kPreguntaCargo, ui::mrOk);
  Campo("cod_carg").SetAsString("AUX01");
  EXPECT_TRUE(script.Unused().empty()) << script.Trace();
  EXPECT_DOUBLE_EQ(Campo("sue_basi").AsFloat(), 1450000.0);
  EXPECT_TRUE(Dm().gBoCambioSueldo);
}

TEST_F(FormReactionsTest, ARefusedPositionSalaryKeepsTheOldSalaryAndTheNewPosition) {
  // Puts the position's salary above its own maximum, which is left unchanged, so accepting the
  // question leads to a refused amount.
  db.Run("UPDATE bi_cargo SET sue_basi = 5000000 WHERE cod_empr = 1 AND cod_carg = 'ANA01'");
  MostrarContratos();
  db::TField& sueldo = Campo("sue_basi");
  // Where the salary rule is not bound yet, a stand-in that refuses as it does.
  if (!sueldo.OnValidate)
    sueldo.OnValidate = [](db::TField* f) {
      // The maximum comes from the row that CargoLeido read, and one of 0 refuses nothing.
      const double maximo = DtmNmContr->QryBusCargsue_maxi->AsFloat();
      if (maximo > 0 && f->AsFloat() > maximo) throw rtl::Exception(kExcede);
    };
  Editar();
  CargoLeido("ANA01");
  script.Answer(kPreguntaCargo, ui::mrOk);
  // Written as a try block rather than EXPECT_THROW so that the message can be compared too.
  try {
    Campo("cod_carg").SetAsString("ANA01");
    ADD_FAILURE() << "the position's salary was accepted";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), kExcede);
  }
  // These values show where the update stopped: sue_ante had already taken 1297000 in place of the
  // stored 1180270, but the salary, both concept 1 amounts and the mark had not been touched.
  EXPECT_DOUBLE_EQ(Campo("sue_ante").AsFloat(), 1297000.0);
  EXPECT_DOUBLE_EQ(sueldo.AsFloat(), 1297000.0);
  EXPECT_DOUBLE_EQ(Campo("con_fij1").AsFloat(), 129700.0);
  EXPECT_DOUBLE_EQ(Campo("ant_fij1").AsFloat(), 0.0);
  EXPECT_FALSE(Dm().gBoCambioSueldo);
  // The exception leaves from the reaction to the position, after the field took its value, so the
  // new code stays.
  EXPECT_EQ(Campo("cod_carg").AsString(), "ANA01");
}

}  // namespace
