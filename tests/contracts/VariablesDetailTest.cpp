// The contract's variables over the demo database: a new row refused until the contract is saved
// and browsed, the new row's key and audit values, the stamps of an edit, the variable's name from
// the company's list, and rows reaching nm_decon through the form's detail navigator.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/ZNavegador.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "rtl/Exceptions.h"
#include "ui/DBNavigator.h"
#include "ui/Dialogs.h"

namespace dnmtest {
namespace {

constexpr double kPlain = 10007920.0;  // contract "1" holds DIASVAC and BANCO

// SetUp selects company 1 before opening the contracts, and GoTo and Stored have that company and
// contract number "1" written in. A test on another company or contract number has to change all
// of these together.
class VariablesDetailTest : public ContractModuleTest {
 protected:
  void SetUp() override {
    ContractModuleTest::SetUp();
    SelectCompany(1);
    OpenContracts();
  }
  // A failed ASSERT leaves only this helper: the test is marked as failed but its body goes on,
  // with the contracts on whatever row they stand.
  void GoTo(double employee) {
    ASSERT_TRUE(Contracts().Locate("cod_empr;cod_empl;nro_cont",
                                   rtl::Variant::ArrayOf({rtl::Variant(1), rtl::Variant(employee), rtl::Variant("1")})));
  }
  db::SClientDataSet& Contracts() const { return *DtmNmContr->QryNmContr; }
  db::SClientDataSet& Detail() const { return *DtmNmContr->QryNmDecon1; }
  db::TField& Var(const char* name) const { return *Detail().FieldByName(name); }
  // Calls the button's handler directly, so an exception thrown by a dataset event comes back to
  // the test. InsertMessage depends on this to read the refusal text.
  void Press(ui::TNavigateBtn button) const { FrmNmPvinc->DBNvgDetalle->BtnClick(button); }

  // The message of the refused insert; empty when the insert went through.
  std::string InsertMessage() {
    try {
      Press(ui::nbInsert);
    } catch (const rtl::Exception& e) {
      return e.Message();
    }
    return {};
  }

