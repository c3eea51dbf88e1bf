// The save of a contract row over the demo database: the checks of the row as a whole, the
// fixed-term question, the activity indicator, the post's marks and the salary-history row, also
// when the server refuses the history or the contract row.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnlibre.h"
#include "rtl/Exceptions.h"
#include "server/AppServer.h"
#include "ui/Graphics.h"
#include "ui/Screen.h"

namespace dnmtest {
namespace {

// Posts contract rows through the data module and checks what a save refuses, asks and writes,
// both in the contract and in its salary history. Tests begin with OpenContract, change fields in
// an edit or insert, post, and then compare the client row with the database. gBoCambioSueldo is
// shared with the module: set before a post, it calls for a history row; a successful post clears
// it and a refused one leaves it set. Faults injected into the server show that contract and
// history are saved together or not at all.
class SavePathTest : public ContractModuleTest {
 protected:
  // Company 1 as the company change leaves it, its contracts open on contract (employee, "1").
  void OpenContract(double employee) {
    // The history dataset is opened for the company before the contracts, because a save that has
    // to write history is refused while that dataset is closed.
    SelectCompany(1);
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmHSuel, {rtl::Variant(1)});
    OpenContracts();
    // Both key fields are needed, since one employee can have several contracts.
    ASSERT_TRUE(Contracts().Locate("cod_empl;nro_cont",
                                   rtl::Variant::ArrayOf({rtl::Variant(employee), rtl::Variant("1")})));
  }
  db::SClientDataSet& Contracts() const { return *DtmNmContr->QryNmContr; }
  db::TField& Field(const char* name) const { return *Contracts().FieldByName(name); }

  // The message of the refused post; empty when the post went through.
  std::string PostMessage() {
    // Turns a refusal into text that can be compared. A test that cares about the exception's type
    // calls Post itself.
    try {
      Contracts().Post();
    } catch (const rtl::Exception& e) {
      return e.Message();
    }
    return {};
  }

