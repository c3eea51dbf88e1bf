// Query by example: conditions placed before the trailing clauses, typed criteria bound as
// parameters, and the dialog driven by the scripted user over the demo database.
#include <gtest/gtest.h>

#include "CtlFixture.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/QbeCriteria.h"
#include "ctl/ZQDBQbe.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"
#include "server/AppServer.h"

namespace ctltest {
namespace {

using db::TFieldType;

// Each row gives a query, the fragment to insert and the exact text expected back. A clause that
// begins its line, even after indentation, gets the fragment on a line of its own above it. A
// clause in mid-line gets it directly in front, so "t order by a" becomes "t  WHERE x = 1 order by
// a", with one space from the text and one from the fragment. With no trailing clause the fragment
// goes at the end, after the line break that closes a "--" comment, since on the comment's own
// line it would be ignored. An empty fragment leaves the text unchanged.
TEST(QbeSql, ConditionsGoBeforeTheFirstTrailingClause) {
  struct Case {
    const char* sql;
    const char* fragment;
    const char* expected;
  } cases[] = {
      {"select * from t\r\norder by a,b\r\n", " WHERE x = 1", "select * from t\r\n WHERE x = 1\r\norder by a,b\r\n"},
      {"select * from t\r\n   ORDER   BY a\r\n", " AND 1=0", "select * from t\r\n AND 1=0\r\n   ORDER   BY a\r\n"},
      {"select * from t order by a", " WHERE x = 1", "select * from t  WHERE x = 1 order by a"},
      {"select a, count(*) from t\r\ngroup by a\r\norder by a\r\n", " WHERE x = 1",
       "select a, count(*) from t\r\n WHERE x = 1\r\ngroup by a\r\norder by a\r\n"},
      // Clauses inside parentheses, quotes, comments or longer words are not the query's own.
      {"select * from t where a in (select b from u order by b)\r\n", " AND x = 1",
       "select * from t where a in (select b from u order by b)\r\n AND x = 1"},
      {"select * from t where n = 'order by'\r\n", " AND x = 1", "select * from t where n = 'order by'\r\n AND x = 1"},
      {"select * from reorder_by -- order by a\r\n", " WHERE 1=0", "select * from reorder_by -- order by a\r\n WHERE 1=0"},
      {"select * from t", "WHERE x = 1", "select * from t WHERE x = 1"},
      {"select * from t\r\norder by a\r\n", "", "select * from t\r\norder by a\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ctl::InsertCondition(c.sql, c.fragment), c.expected) << c.sql;
}

// Flattens the parameters to "name=value,name=value" in their stored order, so one string
// comparison checks names, values and order together. A condition without parameters gives an
// empty string.
std::string ParamsText(const ctl::TQbeCondition& c) {
  std::string out;
  for (const auto& p : c.params) out += (out.empty() ? "" : ",") + p.name + "=" + p.value.DebugText();
  return out;
}

// The column's type decides how the typed text is read: "1..3" is a range for a number but plain
// text for a string. Text is compared in upper case on both sides, a "*" becomes "%", and partial
// search adds a final "%" unless the text begins with "=". A date stands for the whole day,
// because the column may hold a time: 15/03/2018 means from 15/03 up to but excluding 16/03, and
// "<= 15/03/2018" therefore becomes "< 16/03/2018". Blanks alone give no condition and no
// parameters.
TEST(QbeSql, TypedCriteriaBecomeConditionsWithParameters) {
  struct Case {
    const char* column;
    TFieldType type;
    const char* typed;
    bool partial;
    const char* sql;
    const char* params;
  } cases[] = {
      {"cod_empl", TFieldType::Float, "10047520", false, "cod_empl = :ZQBE1", "ZQBE1=10047520"},
      {"cod_empl", TFieldType::Float, ">= 10047520", false, "cod_empl >= :ZQBE1", "ZQBE1=10047520"},
      {"cod_empr", TFieldType::SmallInt, "1..3", false, "(cod_empr BETWEEN :ZQBE1 AND :ZQBE2)", "ZQBE1=1,ZQBE2=3"},
      {"nro_cont", TFieldType::String, "1", false, "UPPER(nro_cont) = :ZQBE1", "ZQBE1=1"},
      {"nro_cont", TFieldType::String, "1..3", false, "UPPER(nro_cont) = :ZQBE1", "ZQBE1=1..3"},
      {"nom_empl", TFieldType::String, "jua*", false, "UPPER(nom_empl) LIKE :ZQBE1", "ZQBE1=JUA%"},
      {"nom_empl", TFieldType::String, "jua", true, "UPPER(nom_empl) LIKE :ZQBE1", "ZQBE1=JUA%"},
      {"nom_empl", TFieldType::String, "=jua", true, "UPPER(nom_empl) = :ZQBE1", "ZQBE1=JUA"},
      {"nom_empl", TFieldType::FixedChar, "O'Brien' OR '1'='1", false, "UPPER(nom_empl) = :ZQBE1",
       "ZQBE1=O'BRIEN' OR '1'='1"},
      {"fec_cont", TFieldType::DateTime, "15/03/2018", false, "(fec_cont >= :ZQBE1 AND fec_cont < :ZQBE2)",
       "ZQBE1=15/03/2018,ZQBE2=16/03/2018"},
      {"fec_cont", TFieldType::DateTime, "<>15-3-18", false, "(fec_cont < :ZQBE1 OR fec_cont >= :ZQBE2)",
       "ZQBE1=15/03/2018,ZQBE2=16/03/2018"},
      {"fec_cont", TFieldType::DateTime, "<= 15/03/2018", false, "fec_cont < :ZQBE1", "ZQBE1=16/03/2018"},
      {"nom_empl", TFieldType::String, "   ", false, "", ""},
  };
  for (const auto& c : cases) {
    // Parameter numbers come from this counter; starting it at zero for each row is why every
    // expected name begins at ZQBE1.
    int counter = 0;
    ctl::TQbeOptions options;
    options.partial = c.partial;
    auto cond = ctl::ParseCriterion(c.column, c.column, c.type, c.typed, options, counter);
    EXPECT_EQ(cond.sql, c.sql) << c.typed;
    EXPECT_EQ(ParamsText(cond), c.params) << c.typed;
  }
}

// An operator without a value, a range without its upper end and a day missing from the calendar
// are refused just like letters in a number. The message quotes the whole typed text, operator
// included, and names the column by the label (second argument) instead of its database name.
TEST(QbeSql, AValueThatDoesNotFitItsColumnIsRefusedWithTheColumnsLabel) {
  struct Case {
    TFieldType type;
    const char* typed;
    const char* message;
  } cases[] = {
      {TFieldType::Float, "abc", "Valor no válido para Empleado: 'abc'"},
      {TFieldType::Integer, "1 OR 1=1", "Valor no válido para Empleado: '1 OR 1=1'"},
      {TFieldType::DateTime, "31/02/2020", "Valor no válido para Empleado: '31/02/2020'"},
      {TFieldType::Integer, ">", "Valor no válido para Empleado: '>'"},
      {TFieldType::Integer, "1..", "Valor no válido para Empleado: '1..'"},
  };
  for (const auto& c : cases) {
    int counter = 0;
    try {
      ctl::ParseCriterion("cod_empl", "Empleado", c.type, c.typed, {}, counter);
      // Reached only when nothing was thrown; without it a wrongly accepted value would pass
      // unnoticed.
      ADD_FAILURE() << c.typed << " was accepted";
    } catch (const rtl::EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// The master form's use: contracts of the current company, REG_SALA left out, an ORDER BY line.
class QbeOverContracts : public CtlTest {
 protected:
  QbeOverContracts() {
    contracts = Dataset("DtsPTemporal",
                        "select cod_empr, cod_empl, nro_cont, tip_cont, fec_cont, obs_erva, REG_SALA\r\n"
                        "from nm_contr\r\n"
                        "order by cod_empl,nro_cont\r\n");
    qbe = new ctl::TZQDBQbe(form);
    qbe->SetName("DBQbe1");
    qbe->SetParent(form);
    qbe->SetDataset(contracts);
    qbe->CamposExcluidos().Add("REG_SALA");
    // The fixed condition is bound under its own prefix, :ZQBEF1, apart from the user's :ZQBE1, so
    // the two sets of names cannot collide in one query.
    qbe->AgregarCondicionFija("cod_empr", 1);
    // Opens the dataset with the fixed condition alone, so each test starts from the rows of
    // company 1.
    qbe->Zquery("");
  }

  // The user clicks the query by example, types the criteria and presses the button.
  void Query(std::vector<std::pair<std::string, std::string>> criteria, const char* button = "BtnAceptar") {
    // The dialog's script has to be in place before the click below, because the dialog runs
    // inside that click. Fields not listed in the criteria keep the text the dialog offers from
    // the previous query.
    script.Dialog("FrmZQDBQbe", [this, criteria, button](ui::TForm& f) {
      auto& dialog = dynamic_cast<ctl::TFrmZQDBQbe&>(f);
      for (const auto& [field, text] : criteria) user.TypeText(dialog.EditOf(field), text);
      user.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent(button)));
    });
    user.Click(qbe);
  }

  // Walks the rows in dataset order and gives "company/employee/contract" joined by ";", so a
  // comparison checks the sorting as well as the rows. It leaves the cursor at the end.
  std::string Contracts() {
    std::string out;
    for (contracts->First(); !contracts->Eof(); contracts->Next())
      out += (out.empty() ? "" : ";") + contracts->FieldByName("cod_empr")->AsString() + "/" +
             contracts->FieldByName("cod_empl")->AsString() + "/" + contracts->FieldByName("nro_cont")->AsString();
    return out;
  }

  db::SClientDataSet* contracts = nullptr;
  ctl::TZQDBQbe* qbe = nullptr;
};

TEST_F(QbeOverContracts, TheUserFindsContractsWithCriteriaPlacedBeforeTheOrderBy) {
  Query({{"cod_empl", "10047520"}});
  EXPECT_EQ(Contracts(), "1/10047520/1;1/10047520/2");
  EXPECT_EQ(contracts->CommandText(),
            "select cod_empr, cod_empl, nro_cont, tip_cont, fec_cont, obs_erva, REG_SALA\r\n"
            "from nm_contr\r\n"
            " WHERE (cod_empr = :ZQBEF1 AND cod_empl = :ZQBE1)\r\n"
            "order by cod_empl,nro_cont\r\n");
  EXPECT_EQ(script.Trace(), "Dialog:FrmZQDBQbe=OK");

  // The dialog offers the criteria typed before; cancelling leaves the rows as they are.
  script.Dialog("FrmZQDBQbe", [this](ui::TForm& f) {
    auto& dialog = dynamic_cast<ctl::TFrmZQDBQbe&>(f);
    EXPECT_EQ(dialog.EditOf("cod_empl")->Text(), "10047520");
    // An excluded field has no editor at all, whereas a field without a criterion has an empty
    // one.
    EXPECT_EQ(dialog.EditOf("REG_SALA"), nullptr);
    EXPECT_EQ(dialog.EditOf("obs_erva")->Text(), "");
    user.PressKey(ui::VK_ESCAPE);
  });
  user.Click(qbe);
  EXPECT_EQ(contracts->RecordCount(), 2);
  EXPECT_TRUE(script.ErrorBoxes().empty());
}

TEST_F(QbeOverContracts, QuotesAndSqlInACriterionAreJustValues) {
  // Counted beforehand, so that the comparison after the second query shows that the typed DELETE
  // did not run.
  const auto total = db.Count("select count(*) from nm_contr");
  Query({{"obs_erva", "x' OR '1'='1"}});
  EXPECT_EQ(contracts->RecordCount(), 0);
  Query({{"obs_erva", "'; DELETE FROM nm_contr; --"}});
  EXPECT_EQ(contracts->RecordCount(), 0);
  EXPECT_EQ(db.Count("select count(*) from nm_contr"), total);

  Query({{"obs_erva", "*demostracion*"}});
  EXPECT_EQ(contracts->RecordCount(),
            db.Count("select count(*) from nm_contr where cod_empr = 1 and obs_erva like '%DEMOSTRACION%'"));
  // The previous criterion must be emptied explicitly, since the dialog offers it again and it
  // would be joined to the date range. The range includes its last day: 31/12/2007 becomes "before
  // 2008-01-01".
  Query({{"obs_erva", ""}, {"fec_cont", "01/01/2005..31/12/2007"}});
  EXPECT_EQ(contracts->RecordCount(),
            db.Count("select count(*) from nm_contr where cod_empr = 1 and fec_cont >= '2005-01-01' "
                     "and fec_cont < '2008-01-01'"));
  // Guards against a comparison of two zero counts, which would prove nothing.
  EXPECT_GT(contracts->RecordCount(), 0);
  EXPECT_TRUE(script.ErrorBoxes().empty());
}

TEST_F(QbeOverContracts, AValueThatDoesNotFitKeepsTheDialogOpenUntilCorrected) {
  // One dialog covers both attempts: the refused value leaves the modal result at mrNone and
  // returns the focus to its editor, then the corrected value closes it. The trace lists the
  // dialog before the error because it was opened first, although its result comes last.
  script.Dialog("FrmZQDBQbe", [this](ui::TForm& f) {
    auto& dialog = dynamic_cast<ctl::TFrmZQDBQbe&>(f);
    user.TypeText(dialog.EditOf("cod_empl"), "abc");
    user.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnAceptar")));
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
    EXPECT_TRUE(dialog.EditOf("cod_empl")->Focused());
    user.TypeText(dialog.EditOf("cod_empl"), "10007920");
    user.PressKey(ui::VK_RETURN);
  });
  script.Answer(ui::mrOk);
  user.Click(qbe);
  EXPECT_EQ(script.Trace(), "Dialog:FrmZQDBQbe=OK;Error[OK]:Valor no válido para cod_empl: 'abc'=OK");
  EXPECT_EQ(Contracts(), "1/10007920/1");
}

// Accepting with every criterion empty means "all": the company's rows, as Todos lists them.
TEST_F(QbeOverContracts, AcceptedWithoutCriteriaListsTheCompanyAsTodosDoes) {
  const auto company = db.Count("select count(*) from nm_contr where cod_empr = 1");
  // Other companies must have contracts too, otherwise losing the fixed condition would not change
  // the count.
  ASSERT_LT(company, db.Count("select count(*) from nm_contr"));
  for (const char* button : {"BtnAceptar", "BtnTodos"}) {
    SCOPED_TRACE(button);
    // Emptying the dataset first makes the later count prove that the button really reloaded the
    // rows.
    qbe->Zquery(" WHERE 1=0");
    ASSERT_EQ(contracts->RecordCount(), 0);
    Query({{"cod_empl", ""}, {"obs_erva", "  "}}, button);
    EXPECT_EQ(contracts->RecordCount(), company);
    EXPECT_TRUE(qbe->Criterios().empty());
  }
  // Enter accepts as Aceptar does.
  qbe->Zquery(" WHERE 1=0");
  script.Dialog("FrmZQDBQbe", [this](ui::TForm&) { user.PressKey(ui::VK_RETURN); });
  user.Click(qbe);
  EXPECT_EQ(contracts->RecordCount(), company);
  EXPECT_EQ(script.Trace(), "Dialog:FrmZQDBQbe=OK;Dialog:FrmZQDBQbe=All;Dialog:FrmZQDBQbe=OK");
  EXPECT_TRUE(script.ErrorBoxes().empty());
}

TEST_F(QbeOverContracts, ATextItsOwnerChangesBecomesTheBaseWithoutTheLastCriteria) {
  Query({{"cod_empl", "10047520"}});
  contracts->Close();
  // The last line is the ORDER BY, and the text still carries the condition of the previous query.
  // The expected text below has a single WHERE with the fixed condition, so the old one was taken
  // out and not added to.
  contracts->SQL().Put(contracts->SQL().Count() - 1, "order by cod_empl, nro_cont desc");
  qbe->Zquery("");
  EXPECT_EQ(contracts->CommandText(),
            "select cod_empr, cod_empl, nro_cont, tip_cont, fec_cont, obs_erva, REG_SALA\r\n"
            "from nm_contr\r\n"
            " WHERE (cod_empr = :ZQBEF1)\r\n"
            "order by cod_empl, nro_cont desc\r\n");
  EXPECT_EQ(contracts->RecordCount(), db.Count("select count(*) from nm_contr where cod_empr = 1"));
}

TEST_F(QbeOverContracts, AServerFailureReachesTheUserAndLeavesTheDatasetClosed) {
  // The fixture has already opened the dataset, so the failure strikes when the criteria reopen
  // it. The dataset must end up closed, not showing the rows of the earlier query.
  srv::TAppServer::ForDatabase(db.Path())->Faults().FailProvider("DtsPTemporal");
  Query({{"cod_empl", "10047520"}});
  ASSERT_EQ(script.ErrorBoxes().size(), 1u);
  EXPECT_FALSE(contracts->Active());
}

TEST_F(CtlTest, QbeStoredSettingsAreKept) {
  forms::RegisterResource("UFrmQbeCtl", R"(object FrmPrueba: TForm
  object ZQDBQbe1: TZQDBQbe
    Caption = 'Query     '
    Hint = 'Query By Example'
    Flat = True
    PermiteFiltro = False
    Refrescar = True
    SQLUpperCase = True
    BusquedaParcial = True
    FormatoFecha = 'dd/MM/yyyy'
    CamposExcluidos.Strings = (
      'REG_SALA')
  end
end
)");
  forms::ReadComponentResource(form, "UFrmQbeCtl");
  auto* qbe = dynamic_cast<ctl::TZQDBQbe*>(form->FindComponent("ZQDBQbe1"));
  ASSERT_NE(qbe, nullptr);
  EXPECT_EQ(qbe->Caption(), "Query     ");
  EXPECT_TRUE(qbe->Flat());
  EXPECT_FALSE(qbe->PermiteFiltro());
  EXPECT_TRUE(qbe->Refrescar());
  EXPECT_TRUE(qbe->SQLUpperCase());
  EXPECT_TRUE(qbe->BusquedaParcial());
  EXPECT_EQ(qbe->FormatoFecha(), "dd/MM/yyyy");
  EXPECT_EQ(qbe->CamposExcluidos().CommaText(), "REG_SALA");
  // Without a client dataset the click is a fault of the settings, shown to the user.
  user.Click(qbe);
  EXPECT_EQ(script.Trace(),
            "ErrorBox:Error de parametrización de componente [ZQDBQbe1]: no tiene un conjunto de datos cliente asignado");
}

// The lookup dialog's use: Tag says whether the text already has a condition.
TEST_F(CtlTest, QbeJoinsWithWhereOrAndByItsTag) {
  auto* centres = Dataset("DtsPTemporal", "select cod_cenp,nom_cenp  from nm_centp \r\n");
  ctl::TZQDBQbe qbe(form);
  qbe.SetParent(form);
  qbe.SetDataset(centres);
  // A condition that is false for every row opens the dataset with its columns but no rows. The
  // next call replaces this condition instead of adding to it, which is why the full count comes
  // back.
  qbe.Zquery(" WHERE 1=0");
  EXPECT_TRUE(centres->Active());
  EXPECT_EQ(centres->FieldCount(), 2);
  EXPECT_EQ(centres->RecordCount(), 0);
  qbe.Zquery("");
  EXPECT_EQ(centres->RecordCount(), db.Count("select count(*) from nm_centp"));

  auto* ofCompany = Dataset("DtsPTemporal", "select cod_cenp,nom_cenp  from nm_centp \r\nwhere cod_empr = 1\r\n");
  qbe.SetDataset(ofCompany);
  // The text already has its own WHERE, so with this Tag the typed criteria are joined with AND.
  // The fragment given to Zquery directly brings its own joining word.
  qbe.Tag = 1;
  qbe.SetBusquedaParcial(true);
  qbe.Zquery(" AND 1=0");
  EXPECT_EQ(ofCompany->RecordCount(), 0);
  // Partial search turns "a" into the pattern "A%", and the new condition takes the place of "AND
  // 1=0".
  qbe.EjecutarCriterios({{"nom_cenp", "a"}});
  EXPECT_EQ(ofCompany->CommandText(),
            "select cod_cenp,nom_cenp  from nm_centp \r\nwhere cod_empr = 1\r\n AND (UPPER(nom_cenp) LIKE :ZQBE1)\r\n");
  EXPECT_EQ(ofCompany->RecordCount(),
            db.Count("select count(*) from nm_centp where cod_empr = 1 and upper(nom_cenp) like 'A%'"));
}

}  // namespace
}  // namespace ctltest
