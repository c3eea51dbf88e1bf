// Scripts run against a small form, as the host runs them against the module's form: prompts
// and their answers, error boxes, modal dialogs, names, what show prints, and the read-only sql.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "TestDatabase.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "host/ReadOnlyQuery.h"
#include "host/ScriptError.h"
#include "host/ScriptInteraction.h"
#include "host/ScriptParser.h"
#include "host/ScriptRunner.h"
#include "host/Transcript.h"
#include "rtl/Exceptions.h"
#include "server/InProcessServer.h"
#include "server/SqliteBackend.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Form.h"

namespace host {
namespace {

// Drives TScriptRunner with short scripts against a form built in code, and TReadOnlyDatabase
// against a demo database file. The runner fixture runs each text through one interaction and one
// transcript and turns a script error into "line: reason"; tests compare that string and the text
// collected in out. A derived fixture adds a connection, dataset, grid and navigator to the same
// form. The query tests read the same database file, which is shared, so no test may leave its
// rows changed.
struct TFree {
  void operator()(ui::TForm* f) const { ui::FreeComponent(f); }
};
using TFormPtr = std::unique_ptr<ui::TForm, TFree>;

// The form is both owner and parent: FindComponent finds the control by name and the form frees
// it, so callers keep the returned pointer only while the form lives.
template <class T>
T* Place(ui::TForm* form, const std::string& name) {
  auto* c = new T(form);
  c->SetName(name);
  c->SetParent(form);
  return c;
}

// A demo database made once for the run, removed at its end.
const zntest::TestDatabase& TestDb() {
  static const zntest::TestDatabase db;
  return db;
}

class RunnerTest : public ::testing::Test {
 protected:
  // Declaration order matters: the transcript writes into out, the interaction prints through the
  // transcript, and scope puts that interaction in charge of prompts. The form is declared after
  // them and is therefore freed before them.
  std::ostringstream out;
  TTranscript transcript{out};
  TScriptInteraction interaction{transcript};
  ui::TInteractionScope scope{interaction};
  TFormPtr form{new ui::TForm(nullptr)};
  std::string answered, dialogText;

  void SetUp() override {
    form->SetName("FrmPrueba");
    form->SetCaption("Prueba");
    Place<ui::TButton>(form.get(), "Ask")->OnClick = [this](rtl::TObject*) {
      answered = ui::ModalResultName(ui::MessageDlg("¿Seguro?", ui::mtConfirmation, ui::mbYesNo));
    };
    Place<ui::TButton>(form.get(), "Info")->OnClick = [](rtl::TObject*) { ui::ShowMessage("Guardado"); };
    Place<ui::TButton>(form.get(), "Boom")->OnClick = [](rtl::TObject*) { throw rtl::Exception("Código no válido"); };
    Place<ui::TButton>(form.get(), "Off")->SetEnabled(false);
    Place<ui::TEdit>(form.get(), "Edit1");
    Place<ui::TEdit>(form.get(), "Secret")->SetPasswordChar(U'*');
    Place<ui::TCheckBox>(form.get(), "Check")->SetCaption("Activo");
    Place<ui::TComboBox>(form.get(), "Combo")->Items().Assign({"Uno", "Dos", "Tres"});
    // ShowModal does not return until the dialog closes, so the script lines after "click Open"
    // run while this handler is still on the stack. The dialog's Edit1 shares its name with the
    // form's, so a test can tell which one a script reached.
    Place<ui::TButton>(form.get(), "Open")->OnClick = [this](rtl::TObject*) {
      TFormPtr dialog(new ui::TForm(nullptr));
      dialog->SetName("Dlg");
      Place<ui::TEdit>(dialog.get(), "Edit1");
      Place<ui::TButton>(dialog.get(), "Ok")->SetModalResult(ui::mrOk);
      if (dialog->ShowModal() == ui::mrOk)
        dialogText = static_cast<ui::TEdit*>(dialog->FindComponent("Edit1"))->Text();
    };
    form->Show();
  }

