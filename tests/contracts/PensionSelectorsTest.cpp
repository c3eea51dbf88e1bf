// The pension selectors and the invalidity percentage of the contract form, driven as a user
// would, over a fresh demo database with the module made by its load entry.
#include <gtest/gtest.h>

#include "LoadedModuleTest.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBNavigator.h"
#include "ui/Form.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace {

const char* const kPorcentajeIncorrecto = "El Porcentaje de Invalidez no es un Valor Correcto";

// kEmpleado: company 1's contract of a pensioner class 2, pension type 101, cause 0 and modality 1.

// The code an item stands for, read from its own text (which begins with it); the blank last
// pension type stands for 124.
int CodigoDelTexto(const std::string& item) {
  // Trimming turns the blank item " " into an empty string, which has no digits to read and so
  // needs its own answer.
  const std::string t = rtl::Trim(item);
  if (t.empty()) return 124;
  // The cast to unsigned char keeps isdigit defined for bytes above 127, which a plain char may
  // hold as negative values.
  size_t n = 0;
  while (n < t.size() && std::isdigit(static_cast<unsigned char>(t[n]))) ++n;
  // For "115. Gracia" the scan stops at the dot with n = 3 and the result is 115.
  return rtl::StrToInt(t.substr(0, n));
}

class PensionSelectorsTest : public LoadedModuleTest {
 protected:
  // The format settings are shared by the whole process, so separators changed by one test would
  // reach the next. They are put back last, after the base class has taken the module down.
  void TearDown() override {
    LoadedModuleTest::TearDown();
    rtl::FormatSettings() = formato_;
  }

  // The host's load for the demo user and company 1, shown: the company's change has run.
  TFrmNmPvinc& Mostrar() {
    // Cargar has to come first, since FrmNmPvinc is read only after it. The company is then picked
    // by name in the shown form, as a user would.
    Cargar();
    FrmNmPvinc->Show();
    user.Choose(FrmNmPvinc->cmbEmpresa, kAndina);
    return *FrmNmPvinc;
  }

  static db::TField& Campo(const char* name) { return *Contratos().FieldByName(name); }
  // What the file holds for the current contract.
  srv::SqlValue Guardado(const char* column) const {
    return db.Rows(std::string("SELECT ") + column + " FROM nm_contr WHERE cod_empr = 1 AND cod_empl = " +
                   std::to_string(static_cast<long long>(kEmpleado)) + " AND nro_cont = 1")
        .at(0)
        .at(0);
  }


 private:
  // Copied while the fixture is constructed, so before any test body can change the separators.
  const rtl::TFormatSettings formato_ = rtl::FormatSettings();
};

