// Login against the stored password hash, the demo database made by the tool, and the late-bound
// methods the framework calls.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "SecretFile.h"
#include "ServerHelpers.h"
#include "server/DatabaseSetup.h"
#include "server/LoginCheck.h"

using namespace srvtest;

namespace {

// Reads in binary mode with unformatted iterators, so blanks and line ends stay in the result and
// a search sees the bytes exactly as they lie on disk.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Login, TheRightPasswordOpensASessionWithTheUsersData) {
  TestDatabase db;
  // The second spelling has blanks around it and lower case letters. Both must reach the same row,
  // and the session reports the code as stored, not as typed.
  for (const char* user : {"DEMO", "  demo "}) {
    SCOPED_TRACE(user);
    auto info = db.Server()->Connect(user, TestDatabase::Password())->Login();
    EXPECT_EQ(info.userCode, "DEMO");
    EXPECT_EQ(info.userType, "A");
    EXPECT_EQ(info.companyCode, "1");
    EXPECT_EQ(info.driver, "SQLITE");
    EXPECT_EQ(info.companies, (std::vector<int>{1, 2}));
  }
}

TEST(Login, AWrongUserOrPasswordIsRefusedWithOneMessageThatHoldsNoPassword) {
  TestDatabase db;
  // The right password plus one character: a check that compared only a prefix would accept it.
  const std::string wrong = TestDatabase::Password() + "x";
  // No cla_usua is given, so this user has no password hash to check against.
  db.Run("INSERT INTO gn_usuar (cod_usua, tip_usua, ind_acti) VALUES ('SINCLAVE', 'U', 'A')");
  struct Case {
    const char* what;
    std::string user, password;
  };
  const Case cases[] = {
      {"wrong password", "DEMO", wrong},
      {"unknown user", "NADIE", TestDatabase::Password()},
      {"empty password", "DEMO", ""},
      {"user without a password", "SINCLAVE", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // FailureOf gives "(no failure)" when nothing is raised, so a login accepted by mistake fails
    // the comparison below.
    std::string message = FailureOf([&] { db.Server()->Connect(c.user, c.password); });
    EXPECT_EQ(message, srv::kLoginRefused);
    EXPECT_EQ(message.find(TestDatabase::Password()), std::string::npos);
  }
  // The password stays right here, so the refusal can only come from the changed ind_acti.
  db.Run("UPDATE gn_usuar SET ind_acti = 'I' WHERE cod_usua = 'DEMO'");
  EXPECT_EQ(FailureOf([&] { db.Connect(); }), srv::kLoginRefused);
}

// The time a refusal takes must not tell whether the user exists: every login runs one password
// verification and makes no hash, the decoy an unknown user is checked against having been made
// when the server started. (An empty password is refused before any verification, for anyone.)
TEST(Login, EveryLoginCostsOneVerificationAndNoHash) {
  TestDatabase db;
  db.Run("INSERT INTO gn_usuar (cod_usua, tip_usua, ind_acti) VALUES ('SINCLAVE', 'U', 'A')");
  // Copies DEMO's type and hash, so this user has a real hash and only the state 'I' stands in the
  // way.
  db.Run("INSERT INTO gn_usuar (cod_usua, tip_usua, cla_usua, ind_acti) "
         "SELECT 'INACTIVO', tip_usua, cla_usua, 'I' FROM gn_usuar WHERE cod_usua = 'DEMO'");
  // Built before the first reading of the counters: starting a server makes the decoy hash, which
  // would otherwise be counted as work of a login.
  auto server = std::make_shared<srv::TAppServer>(db.Path());
  // A null password stands for the right one, so the last pair is the login that succeeds.
  const std::pair<const char*, const char*> logins[] = {
      {"NADIE", "x"}, {"DEMO", "x"}, {"SINCLAVE", "x"}, {"INACTIVO", "x"}, {"DEMO", nullptr},
  };
  for (const auto& [user, password] : logins) {
    SCOPED_TRACE(user);
    const srv::TPasswordWork before = srv::PasswordWork();
    // Refusals are expected for the first four pairs. Only the database error is swallowed;
    // another exception type still fails the test.
    try {
      server->Connect(user, password ? password : TestDatabase::Password());
    } catch (const rtl::EDatabaseError&) {
    }
    const srv::TPasswordWork after = srv::PasswordWork();
    // The counters are not tied to one server or login, so only the difference between the two
    // readings tells what this login cost.
    EXPECT_EQ(after.hashes - before.hashes, 0u);
    EXPECT_EQ(after.verifications - before.verifications, 1u);
  }
}

TEST(Login, OnlyASaltedHashIsStoredAndANewPasswordReplacesTheOld) {
  TestDatabase db;
  EXPECT_EQ(FileBytes(db.Path()).find(TestDatabase::Password()), std::string::npos);
  const std::string fresh = TestDatabase::Password() + "-nueva";
  // The new password goes in through the file's path while the test's server already exists. That
  // same server must accept it at the next login.
  srv::SetPassword(db.Path(), "demo", fresh, srv::THashCost::Fast);
  EXPECT_NO_THROW(db.Server()->Connect("DEMO", fresh));
  // Connect() still uses the password the database was made with, which the new one has replaced.
  EXPECT_EQ(FailureOf([&] { db.Connect(); }), srv::kLoginRefused);
  EXPECT_EQ(FailureOf([&] { srv::SetPassword(db.Path(), "NADIE", fresh, srv::THashCost::Fast); }),
            "No existe el usuario NADIE");
  EXPECT_EQ(FailureOf([&] { srv::SetPassword(db.Path(), "DEMO", "", srv::THashCost::Fast); }),
            "La contraseña no puede estar vacía");
}

TEST(Login, AMissingDatabaseIsAnErrorAndIsNotCreated) {
  TestDatabase db;
  std::string missing = db.Path() + ".no";
  // Constructing the server on a missing path must not throw; the error belongs to Connect.
  auto server = std::make_shared<srv::TAppServer>(missing);
  EXPECT_EQ(FailureOf([&] { server->Connect("DEMO", TestDatabase::Password()); }),
            "No existe la base de datos '" + missing + "'");
  // SQLite by default creates a missing file when it opens one, so the absence is checked after
  // the attempt.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// ./dev's verbs: the password arrives on a file's first line and is never printed.
TEST(DbTool, CreatesTheDemoDatabaseOnceAndSetsPasswords) {
  // Used for its folder: the tool's database, password file and output go there and are removed
  // with it.
  TestDatabase scratch;
  const auto dir = std::filesystem::path(scratch.Path()).parent_path();
  const std::string dbPath = (dir / "demo.sqlite").string(), passFile = (dir / "clave").string(),
                    output = (dir / "salida").string();
  const std::string password = TestDatabase::Password() + "-herramienta";
  zntest::WriteSecretFile(passFile, password + "\n");
  auto tool = [&](const std::string& verb) {
    // Both output streams go to one file, which each run empties first, so the file tells of the
    // latest run only.
    std::string cmd = std::string(ZN_DBTOOL) + " " + verb + " --password-file " + passFile + " >" + output + " 2>&1";
    return std::system(cmd.c_str());
  };
  // Under 022 a file created with the usual 0666 would end up as 0644. The child process inherits
  // this mask, so owner-only rights must come from the tool itself.
  const mode_t umaskBefore = ::umask(022);
  ASSERT_EQ(tool("create-demo " + dbPath), 0);
  ::umask(umaskBefore);
  // It holds password hashes: only its owner may read it, whatever the umask.
  EXPECT_EQ(std::filesystem::status(dbPath).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_NO_THROW(std::make_shared<srv::TAppServer>(dbPath)->Connect("DEMO", password));
  EXPECT_NE(tool("create-demo " + dbPath), 0);  // never overwrites
  EXPECT_NE(FileBytes(output).find("La base de datos ya existe"), std::string::npos);

  // Now the line ends in CR LF: neither character may become part of the password.
  zntest::WriteSecretFile(passFile, password + "-2\r\n");
  ASSERT_EQ(tool("set-password " + dbPath + " DEMO"), 0);
  EXPECT_NO_THROW(std::make_shared<srv::TAppServer>(dbPath)->Connect("DEMO", password + "-2"));
  // The first password is a prefix of the second, so one search would find either of them.
  EXPECT_EQ(FileBytes(output).find(password), std::string::npos);
  EXPECT_EQ(FileBytes(dbPath).find(password), std::string::npos);
}

TEST(DatabaseSetup, RefusesAnExistingFileAndAMissingDemoPassword) {
  TestDatabase db;
  srv::TDatabaseOptions options;
  // With a password given, the existing file is the only reason left to refuse.
  options.demoPassword = "x";
  EXPECT_EQ(FailureOf([&] { srv::CreateDatabase(db.Path(), options); }), "La base de datos ya existe: " + db.Path());
  std::string fresh = db.Path() + ".nueva";
  options.demoPassword.clear();
  EXPECT_EQ(FailureOf([&] { srv::CreateDatabase(fresh, options); }), "Falta la contraseña del usuario de demostración");
  // The refusal must come before a file is made, leaving nothing behind at the new path.
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

class ServerMethods : public ::testing::Test {
 protected:
  TestDatabase db;
  // Must stay declared after db: members are initialised in order, and the session is released
  // before the database is removed.
  std::shared_ptr<db::IAppServerConnection> session = db.Connect();

  // The call as the permission labels make it, with the login globals by reference.
  std::vector<rtl::Variant> Ask(rtl::Variant programs, const std::string& user) {
    std::vector<rtl::Variant> args = {programs, rtl::Variant(user + " " + TestDatabase::Password() + " 1A"),
                                      rtl::Variant("?"), rtl::Variant(user), rtl::Variant()};
    // The arguments go by reference. The call overwrites the type, the user and the empty last
    // one, so the whole list is returned for the checks.
    session->CallMethod("BuscarPathProgramaArreglo", args);
    return args;
  }
};

TEST_F(ServerMethods, ProgramRightsAnswerOneEntryPerProgramInOrder) {
  db.Run("UPDATE gn_usuar SET tip_usua = 'U' WHERE cod_usua = 'DEMO'");
  session = db.Connect();
  // All four names travel as one string of quoted, comma-separated names in a one-element array,
  // not as one element each.
  auto args = Ask(rtl::VarArrayOf({rtl::Variant("\"ZNmTurno\",\"ZBiCargo\",\"ZNoExiste\",\"ZNmHsuel\"")}), "demo");
  EXPECT_EQ(args[2], rtl::Variant("U"));     // the user's type written back
  EXPECT_EQ(args[3], rtl::Variant("DEMO"));  // and the user's code as stored
  ASSERT_TRUE(args[4].IsArray());
  // Each entry is the right, a bar and the path. The unknown program keeps its place as "N|" with
  // an empty path, so answers can be matched to names by position.
  EXPECT_EQ(args[4][0], rtl::Variant("S|modulos/znmturno,N|modulos/zbicargo,N|,S|modulos/znmhsuel"));

  // Bounds 0 to -1 make an array with no elements; the answer is still an array, holding one empty
  // string.
  auto none = Ask(rtl::Variant::Array(0, -1), "DEMO");
  EXPECT_EQ(none[4][0], rtl::Variant(""));
}

TEST_F(ServerMethods, RightsAreAnsweredForTheSessionsUserOnly) {
  EXPECT_EQ(FailureOf([&] { Ask(rtl::VarArrayOf({rtl::Variant("\"ZNmTurno\"")}), "OTRO"); }),
            "La consulta de permisos no corresponde al usuario de la sesión");
  // Two empty values are enough here, since the count is what gets refused.
  std::vector<rtl::Variant> two = {rtl::Variant(), rtl::Variant()};
  EXPECT_EQ(FailureOf([&] { session->CallMethod("BuscarPathProgramaArreglo", two); }),
            "El método BuscarPathProgramaArreglo espera 5 argumentos y recibió 2");
  std::vector<rtl::Variant> none;
  EXPECT_EQ(FailureOf([&] { session->CallMethod("BorrarTodo", none); }),
            "El servidor de aplicaciones no tiene el método BorrarTodo");
}

TEST_F(ServerMethods, ServerDateIsADateTimeOfNow) {
  std::vector<rtl::Variant> none;
  const rtl::TDateTime before = rtl::Now();
  rtl::Variant now = session->CallMethod("BuscarFechaServidor", none);
  ASSERT_EQ(now.Type(), rtl::VarType::DateTime);
  // Date values count days, so the margin of 1e-6 is about 0.09 seconds.
  EXPECT_GE(now.AsDateTime().value, before.value - 1e-6);
  EXPECT_LE(now.AsDateTime().value, rtl::Now().value + 1e-6);
}

}  // namespace