  std::int64_t HistoryRows(double employee) const {
    // "%.1f" writes the key with one decimal, such as 10007920.0, and without an exponent.
    char sql[120];
    std::snprintf(sql, sizeof sql, "SELECT COUNT(*) FROM nm_hsuel WHERE cod_empr = 1 AND cod_empl = %.1f", employee);
    return db.Count(sql);
  }
  std::string Stored(const char* column, double employee) const {
    char sql[160];
    // Reads contract "1" only. The cast gives a real number its decimal, as in "9500000.0", and a
    // null comes back as the word "Null", which keeps it apart from an empty text. The column name
    // must leave the statement within the buffer, as snprintf cuts off the rest.
    std::snprintf(sql, sizeof sql,
                  "SELECT ifnull(CAST(%s AS TEXT), 'Null') FROM nm_contr WHERE cod_empr = 1 AND cod_empl = %.1f AND nro_cont = '1'",
                  column, employee);
    return db.Rows(sql).at(0).at(0).text;
  }
};

constexpr double kPlain = 10007920.0;   // type "I", cost centre 10, invalidity 35.5, no motive
constexpr double kFixed = 10031680.0;   // type "F" with an end date
constexpr double kRetired = 10047520.0;  // contract "1" has motive 1001 and indicator "I"

TEST_F(SavePathTest, ChecksRefuseInTheirOrderAndLeaveTheRowAsTyped) {
  struct Case {
    const char* what;
    const char* invalidity;  // "" for empty
    bool costCentre, noveltyDate, number;
    const char* message;
  };
  // Where a row breaks several rules, the message tells which check comes first. The first row has
  // a bad percentage and also lacks cost centre, novelty date and number, yet only the percentage
  // is reported. The later rows clear the earlier obstacles one by one, giving the order
  // percentage, cost centre, date, number.
  const Case cases[] = {
      {"above 100", "100.01", false, false, false, "El Porcentaje de Invalidez no es un Valor Correcto"},
      {"below 0", "-0.01", true, true, true, "El Porcentaje de Invalidez no es un Valor Correcto"},
      {"100 passes", "100", false, false, false, "No Existe Centro de Costo En Esta Transacción!!!"},
      {"empty passes", "", false, true, true, "No Existe Centro de Costo En Esta Transacción!!!"},
      {"no novelty date", "0", true, false, false, "No existe Fecha de Novedad de Transacción!!!"},
      {"no number", "0", true, true, false, "No Existe Descripcion de Contrato en este Registro!!!"},
  };
  OpenContract(kPlain);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contracts().Edit();
    // Marks a salary change, so that a history row would be due if the save got past the checks.
    DtmNmContr->gBoCambioSueldo = true;
    Field("sue_basi").SetAsFloat(9600000);
    // An empty string in the table stands for a null field, which std::stod could not convert.
    if (*c.invalidity) Field("POR_RUAF").SetAsFloat(std::stod(c.invalidity));
    else Field("POR_RUAF").Clear();
    if (!c.costCentre) Field("cod_ccos").Clear();
    if (!c.noveltyDate) Field("fec_deja").Clear();
    if (!c.number) Field("nro_cont").SetAsString("");
    EXPECT_EQ(PostMessage(), c.message);
    EXPECT_EQ(Contracts().State(), db::dsEdit);
    EXPECT_EQ(Field("sue_basi").AsFloat(), 9600000);
    // A cleared field must still be null and an untouched one still filled: the refusal neither
    // repairs nor reloads the row.
    EXPECT_EQ(Field("cod_ccos").IsNull(), !c.costCentre);
    EXPECT_TRUE(DtmNmContr->gBoCambioSueldo);
    EXPECT_EQ(HistoryRows(kPlain), 2);
    EXPECT_EQ(Stored("sue_basi", kPlain), "9500000.0");
    // Goes back to the stored row, so the fields cleared by one case do not carry over to the
    // next.
    Contracts().Cancel();
  }
  // The checks refuse by exception alone; none of them opens a message box.
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(SavePathTest, FixedTermWithoutEndDateAsksAndCancelStopsSilently) {
  const std::string question = "Contrato Fijo Requiere fecha de vencimiento.\rQue Acción Desea Tomar?";
  OpenContract(kFixed);
  Contracts().Edit();
  Field("fec_venc").Clear();
  script.Answer(question, ui::mrCancel);
  // The cancelled question ends the post with EAbort, the silent exception, which is why no error
  // box is expected afterwards.
  EXPECT_THROW(Contracts().Post(), rtl::EAbort);
  EXPECT_EQ(Contracts().State(), db::dsEdit);
  EXPECT_TRUE(Field("fec_venc").IsNull());
  EXPECT_EQ(script.Trace(), "Information[Cancel,Ignore]:" + question + "=Cancel");
  EXPECT_TRUE(script.ErrorBoxes().empty());
  // The file still has the old end date although the row in edit has none.
  EXPECT_EQ(Stored("fec_venc", kFixed), "2011-04-04 00:00:00");

  script.ClearRecords();
  // The row is still in edit with its empty date, so only the answer differs from the first
  // attempt.
  script.Answer(question, ui::mrIgnore);
  Contracts().Post();
  EXPECT_EQ(Contracts().State(), db::dsBrowse);
  EXPECT_EQ(Stored("fec_venc", kFixed), "Null");
  EXPECT_EQ(script.Records().size(), 1u);

  // Only "F" asks: the other types are saved without an end date and without a question.
  for (const char* type : {"I", "S"}) {
    Contracts().Edit();
    Field("tip_cont").SetAsString(type);
    EXPECT_EQ(PostMessage(), "");
    EXPECT_EQ(Stored("tip_cont", kFixed), type);
  }
  // Records were last cleared before the Ignore answer, so the single one is that question and
  // types "I" and "S" added nothing.
  EXPECT_EQ(script.Records().size(), 1u) << script.Trace();
}

TEST_F(SavePathTest, RetirementMotiveMakesTheContractInactiveAndNoMotiveIsStoredEmpty) {
  OpenContract(kPlain);
  Contracts().Edit();
  // Set to "P" on purpose: the stored "I" can then come only from the motive and not from what was
  // typed.
  Field("ind_acti").SetAsString("P");
  Field("cod_mdej").SetAsString("1001");
  Contracts().Post();
  EXPECT_EQ(Stored("ind_acti", kPlain), "I");
  EXPECT_EQ(Stored("cod_mdej", kPlain), "1001");

  // An empty text is no motive: it is stored empty and the indicator is left as it is.
  ASSERT_TRUE(Contracts().Locate("cod_empl;nro_cont",
                                 rtl::Variant::ArrayOf({rtl::Variant(kRetired), rtl::Variant("1")})));
  Contracts().Edit();
  // This contract was inactive because of its motive. With the motive emptied, the typed "A" must
  // be stored as it is, not turned back into "I".
  Field("cod_mdej").SetAsString("");
  Field("ind_acti").SetAsString("A");
  Contracts().Post();
  EXPECT_EQ(Stored("cod_mdej", kRetired), "Null");
  EXPECT_EQ(Stored("ind_acti", kRetired), "A");

  // The write of the motive step stays in a row refused by a later check.
  Contracts().Edit();
  // The stored indicator is "A" at this point, so the "I" found after the refusal was written
  // during the post. The motive step runs before the check of the number, and its write is not
  // undone.
  Field("cod_mdej").SetAsString("1002");
  Field("nro_cont").SetAsString("");
  EXPECT_EQ(PostMessage(), "No Existe Descripcion de Contrato en este Registro!!!");
  EXPECT_EQ(Field("ind_acti").AsString(), "I");
  Contracts().Cancel();
}

TEST_F(SavePathTest, SalaryChangeWritesOneHistoryRowOfFourteenValuesAndRemembersThePost) {
  OpenContract(kPlain);
  // Without a salary change no history is written.
  Contracts().Edit();
  Field("obs_erva").SetAsString("sin cambio");
  Contracts().Post();
  EXPECT_EQ(HistoryRows(kPlain), 2);

  Contracts().Edit();
  // The salary, the second and third fixed amounts and the date are set in the contract and must
  // arrive in the history row; the third is cleared to cover a null.
  Field("sue_basi").SetAsFloat(9600000);
  Field("con_fij2").SetAsFloat(12345.5);
  Field("con_fij3").Clear();
  Field("fec_suel").SetAsDateTime(rtl::EncodeDate(2026, 3, 1));
  DtmNmContr->gBoCambioSueldo = true;
  Contracts().Post();
  // Clearing the mark is what keeps the next save from writing the same change again.
  EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);
  EXPECT_EQ(DtmNmContr->gStNroCont, "1");
  EXPECT_EQ(DtmNmContr->gExCodEmpl, kPlain);
  EXPECT_EQ(DtmNmContr->gDtFecIngr.DebugText(), Field("fec_ingr").Value().DebugText());
  EXPECT_FALSE(DtmNmContr->gBoInsercion);