TEST_F(PensionSelectorsTest, EveryItemChosenWritesTheCodeItsTextBegins) {
  TFrmNmPvinc& form = MostrarContratos();
  struct TSelector {
    ui::TComboBox* combo;
    const char* field;
  };
  for (const TSelector& s : {TSelector{form.CmbBoxCodPens, "cod_pens"}, TSelector{form.CmbBoxPenTipo, "pen_tipo"},
                             TSelector{form.CmbBoxCsrPamp, "csr_pamp"}, TSelector{form.CmbModPens, "MOD_PENS"}}) {
    // Backwards, so that every choice is a change of the field.
    for (int k = s.combo->Items().Count() - 1; k >= 0; --k) {
      const std::string item = s.combo->Items()[k];
      SCOPED_TRACE(item);
      // The choice goes by index and the expectation by text, so a mapping shifted by one place
      // would show: the item reading "115. Gracia" must write 115, wherever it stands in the list.
      user.Choose(s.combo, k);
      EXPECT_EQ(Campo(s.field).AsInteger(), CodigoDelTexto(item));
    }
  }
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();

  // The items the codes' gaps lie around, by their text.
  struct TCase {
    // A pointer to member names the combo without tying the table to a form; form.*c.combo
    // resolves it in the loop.
    ui::TComboBox* TFrmNmPvinc::* combo;
    const char* item;
    const char* field;
    int code;
  };
  const TCase cases[] = {
      {&TFrmNmPvinc::CmbBoxCodPens, "3. Pensionado de régimen de ahorro individual. No aplica tope máximo de pensión",
       "cod_pens", 3},
      {&TFrmNmPvinc::CmbBoxPenTipo, "0. Excluido", "pen_tipo", 0},
      {&TFrmNmPvinc::CmbBoxPenTipo, "115. Gracia", "pen_tipo", 115},
      {&TFrmNmPvinc::CmbBoxPenTipo, "120. Devolución de saldos", "pen_tipo", 120},
      {&TFrmNmPvinc::CmbBoxPenTipo, "123. Indemnizacion por incapacidad permanente paracial", "pen_tipo", 123},
      {&TFrmNmPvinc::CmbBoxPenTipo, " ", "pen_tipo", 124},
      {&TFrmNmPvinc::CmbBoxCsrPamp, "12. Reactivación - Revisión del estado de invalidez", "csr_pamp", 12},
      {&TFrmNmPvinc::CmbBoxCsrPamp, "0. No Aplica", "csr_pamp", 0},
      {&TFrmNmPvinc::CmbModPens, "9. Regimen General", "MOD_PENS", 9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    // These choices continue the edit begun in the loop above. The text " " selects the blank
    // item, whose expected code 124 cannot be read from any digits.
    user.Choose(form.*c.combo, c.item);
    EXPECT_EQ(Campo(c.field).AsInteger(), c.code);
  }
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(PensionSelectorsTest, AChoiceWhileBrowsingStartsAnEditSavedOrCancelledWithIt) {
  TFrmNmPvinc& form = MostrarContratos();
  ASSERT_EQ(Contratos().State(), db::dsBrowse);
  // Choosing 9 tests something only if the stored modality differs from it, so the starting value
  // 1 is asserted first.
  ASSERT_EQ(Campo("MOD_PENS").AsInteger(), 1);

  user.Choose(form.CmbModPens, "9. Regimen General");
  ASSERT_EQ(Contratos().State(), db::dsEdit) << script.Trace();
  EXPECT_EQ(Campo("MOD_PENS").AsInteger(), 9);
  // An edit like any other: the after-edit stamp is there.
  EXPECT_EQ(Campo("act_esta").AsString(), "M");
  // A second choice goes into the same edit.
  user.Choose(form.CmbBoxPenTipo, "115. Gracia");
  EXPECT_EQ(Contratos().State(), db::dsEdit);

  // One cancel must undo both choices, MOD_PENS from 9 back to 1 and pen_tipo from 115 back to
  // 101, which shows that they shared a single edit.
  user.NavButton(form.ZNvgdrFrm, ui::nbCancel);
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_EQ(Campo("MOD_PENS").AsInteger(), 1);
  EXPECT_EQ(Campo("pen_tipo").AsInteger(), 101);

  // After the cancel a choice must be able to start a fresh edit. The post then stores only this
  // one: csr_pamp becomes 12 in the file while MOD_PENS is still 1, not the cancelled 9.
  user.Choose(form.CmbBoxCsrPamp, "12. Reactivación - Revisión del estado de invalidez");
  EXPECT_EQ(Contratos().State(), db::dsEdit);
  user.NavButton(form.ZNvgdrFrm, ui::nbPost);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_EQ(Guardado("csr_pamp").integer, 12);
  EXPECT_EQ(Guardado("MOD_PENS").integer, 1);
}

TEST_F(PensionSelectorsTest, AChoiceInANewContractKeepsItInInsert) {
  TFrmNmPvinc& form = MostrarContratos();
  user.NavButton(form.ZNvgdrFrm, ui::nbInsert);
  ASSERT_EQ(Contratos().State(), db::dsInsert) << script.Trace();
  // Position and code differ in this list: the item at index 11 writes 12, so an index must not be
  // used as a code.
  user.Choose(form.CmbBoxCodPens, 11);
  user.Choose(form.CmbModPens, 0);
  EXPECT_EQ(Contratos().State(), db::dsInsert);
  EXPECT_EQ(Campo("cod_pens").AsInteger(), 12);
  // The null check tells a written 0 from a field that was never written, which the integer value
  // alone might not show.
  EXPECT_FALSE(Campo("MOD_PENS").IsNull());
  EXPECT_EQ(Campo("MOD_PENS").AsInteger(), 0);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(PensionSelectorsTest, MovingBetweenContractsSelectsTheirItemsWithoutStartingAnEdit) {
  TFrmNmPvinc& form = MostrarContratos();
  // MostrarContratos leaves the cursor on kEmpleado's contract, so the walk has to go back to the
  // first row to cover them all.
  user.NavButton(form.ZNvgdrFrm, ui::nbFirst);
  int rows = 0;
  do {
    ++rows;
    SCOPED_TRACE(Campo("cod_empl").AsString());
    // Selecting the items of a newly reached row must not count as a user's choice; if it did, the
    // dataset would be in edit here.
    ASSERT_EQ(Contratos().State(), db::dsBrowse) << script.Trace();
    // The demo rows hold no code outside the lists; a pensioner class of 0 has no item.
    const int pensionado = Campo("cod_pens").AsInteger();
    if (pensionado == 0)
      EXPECT_EQ(form.CmbBoxCodPens->ItemIndex(), -1);
    else
      EXPECT_EQ(CodigoDelTexto(form.CmbBoxCodPens->Text()), pensionado);
    EXPECT_EQ(CodigoDelTexto(form.CmbBoxPenTipo->Text()), Campo("pen_tipo").AsInteger());
    EXPECT_EQ(CodigoDelTexto(form.CmbBoxCsrPamp->Text()), Campo("csr_pamp").AsInteger());
    EXPECT_EQ(CodigoDelTexto(form.CmbModPens->Text()), Campo("MOD_PENS").AsInteger());
    // Eof becomes true only when a move is tried past the last row, so testing it after the move
    // still lets the last row be checked, and counted once.
    user.NavButton(form.ZNvgdrFrm, ui::nbNext);
  } while (!Contratos().Eof());
  // Uses the same company and indicator as the query by example, so a skipped or repeated row
  // makes the numbers differ.
  EXPECT_EQ(rows, db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND ind_acti = 'P'"));
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  // An edit stamps act_esta with "M", so a row edited and saved by mere navigation would be found
  // here.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_contr WHERE act_esta = 'M'"), 0);
}

TEST_F(PensionSelectorsTest, TextMatchingNoItemChangesNothingAndAnItemsTextIsAChoice) {
  TFrmNmPvinc& form = MostrarContratos();
  // The beginning of an item's text is not completed to the item: the index becomes -1 and the
  // field keeps its 1.
  user.TypeText(form.CmbModPens, "9. Regimen");
  EXPECT_EQ(form.CmbModPens->ItemIndex(), -1);
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_EQ(Campo("MOD_PENS").AsInteger(), 1);

  user.TypeText(form.CmbBoxCsrPamp, "99");
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_EQ(Campo("csr_pamp").AsInteger(), 0);

  // Typed out in full, the item is chosen.
  user.TypeText(form.CmbModPens, "9. Regimen General");
  EXPECT_EQ(Contratos().State(), db::dsEdit);
  EXPECT_EQ(Campo("MOD_PENS").AsInteger(), 9);
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(PensionSelectorsTest, AChoiceWithTheContractsClosedShowsTheDatasetsError) {
  // Mostrar does not run the query by example, so the contracts are still closed when the choices
  // are made.
  TFrmNmPvinc& form = Mostrar();
  ASSERT_FALSE(Contratos().Active());
  user.Choose(form.CmbBoxPenTipo, "110. Jubilación");
  user.Choose(form.CmbBoxCsrPamp, "2. Suspendida por no cobro");
  const std::string closed = "Cannot perform this operation on a closed dataset";
  // Two entries, one for each choice, show that both combos report the error and that the first
  // failure does not block the second.
  EXPECT_EQ(script.ErrorBoxes(), (std::vector<std::string>{closed, closed}));
  EXPECT_FALSE(Contratos().Active());
}

TEST_F(PensionSelectorsTest, LeavingThePercentageChecksItsRangeInTheUsersDecimalSeparator) {
  // Set before the form is loaded and used. With a comma as decimal separator "99,5" must be read
  // as 99.5.
  rtl::FormatSettings().DecimalSeparator = ',';
  rtl::FormatSettings().ThousandSeparator = '.';
  struct TCase {
    const char* typed;
    bool accepted;
    double stored;  // when accepted
  };
  // Both ends of the range, 0 and 100, are accepted; "100,5" and "-0,01" probe just outside them.
  const TCase cases[] = {
      {"100", true, 100}, {"0", true, 0},     {"99,5", true, 99.5},
      {"100,5", false, 0}, {"-1", false, 0}, {"-0,01", false, 0},
  };
  TFrmNmPvinc& form = MostrarContratos();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts each case with no records, so a box left by an earlier one cannot pass for this
    // one's.
    script.ClearRecords();
    user.TypeText(form.DBEditPORRUAF, c.typed);
    user.Leave();
    if (c.accepted) {
      EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
      EXPECT_DOUBLE_EQ(Campo("POR_RUAF").AsFloat(), c.stored);
      EXPECT_NE(form.ActiveControl(), form.DBEditPORRUAF);
    } else {
      // A refusal shows one box, empties the edit and keeps the focus there. The second leave then
      // goes through and writes null, also for "100,5", which follows a case that stored 99.5.
      EXPECT_EQ(script.ErrorBoxes(), std::vector<std::string>{kPorcentajeIncorrecto});
      EXPECT_EQ(form.DBEditPORRUAF->Text(), "");
      // The focus stays to take another value; leaving the emptied edit empties the field.
      EXPECT_EQ(form.ActiveControl(), form.DBEditPORRUAF);
      script.ClearRecords();
      user.Leave();
      EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
      EXPECT_TRUE(Campo("POR_RUAF").IsNull());
      EXPECT_NE(form.ActiveControl(), form.DBEditPORRUAF);
    }
  }
  // Empty counts as 0.
  script.ClearRecords();
  user.TypeText(form.DBEditPORRUAF, "");
  user.Leave();
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
  EXPECT_TRUE(Campo("POR_RUAF").IsNull());
}

TEST_F(PensionSelectorsTest, APercentageThatIsNoNumberShowsTheConversionErrorAndStays) {
  TFrmNmPvinc& form = MostrarContratos();
  user.TypeText(form.DBEditPORRUAF, "1e");
  user.Leave();
  ASSERT_EQ(script.ErrorBoxes().size(), 1u) << script.Trace();
  // Only the quoted text is looked for, so the test does not depend on the rest of the message.
  // Unlike a number out of range, the bad text stays in the edit for the user to correct.
  EXPECT_NE(script.ErrorBoxes()[0].find("'1e'"), std::string::npos) << script.ErrorBoxes()[0];
  EXPECT_EQ(form.DBEditPORRUAF->Text(), "1e");
  EXPECT_EQ(form.ActiveControl(), form.DBEditPORRUAF);
}

TEST_F(PensionSelectorsTest, AStoredPercentageOutOfRangeIsRefusedOnLeavingWithoutAnEdit) {
  // The value is put in the database before the form opens the contracts, so the loaded row
  // already holds 150.
  db.Run("UPDATE nm_contr SET POR_RUAF = 150 WHERE cod_empr = 1 AND cod_empl = 10015840");
  TFrmNmPvinc& form = MostrarContratos();
  // Nothing is typed, so the check on leaving has to act on the shown text and not on a change by
  // the user.
  user.Focus(form.DBEditPORRUAF);
  user.Leave();
  EXPECT_EQ(script.ErrorBoxes(), std::vector<std::string>{kPorcentajeIncorrecto});
  EXPECT_EQ(form.DBEditPORRUAF->Text(), "");
  // Emptying the edit does not start an edit of the row: the dataset is still browsing and the
  // field keeps 150 although the control shows nothing.
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_DOUBLE_EQ(Campo("POR_RUAF").AsFloat(), 150);
}

}  // namespace