  // "" when the script ran to its end, else "line: reason".
  std::string Run(const std::string& script) {
    // Each call has its own runner, but form, interaction and transcript are the fixture's, so
    // typed text and printed lines carry over from one call to the next.
    std::istringstream in(script);
    // Parsing happens outside the try: only an EScriptError raised while running becomes a string,
    // and anything else escapes to the test.
    TScriptRunner runner(ParseScript(in), interaction, transcript, TScriptTarget{form.get(), "", {}});
    try {
      runner.Run();
      return "";
    } catch (const EScriptError& e) {
      return std::to_string(e.Line()) + ": " + e.what();
    }
  }
};

TEST_F(RunnerTest, QueuedAnswerTakesTheChoiceAndBothArePrinted) {
  EXPECT_EQ(Run("answer No\nclick Ask\nclick Info\n"), "");
  EXPECT_EQ(answered, "No");
  EXPECT_EQ(out.str(),
            "prompt Confirmation \"¿Seguro?\" [Yes,No] -> No\n"
            "prompt Plain \"Guardado\" [OK] -> OK\n");
}

TEST_F(RunnerTest, ChoiceWithoutAnAnswerFailsAtItsLine) {
  const std::string failure = Run("click Info\n\nclick Ask\nclick Info\n");
  EXPECT_EQ(failure.substr(0, 3), "3: ");
  EXPECT_NE(failure.find("¿Seguro?"), std::string::npos);
  EXPECT_EQ(out.str(), "prompt Plain \"Guardado\" [OK] -> OK\n");  // nothing after the failure ran
}

// An answer that goes wrong is reported at its own line, not at the click's. A leftover answer
// fails too: Info's single button does not use up the Yes.
TEST_F(RunnerTest, AnswersThatDoNotFitFail) {
  EXPECT_EQ(Run("answer Ignore\nclick Ask\n").substr(0, 2), "1:");  // not a button of the prompt
  EXPECT_EQ(Run("answer Yes\nclick Info\n").substr(0, 2), "1:");    // never asked for
  EXPECT_EQ(Run("answer Maybe\n").substr(0, 2), "1:");
}

TEST_F(RunnerTest, ErrorOfAHandlerIsAnErrorBoxAndTheScriptGoesOn) {
  EXPECT_EQ(Run("click Boom\nshow Check\n"), "");
  EXPECT_EQ(out.str(),
            "error \"Código no válido\"\n"
            "Check: caption=\"Activo\" checked=false enabled=true visible=true color=clBtnFace\n");
}

TEST_F(RunnerTest, WhatAPersonCannotDoFailsAtItsLine) {
  const std::pair<std::string, std::string> rows[] = {
      {"click Off\n", "1:"},
      {"leave\nclick Nadie\n", "2:"},
      {"choose Combo Cuatro\n", "1:"},
      {"choose Combo #3\n", "1:"},
      {"tick Check maybe\n", "1:"},
      {"tick Edit1 on\n", "1:"},
      {"field Edit1 X\n", "1:"},
      {"cell Edit1 1 X\n", "1:"},
      {"nav Edit1 first\n", "1:"},
      {"company 1\n", "1:"},  // this form has no company selector
  };
  for (const auto& [script, line] : rows) {
    SCOPED_TRACE(script);
    // The line is compared, not the wording. A script that ran gives "", which equals no prefix,
    // so a wrongly accepted command is caught.
    EXPECT_EQ(Run(script).substr(0, line.size()), line);
  }
}

TEST_F(RunnerTest, ShowPrintsTheStateAPersonSees) {
  EXPECT_EQ(Run("type Edit1 \"hola mundo\"\ntype Secret clave\nchoose Combo #1\ntick Check on\n"
                "show Edit1\nshow Secret\nshow Combo\nshow Check\nshow FrmPrueba\n"),
            "");
  EXPECT_EQ(out.str(),
            "Edit1: text=\"hola mundo\" enabled=true visible=true readonly=false color=clWindow\n"
            "Secret: text=\"*****\" enabled=true visible=true readonly=false color=clWindow\n"
            "Combo: text=\"Dos\" itemindex=1 item=\"Dos\" enabled=true visible=true color=clWindow\n"
            "Check: caption=\"Activo\" checked=true enabled=true visible=true color=clBtnFace\n"
            "FrmPrueba: caption=\"Prueba\" enabled=true visible=true color=clBtnFace\n");
}

TEST_F(RunnerTest, TextTypedByAScriptIsWellFormedUtf8) {
  // Each byte that cannot be part of valid UTF-8 becomes one U+FFFD: the overlong pair C0 A7 gives
  // two, the x stays, and the encoded surrogate ED A0 80 gives three.
  EXPECT_EQ(Run("type Edit1 \"\xC0\xA7x\xED\xA0\x80\"\nshow Edit1\n"), "");
  EXPECT_EQ(out.str(), "Edit1: text=\"\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD\" enabled=true visible=true readonly=false "
                       "color=clWindow\n");
}

TEST_F(RunnerTest, ModalDialogRunsTheNextCommandsAndItsNamesComeFirst) {
  // The first text goes to the form's Edit1; with the dialog open the same name means the
  // dialog's, which takes "dentro"; Ok closes it, and the last show finds the form's edit again,
  // unchanged.
  EXPECT_EQ(Run("type Edit1 fuera\nclick Open\ntype Edit1 dentro\nclick Ok\nshow Edit1\n"), "");
  EXPECT_EQ(dialogText, "dentro");
  EXPECT_EQ(out.str(), "Edit1: text=\"fuera\" enabled=true visible=true readonly=false color=clWindow\n");
}

TEST_F(RunnerTest, ScriptEndingWithADialogOpenFails) {
  const std::string failure = Run("click Open\ntype Edit1 x\n");
  EXPECT_EQ(failure.substr(0, 2), "2:");
  EXPECT_NE(failure.find("Dlg"), std::string::npos);
  EXPECT_EQ(dialogText, "");
}

TEST_F(RunnerTest, ResizeGoesToTheHostWindow) {
  std::istringstream in("resize 800 600\nresize ancho 1\n");
  std::string sizes;
  TScriptRunner runner(ParseScript(in), interaction, transcript,
                       TScriptTarget{form.get(), "", [&](int w, int h) { sizes += std::to_string(w) + "x" + std::to_string(h); }});
  try {
    runner.Run();
    ADD_FAILURE() << "a width that is no number ran";
  } catch (const EScriptError& e) {
    EXPECT_EQ(e.Line(), 2);
  }
  EXPECT_EQ(sizes, "800x600");
}

// A grid and a navigator over a client dataset of the server, as the module's form has them.
class DataRunnerTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    srv::RegisterInProcessServer();
    auto* connection = new db::SDCOMConnection(form.get());
    connection->Open(TestDb().Path(), zntest::TestDatabase::kUser, zntest::TestDatabase::Password());
    auto* companies = new db::SClientDataSet(form.get());
    companies->SetName("Cds");
    companies->SetRemoteServer(connection);
    companies->SetProviderName("DtsPTemporal");
    companies->SetCommandText("SELECT cod_empr, nom_empr, NULL AS nada FROM gn_empre ORDER BY cod_empr");
    auto* source = new db::TDataSource(form.get());
    source->SetDataSet(companies);
    Place<ui::TDBGrid>(form.get(), "Grid")->SetDataSource(source);
    Place<ui::TDBNavigator>(form.get(), "Nav")->SetDataSource(source);
    companies->Open();
  }
};

