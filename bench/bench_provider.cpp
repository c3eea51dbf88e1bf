// Rows per second fetched through a provider (typed columns, variants per value) against the same
// SELECT stepped directly on SQLite; and one small provider request (a one-row lookup) against
// the same statement prepared once.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchDatabase.h"
#include "server/AppServer.h"

namespace {

constexpr int kRows = 20000;
constexpr int kEmployees = 100'000;
const char* const kSelect = "select * from nm_contr";
const char* const kLookup = "select * from bi_emple where cod_empr = :cod_empr and cod_empl = :cod_empl";

// Built at the first call and then shared, so every benchmark here reads the same rows.
const bench::BenchDatabase& Database() {
  static const auto db = [] {
    auto d = std::make_unique<bench::BenchDatabase>();
    d->FillContracts(kRows);
    d->GrowEmployees(kEmployees);
    return d;
  }();
  return *db;
}

std::shared_ptr<db::IAppServerConnection> Connect() {
  return std::make_shared<srv::TAppServer>(Database().Path())->Connect("DEMO", Database().Password());
}

// The caller closes the handle. NOMUTEX leaves out SQLite's own locking of the connection, so only
// one thread may use it at a time.
sqlite3* OpenDirect() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database().Path().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  return db;
}

// Prepares the statement on every walk, so the direct side pays for parsing the SQL text each
// time. The row count is returned for the rates, and the sink keeps the column reads from being
// optimized away.
int64_t WalkDirect(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
  int64_t rows = 0, sink = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    sink += bench::ReadRow(st);
    ++rows;
  }
  // Needed before the caller's sqlite3_close, which refuses to close a connection that still has
  // statements.
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(sink);
  return rows;
}

void BM_DirectSqlite(benchmark::State& state) {
  sqlite3* db = OpenDirect();
  int64_t rows = 0;
  for (auto _ : state) rows += WalkDirect(db);
  sqlite3_close(db);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_DirectSqlite)->Unit(benchmark::kMillisecond);

void BM_Provider(benchmark::State& state) {
  auto session = Connect();
  int64_t rows = 0;
  for (auto _ : state) {
    auto rs = session->Fetch("DtsPNmContr", kSelect, {});
    rows += static_cast<int64_t>(rs.RowCount());
    benchmark::DoNotOptimize(rs);
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_Provider)->Unit(benchmark::kMillisecond);

// Both walks in one run, so the ratio compares like with like on the same machine state.
void BM_ProviderOverDirect(benchmark::State& state) {
  sqlite3* db = OpenDirect();
  auto session = Connect();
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
    // Only the fetch is reported as the iteration's time; the direct walk shows up just in the
    // counters. This goes with UseManualTime at the registration.
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  sqlite3_close(db);
  // rows counts the direct walk alone but serves both rates, as each iteration runs the same
  // SELECT once on either side.
  state.counters["direct_rows_per_s"] = benchmark::Counter(static_cast<double>(rows) / direct);
  state.counters["provider_rows_per_s"] = benchmark::Counter(static_cast<double>(rows) / provider);
  state.counters["provider_time_ratio"] = provider / direct;
}
BENCHMARK(BM_ProviderOverDirect)->UseManualTime()->Unit(benchmark::kMillisecond);

// The employee looked up at iteration i: one of the many, spread over the table.
double EmployeeAt(int64_t i) { return 30000000.0 + 33 + (i * 7919) % (kEmployees - 40); }

// Parameters are numbered by first appearance in kLookup, so 1 is cod_empr and 2 is cod_empl.
int64_t LookupPrepared(sqlite3_stmt* st, double employee) {
  sqlite3_bind_int(st, 1, 1);
  sqlite3_bind_double(st, 2, employee);
  int64_t sink = 0;
  while (sqlite3_step(st) == SQLITE_ROW) sink += bench::ReadRow(st);
  // Without the reset, the binds of the next lookup would fail on a statement still in use. The
  // old bindings survive it and are overwritten.
  sqlite3_reset(st);
  return sink;
}

// The parameters carry the names of the placeholders in kLookup, without the colon.
size_t LookupProvider(db::IAppServerConnection& session, double employee) {
  std::vector<db::ParamValue> params{{"cod_empr", db::TFieldType::SmallInt, rtl::Variant(int16_t(1))},
                                     {"cod_empl", db::TFieldType::Float, rtl::Variant(employee)}};
  return session.Fetch("DtsPBusEmpl", kLookup, params).RowCount();
}

// A one-row lookup through a provider against the same statement prepared once, alternating.
void BM_RequestRatio(benchmark::State& state) {
  sqlite3* db = OpenDirect();
  sqlite3_stmt* st = nullptr;
  // Prepared outside the loop, so the timed part of this side is bind, step and reset.
  sqlite3_prepare_v2(db, kLookup, -1, &st, nullptr);
  auto session = Connect();
  using Clock = std::chrono::steady_clock;
  double prepared = 0, provider = 0;
  int64_t i = 0, found = 0;
  for (auto _ : state) {
    // Worked out before the clock starts, and both sides look up the same code. Iteration 0 gives
    // 30000033, iteration 1 gives 30007952, and at 13 the remainder wraps to 2987, giving
    // 30003020. The highest code is 30099992, within what GrowEmployees adds up to.
    const double employee = EmployeeAt(i++);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(LookupPrepared(st, employee));
    auto t1 = Clock::now();
    found += static_cast<int64_t>(LookupProvider(*session, employee));
    auto t2 = Clock::now();
    prepared += std::chrono::duration<double>(t1 - t0).count();
    provider += std::chrono::duration<double>(t2 - t1).count();
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  const double n = static_cast<double>(state.iterations());
  const double ratio = prepared > 0 ? provider / prepared : 0;
  state.counters["prepared_us"] = prepared * 1e6 / n;
  state.counters["provider_us"] = provider * 1e6 / n;
  // Average rows per request; 1 means that every lookup found its employee, so the ratio compares
  // real hits.
  state.counters["rows_found"] = static_cast<double>(found) / n;
  state.counters["ratio"] = ratio;
  bench::Summary("ratio request", ratio, 2);
}
BENCHMARK(BM_RequestRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Builds the database before any benchmark starts, so that filling it falls in no measured time.
  Database();
  return bench::RunBenchmarks(argc, argv);
}