  // ifnull is needed because joining a null with || would make the whole text null. The newest row
  // is taken by descending rowid. con_fij1 is not touched by the test, so its value has to come
  // from the contract as loaded, and fec_vari must repeat the salary's date.
  const auto rows = db.Rows(
      "SELECT cod_empr || '|' || cod_empl || '|' || nro_cont || '|' || sue_basi || '|' || con_fij1 || '|' ||"
      " con_fij2 || '|' || ifnull(con_fij3, 'Null') || '|' || fec_suel || '|' || fec_vari || '|' || obs_hsue"
      " || '|' || act_usua || '|' || act_hora || '|' || act_esta FROM nm_hsuel"
      " WHERE cod_empr = 1 AND cod_empl = 10007920 ORDER BY rowid DESC LIMIT 1");
  EXPECT_EQ(HistoryRows(kPlain), 3);
  EXPECT_EQ(rows[0][0].text,
            "1|10007920.0|1|9600000.0|950000.0|12345.5|Null|2026-03-01 00:00:00|2026-03-01 00:00:00|"
            "ACTUALIZACION EN CONTRATOS|DEMO|2026-03-14 09:26:53|A");

  // Saving again without a further change writes none.
  Contracts().Edit();
  Field("obs_erva").SetAsString("otra vez");
  Contracts().Post();
  EXPECT_EQ(HistoryRows(kPlain), 3);
}

TEST_F(SavePathTest, InsertIsRememberedAsAnInsertWithItsHistory) {
  OpenContract(kPlain);
  Contracts().Insert();
  Field("cod_empl").SetAsFloat(kPlain);
  // A number of its own keeps the new row from clashing with the employee's contract "1".
  Field("nro_cont").SetAsString("9");
  Field("cod_ccos").SetAsInteger(10);
  Field("sue_basi").SetAsFloat(1500000);
  DtmNmContr->gBoCambioSueldo = true;
  EXPECT_EQ(PostMessage(), "");
  EXPECT_TRUE(DtmNmContr->gBoInsercion);
  EXPECT_EQ(DtmNmContr->gStNroCont, "9");
  // The test sets no entry date, so the remembered one must be today's, filled in for the new row.
  EXPECT_EQ(DtmNmContr->gDtFecIngr.DebugText(), rtl::Variant(rtl::Date()).DebugText());
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND cod_empl = 10007920 AND nro_cont = '9'"), 1);
  // The salary's date was not set either, and a null there must not stop the history row.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_hsuel WHERE cod_empr = 1 AND cod_empl = 10007920 AND nro_cont = '9'"
                     " AND sue_basi = 1500000 AND fec_suel IS NULL"),
            1);
}