TEST_F(DataRunnerTest, NavigatorGridCellsAndFields) {
  // After last, row 2 is current and its name is printed; "cell Grid 1" counts rows from 1 and
  // makes the first row current, so cod_empr then prints 1. Field names match in either letter
  // case. A null prints as null by field but as an empty cell in the grid, where > marks the
  // current row.
  EXPECT_EQ(Run("nav Nav last\nfield Cds NOM_EMPR\ncell Grid 1 nom_empr\nfield Cds cod_empr\nfield Cds NADA\n"
                "show Grid\n"),
            "");
  EXPECT_EQ(out.str(),
            "Cds.NOM_EMPR = \"COOPERATIVA CAFETERA DEL SUR\"\n"
            "Cds.cod_empr = \"1\"\n"
            "Cds.NADA = null\n"
            "Grid: enabled=true visible=true readonly=false color=clWindow\n"
            "  COD_EMPR | NOM_EMPR | nada\n"
            "> 1 | INDUSTRIAS ANDINAS DEL VALLE S.A. | \n"
            "  2 | COOPERATIVA CAFETERA DEL SUR | \n");
  EXPECT_EQ(Run("cell Grid 3 nom_empr\n").substr(0, 2), "1:");  // two rows only
  EXPECT_EQ(Run("cell Grid 1 no_hay\n").substr(0, 2), "1:");
  EXPECT_EQ(Run("nav Nav saltar\n").substr(0, 2), "1:");
  EXPECT_EQ(Run("field Cds no_hay\n").substr(0, 2), "1:");
}

// Room for one row: only the row in sight is shown, the current one, wherever it is.
TEST_F(DataRunnerTest, ShowOfAGridPrintsOnlyTheRowsInSight) {
  auto* grid = dynamic_cast<ui::TDBGrid*>(form->FindComponent("Grid"));
  grid->SetBounds(0, 0, 320, 4 + 2 * grid->DefaultRowHeight());
  EXPECT_EQ(Run("nav Nav last\nshow Grid\n"), "");
  EXPECT_EQ(out.str(),
            "Grid: enabled=true visible=true readonly=false color=clWindow\n"
            "  COD_EMPR | NOM_EMPR | nada\n"
            "> 2 | COOPERATIVA CAFETERA DEL SUR | \n");
}

// --- the read-only query ----------------------------------------------------------------------

