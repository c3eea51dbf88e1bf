// Rows per second fetched through a provider (typed columns, variants per value) against the same
// SELECT stepped directly on SQLite, and the ratio of the two.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "server/AppServer.h"
#include "server/DatabaseSetup.h"
#include "server/SqliteBackend.h"

namespace {

// The insert numbers its rows from 1 to kRows, so cod_empl runs from 10000001 to 10020000 and each
// contract has its own employee.
constexpr int kRows = 20000;
const char* kSelect = "select * from nm_contr";

// A database of kRows contracts (72 columns each), made once per run.
class ContractDatabase {
 public:
  // Creates the schema, then reopens the file and replaces whatever contracts it holds with the
  // generated ones. The password chosen here is the one the benchmarks log in with as DEMO.
  ContractDatabase() {
    std::random_device rd;
    // The random suffix keeps runs apart, so the destructor can remove the whole directory without
    // touching another run's file.
    dir_ = std::filesystem::temp_directory_path() / ("zn-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "bench.sqlite").string();
    password_ = "b" + std::to_string(rd()) + std::to_string(rd());
    srv::TDatabaseOptions options;
    options.demoPassword = password_;
    options.hashCost = srv::THashCost::Fast;
    srv::CreateDatabase(path_, options);
    auto db = srv::OpenSqliteDatabase(path_, srv::OpenMode::Existing);
    // The recursive query counts i up to kRows and a single INSERT turns each i into a row: i = 5
    // gives employee 10000005 with a salary of 1500005. Columns not named here take their
    // defaults.
    db->ExecScript(
        "DELETE FROM nm_contr;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) + ") "
        "INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, tip_cont, por_remu, cod_turn, fec_cont, fec_ingr, "
        "cod_carg, cod_ccos, ind_acti, sue_basi, fec_suel, con_fij1, cod_arbo, ide_arbo, cod_niv1, rmt_nive, "
        "obs_erva, act_usua, act_hora, pen_comp, POR_RUAF, REG_SALA) "
        "SELECT 1, 10000000 + i, '1', 'I', 100, 1, '2020-01-01 00:00:00', '2020-02-01 00:00:00', 'ANA01', 10, 'A', "
        "1500000 + i, '2024-01-01 00:00:00', 150000, 1, 'BI', 2, 301, 'CONTRATO ' || i, 'DEMO', "
        "'2024-01-15 08:30:00', 'N', 0, 'N' FROM n;");
  }
  ~ContractDatabase() {
    std::error_code ec;
    // The error_code overload reports a failure without throwing; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& Path() const { return path_; }
  const std::string& Password() const { return password_; }

 private:
  std::filesystem::path dir_;
  std::string path_, password_;
};

// Built on the first call and shared from then on. Each benchmark asks for it before its timed
// loop, so creating the database is not measured.
const ContractDatabase& Database() {
  static const ContractDatabase db;
  return db;
}

// Steps the SELECT and reads every value as its storage class hands it over.
int64_t WalkDirect(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
  int64_t rows = 0, sink = 0;
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
        case SQLITE_FLOAT: sink += static_cast<int64_t>(sqlite3_column_double(st, c)); break;
        // Adds the length and the first byte, so the text itself is read: 'DEMO' gives 4 + 68 =
        // 72. An empty text adds 0, because SQLite ends it with a zero byte.
        case SQLITE_TEXT: sink += sqlite3_column_bytes(st, c) + *sqlite3_column_text(st, c); break;
        default: break;
      }
    }
    ++rows;
  }
  sqlite3_finalize(st);
  // Without this the compiler could find the sum unused and drop the additions.
  benchmark::DoNotOptimize(sink);
  return rows;
}

void BM_DirectSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database().Path().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  int64_t rows = 0;
  for (auto _ : state) rows += WalkDirect(db);
  sqlite3_close(db);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_DirectSqlite)->Unit(benchmark::kMillisecond);

void BM_Provider(benchmark::State& state) {
  // Logging in before the loop keeps the password hashing out of the measured time.
  auto session = std::make_shared<srv::TAppServer>(Database().Path())->Connect("DEMO", Database().Password());
  int64_t rows = 0;
  for (auto _ : state) {
    auto rs = session->Fetch("DtsPNmContr", kSelect, {});
    rows += static_cast<int64_t>(rs.rows.size());
    benchmark::DoNotOptimize(rs);
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_Provider)->Unit(benchmark::kMillisecond);

// Both walks in one run, so the ratio compares like with like on the same machine state.
void BM_ProviderOverDirect(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database().Path().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  auto session = std::make_shared<srv::TAppServer>(Database().Path())->Connect("DEMO", Database().Password());
  using Clock = std::chrono::steady_clock;
  double direct = 0, provider = 0;
  int64_t rows = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    rows += WalkDirect(db);
    auto t1 = Clock::now();
    auto rs = session->Fetch("DtsPNmContr", kSelect, {});
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(rs);
    direct += std::chrono::duration<double>(t1 - t0).count();
    provider += std::chrono::duration<double>(t2 - t1).count();
    // With UseManualTime this is the time reported for the iteration, so it covers the provider
    // half alone; the direct walk shows up in the counters.
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  sqlite3_close(db);
  state.counters["direct_rows_per_s"] = benchmark::Counter(static_cast<double>(rows) / direct);
  state.counters["provider_rows_per_s"] = benchmark::Counter(static_cast<double>(rows) / provider);
  // Both times cover the same iterations and rows, so the row count cancels out: 2 s direct
  // against 5 s through the provider gives 2.5.
  state.counters["provider_time_ratio"] = provider / direct;
}
BENCHMARK(BM_ProviderOverDirect)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