TEST_F(SavePathTest, HistoryThatCannotBeWrittenRefusesTheSaveAndKeepsTheMark) {
  OpenContract(kPlain);
  db::SClientDataSet& history = *DtmNmContr->QryNmHSuel;
  struct Case {
    const char* what;
    void (*fault)(db::SClientDataSet& history, srv::TAppServer& server);
  };
  // Each fault breaks the history write at a different point: the client dataset, the provider and
  // the insert statement. The lambdas capture nothing, so they convert to the plain function
  // pointer in Case.
  const Case cases[] = {
      {"history buffer closed", [](db::SClientDataSet& h, srv::TAppServer&) { h.Close(); }},
      {"history provider failing", [](db::SClientDataSet&, srv::TAppServer& s) { s.Faults().FailProvider("DtsPNmHSuel"); }},
      {"history insert refused", [](db::SClientDataSet&, srv::TAppServer& s) {
         s.Faults().RefuseStatementsContaining("insert into nm_hsuel");
       }},
  };
  // Carries the last saved salary from one case to the next: 9500000, then 9600000, then 9700000.
  double stored = 9500000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double salary = stored + 100000;
    const std::int64_t before = HistoryRows(kPlain);
    Contracts().Edit();
    Field("sue_basi").SetAsFloat(salary);
    DtmNmContr->gBoCambioSueldo = true;
    // Emptied so that the "1" found after the refusal was set by this very post: the key is
    // remembered even when the history fails.
    DtmNmContr->gStNroCont.clear();
    c.fault(history, *db.Server());
    // A busy cursor is set first, so finding the default one afterwards shows that the failing
    // save restores it.
    ui::Screen->SetCursor(ui::crHourGlass);
    EXPECT_EQ(PostMessage(), "Problemas Actualizando Historico de Sueldos!!!");
    EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
    EXPECT_EQ(Contracts().State(), db::dsEdit);
    EXPECT_EQ(Field("sue_basi").AsFloat(), salary);
    EXPECT_TRUE(DtmNmContr->gBoCambioSueldo);
    EXPECT_EQ(DtmNmContr->gStNroCont, "1");
    // The history must not stay in insert, or a half-made row would still be pending when the save
    // is tried again.
    EXPECT_NE(history.State(), db::dsInsert);
    EXPECT_EQ(HistoryRows(kPlain), before);
    EXPECT_EQ(Stored("sue_basi", kPlain), std::to_string(static_cast<long>(stored)) + ".0");

    // Mended, the next save writes the contract and its history once.
    db.Server()->Faults().Clear();
    // Only the first case closes the dataset. Clearing the faults does not open it again, so it is
    // queried anew.
    if (!history.Active()) gnnorma::DtmGnLibre->ReConsultar(&history, {rtl::Variant(1)});
    // Nothing is typed again: the row is still in edit with its new salary and the mark is still
    // set, which is enough for this save to write both rows.
    EXPECT_EQ(PostMessage(), "");
    EXPECT_EQ(Stored("sue_basi", kPlain), std::to_string(static_cast<long>(salary)) + ".0");
    EXPECT_EQ(HistoryRows(kPlain), before + 1);
    EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);
    stored = salary;
  }
}

// The history row belongs to the contract row's unit of work: refused at the database, the
// contract takes its history back with it, and the next save writes it once. The salary-change
// mark is cleared only once the contract row is posted.
TEST_F(SavePathTest, RefusedContractRowKeepsTheSalaryChangeMarkAndTheNextSaveWritesTheHistoryOnce) {
  OpenContract(kPlain);
  Contracts().Edit();
  Field("sue_basi").SetAsFloat(9800000);
  Field("obs_erva").SetAsString("aumento");
  DtmNmContr->gBoCambioSueldo = true;
  db.Server()->Faults().RefuseStatementsContaining("update nm_contr");
  EXPECT_NE(PostMessage(), "");
  EXPECT_EQ(Contracts().State(), db::dsEdit);
  EXPECT_EQ(Field("sue_basi").AsFloat(), 9800000);
  EXPECT_EQ(Field("obs_erva").AsString(), "aumento");
  EXPECT_TRUE(DtmNmContr->gBoCambioSueldo);
  EXPECT_EQ(HistoryRows(kPlain), 2);
  EXPECT_EQ(Stored("sue_basi", kPlain), "9500000.0");

  // Refused twice: still nothing kept.
  EXPECT_NE(PostMessage(), "");
  EXPECT_EQ(HistoryRows(kPlain), 2);

  db.Server()->Faults().Clear();
  EXPECT_EQ(PostMessage(), "");
  EXPECT_EQ(Contracts().State(), db::dsBrowse);
  EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);
  EXPECT_EQ(Stored("sue_basi", kPlain), "9800000.0");
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM nm_hsuel WHERE cod_empr = 1 AND cod_empl = 10007920 AND sue_basi = 9800000"),
            1);
  EXPECT_EQ(HistoryRows(kPlain), 3);
}

}  // namespace
}  // namespace dnmtest