class ReadOnlyQueryTest : public ::testing::Test {
 protected:
  std::int64_t Count(const std::string& sql) const {
    // Each count opens a connection of its own, so the number comes from the file and not from the
    // object under test. The sql has to give a row whose first column is an integer, as COUNT(*)
    // does.
    auto db = srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing);
    auto st = db->Prepare(sql, srv::StatementOrigin::Server);
    st->Step();
    return st->Column(0).integer;
  }
  // Declared before dir_, which is computed from it.
  const std::string path_ = TestDb().Path();
  const std::filesystem::path dir_ = std::filesystem::path(path_).parent_path();
};

TEST_F(ReadOnlyQueryTest, RowsAsTextsWithNullsAndPasswordHashesHidden) {
  TReadOnlyDatabase db(path_);
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(db.Select("select cod_empr, 1.5, NULL from gn_empre order by cod_empr;"),
            (Rows{{"1", "1.5", "null"}, {"2", "1.5", "null"}}));
  // The user name comes back as quoted text, while the password column reads as null even when it
  // is selected by name.
  EXPECT_EQ(db.Select("SELECT cod_usua, cla_usua FROM gn_usuar WHERE cod_usua = 'DEMO'"), (Rows{{"\"DEMO\"", "null"}}));
  EXPECT_EQ(db.Select("SELECT * FROM gn_empre WHERE 1 = 0"), Rows{});
  // A text is quoted whole, so neither the text 'null' nor one cut at a NUL passes for something else.
  EXPECT_EQ(db.Select("SELECT 'null', 'a' || char(0) || 'b|\"c', '7', x'0102'"),
            (Rows{{"\"null\"", "\"a\\0b|\\\"c\"", "\"7\"", "<2 bytes>"}}));
}

TEST_F(ReadOnlyQueryTest, AQueryPastTheTimeLimitIsStopped) {
  TReadOnlyDatabase db(path_, std::chrono::milliseconds(100));
  // The recursion has no end condition, so count(*) would never deliver its one row: the limit has
  // to interrupt the engine within a step, not between rows.
  const std::string endless =
      "SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)";
  try {
    db.Select(endless);
    ADD_FAILURE() << "no error";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "sql: la consulta superó el límite de 100 ms");
  }
  EXPECT_EQ(db.Select("SELECT 1"), (std::vector<std::vector<std::string>>{{"1"}}));  // the next one runs
}

// Each storage class written as the engine writes it as text; a text quoted whole.
TEST_F(ReadOnlyQueryTest, ValuesAsTheEngineWritesThem) {
  TReadOnlyDatabase db(path_);
  // Reals carry at most 15 significant digits: 1.0 / 3 has fifteen 3s and 123456789012345678.0 is
  // rounded to 1.23456789012346e+17. Integers print in full up to the largest 64-bit value, and
  // 9e999 is beyond a double, so it reads as Inf.
  const std::pair<const char*, const char*> cases[] = {
      {"-42", "-42"},          {"9223372036854775807", "9223372036854775807"},
      {"100.0", "100.0"},      {"1.0 / 3", "0.333333333333333"},
      {"-2.5e-7", "-2.5e-07"}, {"1e20", "1.0e+20"},
      {"123456789012345678.0", "1.23456789012346e+17"},
      {"9e999", "Inf"},        {"-9e999", "-Inf"},
      {"'ñandú'", "\"ñandú\""}, {"x'00ff10'", "<3 bytes>"},
  };
  for (const auto& [expression, text] : cases) {
    SCOPED_TRACE(expression);
    EXPECT_EQ(db.Select(std::string("SELECT ") + expression), std::vector<std::vector<std::string>>{{text}});
  }
}

TEST_F(ReadOnlyQueryTest, RefusesAnythingButOneSelectAndChangesNothing) {
  TReadOnlyDatabase db(path_);
  const std::int64_t companies = Count("SELECT COUNT(*) FROM gn_empre");
  const char* refused[] = {
      "DELETE FROM gn_empre",
      "SELECT 1; DELETE FROM gn_empre",
      "UPDATE gn_empre SET nom_empr = 'x'",
      "WITH x AS (SELECT 1) DELETE FROM gn_empre",
      "PRAGMA query_only = OFF",
      "ATTACH DATABASE 'otra.sqlite' AS otra",
      "SELECTED",
      "SELECT FROM",
  };
  for (const char* sql : refused) {
    SCOPED_TRACE(sql);
    EXPECT_THROW(db.Select(sql), rtl::EDatabaseError);
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM gn_empre"), companies);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "otra.sqlite"));
}

TEST_F(ReadOnlyQueryTest, MissingDatabaseIsAnErrorNotANewFile) {
  // SQLite by default creates a missing file when it opens it; here the constructor has to throw
  // and leave no file behind.
  EXPECT_THROW(TReadOnlyDatabase((dir_ / "no-existe.sqlite").string()), rtl::EDatabaseError);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "no-existe.sqlite"));
}

}  // namespace
}  // namespace host
