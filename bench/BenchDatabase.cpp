/*
 * Creates a throwaway SQLite database through the server's setup, fills it with generated SQL and
 * prints collected results after a benchmark run. The constructor makes the folder and the file,
 * and each fill opens that file anew and runs one script. Summary stores its lines in a
 * process-wide list that RunBenchmarks prints once the library has finished, so a value has to be
 * recorded while the benchmarks run.
 */
#include "BenchDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <vector>

#include "rtl/SysUtils.h"
#include "server/DatabaseSetup.h"
#include "server/SqliteBackend.h"

namespace bench {
namespace {

// A value expression over the row number i that fits the declared column type.
std::string FillerFor(const srv::TableColumn& c) {
  const std::string t = rtl::UpperCase(c.declType);
  if (t.find("CHAR") != std::string::npos) {
    // stoi stops at the closing parenthesis, so VARCHAR(25) gives 25; a type without a width
    // counts as one character. For a column NOM, row 7 becomes "NOM 7", cut to the width.
    size_t open = t.find('(');
    int width = open == std::string::npos ? 1 : std::stoi(t.substr(open + 1));
    if (width <= 2) return "'S'";
    return "substr('" + rtl::UpperCase(c.name) + " ' || i, 1, " + std::to_string(width) + ")";
  }
  // Row 27 gives 2002-04-28; days stop at 28, so the date exists in every month.
  if (t == "TIMESTAMP") return "printf('20%02d-%02d-%02d 00:00:00', i % 25, 1 + i % 12, 1 + i % 28)";
  if (t.find("DOUBLE") != std::string::npos) return "(i % 1000) * 1.5 + 1000";
  return "(i % 30000)";
}

std::vector<std::pair<std::string, std::string>>& Lines() {
  static std::vector<std::pair<std::string, std::string>> lines;
  return lines;
}

}  // namespace

BenchDatabase::BenchDatabase() {
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("zn-bench-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
  path_ = (dir_ / "bench.sqlite").string();
  password_ = "b" + std::to_string(rd()) + std::to_string(rd());
  srv::TDatabaseOptions options;
  options.demoPassword = password_;
  options.hashCost = srv::THashCost::Fast;
  srv::CreateDatabase(path_, options);
}

BenchDatabase::~BenchDatabase() {
  // With an error_code a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void BenchDatabase::Run(const std::string& sql) const {
  srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing)->ExecScript(sql);
}

void BenchDatabase::FillContracts(int rows) const {
  auto db = srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing);
  std::string names, values;
  for (const auto& c : db->TableColumns("nm_contr")) {
    // cod_empl grows with i, so no two rows share it.
    std::string v = c.name == "cod_empr" ? "1"
                    : c.name == "cod_empl" ? "20000000 + i"
                    : c.name == "nro_cont" ? "'1'"
                                           : FillerFor(c);
    names += (names.empty() ? "" : ", ") + c.name;
    values += (values.empty() ? "" : ", ") + v;
  }
  // The first row of n exists before the bound is tested, so rows has to be at least 1.
  db->ExecScript("DELETE FROM nm_contr; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(rows) + ") INSERT INTO nm_contr (" + names + ") SELECT " + values + " FROM n;");
}

void BenchDatabase::GrowEmployees(int total) const {
  // Numbering goes on from the current count: with 32 employees and a total of 100, i runs from 33
  // to 100 and the codes from 30000033 to 30000100.
  Run("WITH RECURSIVE n(i) AS (SELECT (SELECT count(*) FROM bi_emple WHERE cod_empr = 1) + 1 UNION ALL "
      "SELECT i + 1 FROM n WHERE i < " + std::to_string(total) + ") "
      "INSERT INTO bi_emple (cod_empr, cod_empl, ape_empl, nom_empl, cod_inte, TIP_DOCU, SEX_EMPL, FEC_NACI) "
      "SELECT 1, 30000000 + i, 'APELLIDO ' || i, 'NOMBRE ' || i, substr('I' || i, 1, 6), 'C', 'F', "
      "'1980-05-17 00:00:00' FROM n;");
}

int64_t ReadRow(sqlite3_stmt* st) {
  int64_t sink = 0;
  const int n = sqlite3_column_count(st);
  for (int c = 0; c < n; ++c) {
    switch (sqlite3_column_type(st, c)) {
      case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
      case SQLITE_FLOAT: sink += static_cast<int64_t>(sqlite3_column_double(st, c)); break;
      // Length plus first byte makes SQLite hand over the text itself; an empty text adds 0
      // through its terminator.
      case SQLITE_TEXT: sink += sqlite3_column_bytes(st, c) + *sqlite3_column_text(st, c); break;
      default: break;
    }
  }
  return sink;
}

void Summary(const std::string& name, double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  for (auto& [n, v] : Lines())
    if (n == name) {
      v = text;
      return;
    }
  Lines().emplace_back(name, text);
}

int RunBenchmarks(int argc, char** argv) {
  // Initialize takes the flags it knows out of argv, so whatever is left is reported and ends the
  // run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  for (const auto& [name, value] : Lines()) std::printf("%s %s\n", name.c_str(), value.c_str());
  return 0;
}

}  // namespace bench
