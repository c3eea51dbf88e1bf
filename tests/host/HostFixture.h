// The host program as ./dev runs it, for tests: a fresh demo database made with the server's tool,
// its login beside it, and zn-host run over it with a script.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "SecretFile.h"

namespace hosttest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

inline std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct TRun {
  int status = -1;
  std::string out, err;
};

// A demo database in a folder of its own, with its login in demo.settings beside it, as ./dev
// makes it; removed when the run ends.
class HostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zn-host-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    password_ = "pw" + std::to_string(rd()) + std::to_string(rd());
    zntest::WriteSecretFile(dir_ / "pw", password_ + "\n");
    const std::string command = Quote(ZN_DBTOOL) + " create-demo " + Quote((dir_ / "demo.sqlite").string()) +
                                " --password-file " + Quote((dir_ / "pw").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    zntest::WriteSecretFile(dir_ / "demo.settings", "user=DEMO\npassword=" + password_ + "\n");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // zn-host with the arguments; script (when not empty) is written to a file and passed, input
  // is its standard input.
  static TRun Host(const std::string& arguments, const std::string& script = "",
                   const fs::path& input = "/dev/null") {
    static int n = 0;
    const fs::path base = dir_ / ("run" + std::to_string(++n));
    // Never a display: a window the test cannot close would hang it (the timeout is a last guard).
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 " + Quote(ZN_HOST) + " " + arguments;
    if (!script.empty()) {
      WriteFile(base.string() + ".script", script);
      command += " --script " + Quote(base.string() + ".script");
    }
    command += " >" + Quote(base.string() + ".out") + " 2>" + Quote(base.string() + ".err") + " <" + Quote(input.string());
    TRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(base.string() + ".out");
    r.err = ReadFile(base.string() + ".err");
    return r;
  }
  static std::string Database() { return "--database " + Quote((dir_ / "demo.sqlite").string()); }

  // The script run headless and against the real window (off screen, real key and mouse
  // events), each over its own copy of the fresh database: the same transcript and status both
  // ways. Answers the headless run.
  static TRun BothWays(const std::string& script) {
    static int n = 0;
    auto copy = [](const std::string& name) {
      const fs::path to = dir_ / (name + ".sqlite");
      fs::copy_file(dir_ / "demo.sqlite", to, fs::copy_options::overwrite_existing);
      fs::copy_file(dir_ / "demo.settings", dir_ / (name + ".settings"), fs::copy_options::overwrite_existing);
      return "--database " + Quote(to.string());
    };
    const std::string run = "both" + std::to_string(++n);
    TRun headless = Host(copy(run + "-headless"), script);
    const TRun window = Host(copy(run + "-window") + " --window", script);
    EXPECT_EQ(window.status, headless.status) << window.err;
    EXPECT_EQ(window.out, headless.out) << "the window's transcript differs from the headless one";
    return headless;
  }

  static inline fs::path dir_;
  static inline std::string password_;
};

}  // namespace hosttest