  // Reads the table itself rather than the client dataset, so it shows what was really written. A
  // null column gives "Null" and a missing row gives "no row", which keeps the two apart. The
  // column and variable go into the SQL as they are, and the finished statement must fit in 199
  // characters.
  std::string Stored(const char* column, double employee, const char* variable) const {
    char sql[200];
    std::snprintf(sql, sizeof sql,
                  "SELECT ifnull(CAST(%s AS TEXT), 'Null') FROM nm_decon WHERE cod_empr = 1 AND cod_empl = %.1f "
                  "AND nro_cont = '1' AND cod_vari = '%s'",
                  column, employee, variable);
    const auto rows = db.Rows(sql);
    return rows.empty() ? "no row" : rows.at(0).at(0).text;
  }
};

// The four cases all leave the contract in insert or edit state, so the messages also show the
// order of the checks: a missing employee is reported first, then a missing number, and the
// unsaved state only when both are present.
TEST_F(VariablesDetailTest, InsertIsRefusedUntilTheContractIsSavedAndBrowsed) {
  struct Case {
    const char* what;
    void (*prepare)(db::SClientDataSet& contracts);
    const char* message;
  };
  const Case cases[] = {
      {"new contract without employee", [](db::SClientDataSet& c) { c.Insert(); },
       "No Existe Identificación Del Empleado Para Grabar Detalle!!!"},
      {"new contract without number",
       [](db::SClientDataSet& c) {
         c.Insert();
         c.FieldByName("cod_empl")->SetAsFloat(kPlain);
         // Setting the employee fills in a number, so the number has to be cleared after it. In
         // the opposite order the case would have a number again and get the message of the
         // unsaved contract.
         c.FieldByName("nro_cont")->Clear();
       },
       "No Existe Contrato Del Empleado Para Grabar Detalle!!!"},
      {"new contract with employee and number, unsaved",
       [](db::SClientDataSet& c) {
         c.Insert();
         c.FieldByName("cod_empl")->SetAsFloat(kPlain);  // proposes the next number
       },
       "Datos Principales del Empleado Se Encuentran en Edición!!!"},
      {"saved contract being edited", [](db::SClientDataSet& c) { c.Edit(); },
       "Datos Principales del Empleado Se Encuentran en Edición!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoTo(kPlain);
    c.prepare(Contracts());
    ASSERT_TRUE(Detail().Active());
    // Counted after prepare, so that the comparison below covers the refused insert alone and not
    // what the contract's own insert did to the detail.
    const int rows = Detail().RecordCount();

    EXPECT_EQ(InsertMessage(), c.message);
    EXPECT_EQ(Detail().State(), db::dsBrowse);
    EXPECT_EQ(Detail().RecordCount(), rows);
    // Drops the pending insert or edit, so the next case starts from a saved contract and no
    // half-filled contract is posted.
    Contracts().Cancel();
  }
  // The table still holds just DIASVAC and BANCO after the four refusals.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_decon WHERE cod_empr = 1 AND cod_empl = 10007920"), 2);
}

// Follows a row from insert to table: the insert fills key and audit fields at once, the test
// supplies code and value as a user would, and the post writes them through. The code stays null
// until then because nothing proposes one.
TEST_F(VariablesDetailTest, NewRowTakesTheContractsKeyAndAuditValuesAndReachesTheTable) {
  GoTo(kPlain);
  ASSERT_EQ(InsertMessage(), "");
  ASSERT_EQ(Detail().State(), db::dsInsert);
  EXPECT_EQ(Var("cod_empr").AsInteger(), 1);
  EXPECT_EQ(Var("cod_empl").AsFloat(), kPlain);
  EXPECT_EQ(Var("nro_cont").AsString(), "1");
  EXPECT_EQ(Var("act_usua").AsString(), "DEMO");
  EXPECT_EQ(Var("act_hora").AsDateTime(), now);
  EXPECT_EQ(Var("act_esta").AsString(), "A");
  EXPECT_TRUE(Var("COD_VARI").IsNull());

  Var("COD_VARI").SetAsString("HIJOS");
  Var("VAL_VARI").SetAsString("2");
  // The name follows the code as soon as it is set, while the row is still unposted.
  EXPECT_EQ(Var("DtfNmbVariable").AsString(), "NUMERO DE HIJOS");
  Press(ui::nbPost);

  EXPECT_EQ(Detail().State(), db::dsBrowse);
  EXPECT_EQ(Stored("val_vari", kPlain, "HIJOS"), "2");
  EXPECT_EQ(Stored("act_esta", kPlain, "HIJOS"), "A");
  EXPECT_EQ(Stored("act_usua", kPlain, "HIJOS"), "DEMO");
  // This text must stay the same instant as the fixture's now, which the check before the post
  // uses; changing the clock means changing this literal too.
  EXPECT_EQ(Stored("act_hora", kPlain, "HIJOS"), "2026-03-14 09:26:53");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(VariablesDetailTest, EditStampsTheRowAndOnlyThatRowChangesInTheTable) {
  GoTo(kPlain);
  ASSERT_TRUE(Detail().Locate("COD_VARI", rtl::Variant("DIASVAC")));
  Press(ui::nbEdit);
  ASSERT_EQ(Detail().State(), db::dsEdit);
  // The stamps are set on entering edit, before any value changes, so the post carries them along
  // with the new value. The state goes from "A" for an added row to "M".
  EXPECT_EQ(Var("act_usua").AsString(), "DEMO");
  EXPECT_EQ(Var("act_hora").AsDateTime(), now);
  EXPECT_EQ(Var("act_esta").AsString(), "M");

  Var("VAL_VARI").SetAsString("30");
  Press(ui::nbPost);
  EXPECT_EQ(Stored("val_vari", kPlain, "DIASVAC"), "30");
  EXPECT_EQ(Stored("act_esta", kPlain, "DIASVAC"), "M");
  EXPECT_EQ(Stored("act_hora", kPlain, "DIASVAC"), "2026-03-14 09:26:53");
  // Found by all its old values: the contract's other variable and other contracts' rows stay.
  EXPECT_EQ(Stored("act_esta", kPlain, "BANCO"), "A");
  // Counts over all companies and employees, so it relies on the demo data having no row marked
  // "M" at the start.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_decon WHERE act_esta = 'M'"), 1);
}

TEST_F(VariablesDetailTest, VariableNameComesFromTheCompanysListAndIsEmptyForAnUnknownCode) {
  GoTo(kPlain);
  ASSERT_TRUE(Detail().Locate("COD_VARI", rtl::Variant("BANCO")));
  EXPECT_EQ(Var("DtfNmbVariable").AsString(), "BANCO DE PAGO");

  // Written straight to the table, past the open detail dataset, which therefore does not hold
  // this row yet. Moving off the contract and back is what brings it in.
  db.Run("INSERT INTO nm_decon (COD_EMPR, COD_EMPL, NRO_CONT, COD_VARI, VAL_VARI) "
         "VALUES (1, 10007920.0, '1', 'NOVALE', 'X')");
  Contracts().Next();
  GoTo(kPlain);  // the after-scroll step reads the contract's variables afresh
  ASSERT_TRUE(Detail().Locate("COD_VARI", rtl::Variant("NOVALE")));
  EXPECT_EQ(Var("DtfNmbVariable").AsString(), "");
}

TEST_F(VariablesDetailTest, DeleteThroughTheNavigatorAsksAndRemovesOnlyWhenConfirmed) {
  GoTo(kPlain);
  ASSERT_TRUE(Detail().Locate("COD_VARI", rtl::Variant("BANCO")));
  script.Answer(ui::mrCancel);
  Press(ui::nbDelete);
  EXPECT_EQ(Stored("val_vari", kPlain, "BANCO"), "BANCO DEL VALLE");
  EXPECT_EQ(Detail().RecordCount(), 2);

  // Located again so that the second delete does not depend on where the cancelled one left the
  // cursor.
  ASSERT_TRUE(Detail().Locate("COD_VARI", rtl::Variant("BANCO")));
  script.Answer(ui::mrOk);
  Press(ui::nbDelete);
  EXPECT_EQ(Stored("val_vari", kPlain, "BANCO"), "no row");
  EXPECT_EQ(Stored("val_vari", kPlain, "DIASVAC"), "15");
  EXPECT_EQ(Detail().RecordCount(), 1);
  // No answer left over means that both deletes asked; a delete that skipped the question would
  // leave one unused.
  EXPECT_TRUE(script.Unused().empty());
}

}  // namespace
}  // namespace dnmtest
