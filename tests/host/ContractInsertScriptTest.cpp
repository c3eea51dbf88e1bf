// The host program running a script over a fresh demo database: a company is selected, the
// contracts are found and a new one is inserted through the navigator.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct TRun {
  int status = -1;
  std::string out, err;
};

// zn-host over its own demo database made with the server's tool, its login beside it.
class ContractInsertScriptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zn-host-insert-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    const std::string password = "pw" + std::to_string(rd()) + std::to_string(rd());
    WriteFile(dir_ / "pw", password + "\n");
    const std::string command = Quote(ZN_DBTOOL) + " create-demo " + Quote((dir_ / "demo.sqlite").string()) +
                                " --password-file " + Quote((dir_ / "pw").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    WriteFile(dir_ / "demo.settings", "user=DEMO\npassword=" + password + "\n");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  static TRun Script(const std::string& script) {
    const fs::path base = dir_ / "run";
    WriteFile(base.string() + ".script", script);
    // Never a display: a window the test cannot close would hang it (the timeout is a last guard).
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 " + Quote(ZN_HOST) +
                                " --database " + Quote((dir_ / "demo.sqlite").string()) + " --script " +
                                Quote(base.string() + ".script") + " >" + Quote(base.string() + ".out") + " 2>" +
                                Quote(base.string() + ".err") + " </dev/null";
    TRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(base.string() + ".out");
    r.err = ReadFile(base.string() + ".err");
    return r;
  }

  static inline fs::path dir_;
};

TEST_F(ContractInsertScriptTest, InsertedContractShowsTheCompanysDefaults) {
  const TRun r = Script(
      "company 2\n"
      "show TbsFijo2\n"
      "click DBQbe1\n"
      "type Edt_ind_acti P\n"
      "click BtnAceptar\n"
      "nav ZNvgdrFrm insert\n"
      "field QryNmContr cod_empr\n"
      "field QryNmContr cod_empl\n"
      "field QryNmContr nro_cont\n"
      "field QryNmContr ind_acti\n"
      "field QryNmContr tip_cont\n"
      "field QryNmContr act_usua\n"
      "field QryNmContr act_esta\n"
      "field QryNmContr fec_cont\n"
      "field QryNmContr fec_ingr\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // The two dates are the day of the run: the same day, written as a date.
  std::smatch dates;
  const std::regex datesShown("QryNmContr\\.fec_cont = \"(\\d\\d/\\d\\d/\\d{4})\"\n"
                              "QryNmContr\\.fec_ingr = \"(\\d\\d/\\d\\d/\\d{4})\"\n$");
  ASSERT_TRUE(std::regex_search(r.out, dates, datesShown)) << r.out;
  EXPECT_EQ(dates[1].str(), dates[2].str());

  EXPECT_EQ(r.out.substr(0, static_cast<size_t>(dates.position(0))),
            "TbsFijo2: caption=\"AUX.TRA\" enabled=true visible=true color=clBtnFace\n"
            "QryNmContr.cod_empr = \"2\"\n"
            "QryNmContr.cod_empl = null\n"
            "QryNmContr.nro_cont = null\n"
            "QryNmContr.ind_acti = \"A\"\n"
            "QryNmContr.tip_cont = \"I\"\n"
            "QryNmContr.act_usua = \"DEMO\"\n"
            "QryNmContr.act_esta = \"A\"\n");
}

}  // namespace
