// The host program as ./dev runs it: a fresh demo database made with the server's tool, the
// module loaded from the built library, a script, its transcript and exit status.
#include <gtest/gtest.h>

#include "HostFixture.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace hosttest;
namespace fs = std::filesystem;

// Checks the program from outside, by exit status, standard output and standard error. Most cases
// call Host directly on the suite's shared database, while the first goes through BothWays and its
// copies. Status 0 is a completed run, 1 a script, login or file that fails, and 2 an unknown
// option or a window with no display. The transcript goes to standard output and messages about
// failures to standard error, so the tests compare the two apart.
TEST_F(HostTest, ScriptLoadsTheModuleChecksItResizesAndUnloads) {
  // The comment, company and resize lines print nothing, so four commands account for the whole
  // transcript. The last query still reads company 1 for DEMO after the change to company 2:
  // choosing a company does not rewrite the user's row.
  const TRun r = BothWays("# the module's form, embedded and started on its first company\n"
                          "show FrmNmPvinc\n"
                          "field CdsGnEmpre COD_EMPR\n"
                          "company 2\n"
                          "field CdsGnEmpre NOM_EMPR\n"
                          "resize 900 640\n"
                          "sql SELECT cod_usua, cod_empr FROM gn_usuar WHERE cod_usua = 'DEMO'\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // A query's row is written with its columns joined by " | ", text in quotes and numbers bare.
  EXPECT_EQ(r.out,
            "FrmNmPvinc: caption=\"GESTION ADMON. DE REC. HUMANOS - Nómina - Definición de Contratos Pensionados\" "
            "enabled=true visible=true color=clBtnFace\n"
            "CdsGnEmpre.COD_EMPR = \"1\"\n"
            "CdsGnEmpre.NOM_EMPR = \"COOPERATIVA CAFETERA DEL SUR\"\n"
            "\"DEMO\" | 1\n");
}

TEST_F(HostTest, LoginFromOptionsAndScriptFromStandardInput) {
  const std::string command = Database() + " --user DEMO --password-file " + Quote((dir_ / "pw").string());
  const fs::path script = dir_ / "stdin.script";
  WriteFile(script, "field CdsGnEmpre COD_EMPR\n");
  // The script argument stays empty so that Host adds no --script of its own; the "-" takes the
  // commands from the file Host redirects to standard input.
  const TRun r = Host(command + " --script -", "", script);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "CdsGnEmpre.COD_EMPR = \"1\"\n");
}

TEST_F(HostTest, FailingCommandStopsWithItsLineAndTheModuleIsUnloaded) {
  const TRun r = Host(Database(), "show FrmNmPvinc\n\nclick NoExiste\nshow FrmNmPvinc\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "FrmNmPvinc: caption=\"GESTION ADMON. DE REC. HUMANOS - Nómina - Definición de Contratos Pensionados\" "
            "enabled=true visible=true color=clBtnFace\n");
  EXPECT_EQ(r.err, "zn-host: línea 3: no hay ningún componente llamado NoExiste\n");
}

TEST_F(HostTest, RefusedQueryFailsWithItsLine) {
  const TRun r = Host(Database(), "sql DELETE FROM gn_empre\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zn-host: línea 1: sql solo admite una consulta SELECT\n");
}

TEST_F(HostTest, SyntaxErrorStopsBeforeAnythingRuns) {
  // The first line is valid, yet nothing is printed: the whole script is parsed before its first
  // command runs, unlike a command that fails while running and leaves the earlier output.
  const TRun r = Host(Database(), "show FrmNmPvinc\nmirar FrmNmPvinc\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zn-host: línea 2: orden desconocida: mirar\n");
}

TEST_F(HostTest, WrongPasswordIsRefusedAndNeverPrinted) {
  // The wrong password ends in the right one, so a message showing either of them would contain
  // password_.
  const std::string wrong = "equivocada" + password_;
  zntest::WriteSecretFile(dir_ / "wrong", wrong + "\n");
  const TRun r = Host(Database() + " --user DEMO --password-file " + Quote((dir_ / "wrong").string()),
                      "show FrmNmPvinc\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Usuario o contraseña no válidos"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(wrong), std::string::npos);
  EXPECT_EQ(r.err.find(password_), std::string::npos);
}

TEST_F(HostTest, WindowWithoutADisplaySaysHowToRunAScriptOrTakeAPicture) {
  // Host removes the display variables from the environment, so this gives the same result on a
  // desktop as on a machine without one.
  const TRun window = Host(Database());
  EXPECT_EQ(window.status, 2);
  EXPECT_EQ(window.out, "");
  for (const char* hint : {"--script", "./dev screenshot", "--screenshot", "QT_QPA_PLATFORM=offscreen"})
    EXPECT_NE(window.err.find(hint), std::string::npos) << hint << "\n" << window.err;
}

TEST_F(HostTest, HelpListsEveryOption) {
  const TRun r = Host("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--database", "--user", "--password-file", "--module", "--params", "--script",
                             "--screenshot", "--locale"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// A script's pictures: snap where it stands (in a dialog, the dialog's), --screenshot where it ends.
TEST_F(HostTest, ScriptPicturesOfTheWindowAndOfADialog) {
  const fs::path atEnd = dir_ / "end.png", grid = dir_ / "grid.png", picker = dir_ / "picker.png";
  // The --screenshot path passes through the shell and is quoted; the snap paths are script text
  // and go in as they are. BitBtn2 closes the picker before the navigator's cancel is used on the
  // form behind it.
  const TRun r = Host(Database() + " --screenshot " + Quote(atEnd.string()),
                      "company 1\nclick DBQbe1\nclick BtnTodos\nsnap " + grid.string() +
                          "\nnav ZNvgdrFrm insert\nclick ZPFldCod_Empl\nsnap " + picker.string() +
                          "\nclick BitBtn2\nnav ZNvgdrFrm cancel\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // These eight bytes are the PNG signature. ReadFile gives an empty string for a missing file, so
  // a picture that was not written fails the comparison.
  for (const fs::path& p : {atEnd, grid, picker}) EXPECT_EQ(ReadFile(p).substr(0, 8), "\x89PNG\r\n\x1a\n") << p;
}

// The window drawn off screen: the module's form embedded, started on its company.
TEST_F(HostTest, ScreenshotOfTheWindow) {
  const fs::path picture = dir_ / "screen.png";
  // With no script and no display, --screenshot alone is enough for the run to end with status 0.
  const TRun r = Host(Database() + " --screenshot " + Quote(picture.string()));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(HostTest, CommandLinesItCannotRun) {
  EXPECT_EQ(Host("--bogus").status, 2);
  // Fails although demo.settings, beside the database, holds a password for the same user.
  EXPECT_EQ(Host("--user DEMO " + Database(), "show FrmNmPvinc\n").status, 1);  // no password file
  EXPECT_EQ(Host("--database " + Quote((dir_ / "none.sqlite").string()), "show X\n").status, 1);
  // SQLite by default creates a database file that is missing, so a mistyped path must not leave
  // an empty one behind.
  EXPECT_FALSE(fs::exists(dir_ / "none.sqlite"));
  EXPECT_EQ(Host(Database() + " --module " + Quote((dir_ / "none.mvqx").string()), "show X\n").status, 1);
}

}  // namespace
