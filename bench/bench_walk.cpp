// Opening and walking 100,000 contracts (every column filled) through a client dataset on the
// real server, beside the bare SQLite prepare/step of the same statement, in one process; and the
// client dataset's bytes per row.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchDatabase.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "server/AppServer.h"

namespace {

constexpr int kRows = 100'000;
const char* const kSelect = "select * from nm_contr";

const bench::BenchDatabase& Database() {
  static const auto db = [] {
    auto d = std::make_unique<bench::BenchDatabase>();
    d->FillContracts(kRows);
    return d;
  }();
  return *db;
}

std::shared_ptr<db::IAppServerConnection> Session() {
  static auto session = std::make_shared<srv::TAppServer>(Database().Path())->Connect("DEMO", Database().Password());
  return session;
}

// Every column read through the accessor of its storage class.
int64_t BareWalk(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
  int64_t sink = 0;
  while (sqlite3_step(st) == SQLITE_ROW) sink += bench::ReadRow(st);
  sqlite3_finalize(st);
  return sink;
}

// Every field read through the typed accessor of its type.
double FieldSum(db::TField* f) {
  switch (f->DataType()) {
    case db::TFieldType::SmallInt:
    case db::TFieldType::Integer: return f->AsInteger();
    case db::TFieldType::Float: return f->AsFloat();
    case db::TFieldType::DateTime: return f->AsDateTime().value;
    case db::TFieldType::Boolean: return f->AsBoolean();
    default: return static_cast<double>(f->AsString().size());
  }
}

double DataSetWalk(db::SClientDataSet& ds) {
  ds.Open();
  std::vector<db::TField*> fields;
  for (int i = 0; i < ds.FieldCount(); ++i) fields.push_back(ds.Fields(i));
  double sum = 0;
  for (ds.First(); !ds.Eof(); ds.Next())
    for (db::TField* f : fields) sum += FieldSum(f);
  ds.Close();
  return sum;
}

void Prepare(db::SClientDataSet& ds) {
  ds.SetRemoteServer(Session().get());
  ds.SetProviderName("DtsPNmContr");
  ds.SetCommandText(kSelect);
}

sqlite3* OpenBare() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database().Path().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  return db;
}

void BM_BareWalk(benchmark::State& state) {
  sqlite3* db = OpenBare();
  for (auto _ : state) benchmark::DoNotOptimize(BareWalk(db));
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);

void BM_DataSetWalk(benchmark::State& state) {
  db::SClientDataSet ds(nullptr);
  Prepare(ds);
  for (auto _ : state) benchmark::DoNotOptimize(DataSetWalk(ds));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataSetWalk)->Unit(benchmark::kMillisecond);

// Both walks in each iteration, so the ratio compares them under the same conditions: each walked
// once before timing (the first open fills the page cache and the allocator), then in turns which
// goes first, so neither always meets the caches the other left.
void BM_WalkRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  sqlite3* db = OpenBare();
  db::SClientDataSet ds(nullptr);
  Prepare(ds);
  benchmark::DoNotOptimize(BareWalk(db));
  benchmark::DoNotOptimize(DataSetWalk(ds));
  double bare = 0, dataset = 0;
  bool bareFirst = true;
  for (auto _ : state) {
    auto timed = [](auto&& walk) {
      const auto t0 = Clock::now();
      benchmark::DoNotOptimize(walk());
      return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    if (bareFirst) {
      bare += timed([&] { return BareWalk(db); });
      dataset += timed([&] { return DataSetWalk(ds); });
    } else {
      dataset += timed([&] { return DataSetWalk(ds); });
      bare += timed([&] { return BareWalk(db); });
    }
    bareFirst = !bareFirst;
  }
  sqlite3_close(db);
  const double n = static_cast<double>(state.iterations()) * kRows;
  const double ratio = bare > 0 ? dataset / bare : 0;
  state.counters["bare_ns_per_row"] = bare * 1e9 / n;
  state.counters["dataset_ns_per_row"] = dataset * 1e9 / n;
  state.counters["ratio"] = ratio;
  bench::Summary("ratio walk", ratio, 2);
}
BENCHMARK(BM_WalkRatio)->Iterations(6)->Unit(benchmark::kMillisecond);

size_t HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// What the open dataset holds beyond what it held closed, per row.
void BM_DataSetBytesPerRow(benchmark::State& state) {
  db::SClientDataSet ds(nullptr);
  Prepare(ds);
  double perRow = 0;
  for (auto _ : state) {
    size_t before = HeapInUse();
    ds.Open();
    size_t after = HeapInUse();
    ds.Close();
    perRow = (static_cast<double>(after) - static_cast<double>(before)) / kRows;
  }
  state.counters["bytes_per_row"] = perRow;
  bench::Summary("bytes-per-row walk", perRow, 0);
}
BENCHMARK(BM_DataSetBytesPerRow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the process: returning and re-faulting the pages of 100,000 rows at every
  // iteration would weigh more than the walks being compared.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  Database();
  return bench::RunBenchmarks(argc, argv);
}
