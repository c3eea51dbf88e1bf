// Opening and walking 100,000 rows through a client dataset, beside the same walk over the bare
// result set the connection hands out; the "ratio" counter is dataset time over bare time.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>

#include "db/ClientDataSet.h"
#include "db/Connection.h"
#include "db/Field.h"

namespace {

constexpr int kRows = 100'000;

// Hands out a copy of one prepared result, as a provider would build a fresh one per fetch.
class FixedResultConnection : public db::IAppServerConnection {
 public:
  FixedResultConnection() {
    result_.columns = {{"cod_empr", db::TFieldType::SmallInt, 0}, {"cod_empl", db::TFieldType::Float, 0},
                       {"nro_cont", db::TFieldType::FixedChar, 12}, {"nom_empl", db::TFieldType::String, 25},
                       {"fec_ingr", db::TFieldType::DateTime, 0},   {"cod_niv1", db::TFieldType::Integer, 0}};
    result_.rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
      result_.rows.push_back({rtl::Variant(int16_t(1)), rtl::Variant(79000000.0 + i),
                              rtl::Variant(std::to_string(i % 50)), rtl::Variant("EMPLEADO " + std::to_string(i)),
                              rtl::Variant(rtl::TDateTime(40000 + i % 3000)), rtl::Variant(int32_t(i))});
  }
  db::ResultSet Fetch(const std::string&, const std::string&, const std::vector<db::ParamValue>&) override {
    return result_;
  }
  int Execute(const std::string&, const std::string&, const std::vector<db::ParamValue>&) override { return 0; }
  void ApplyUpdate(const std::string&, const db::RowDelta&) override {}
  void BeginWork() override {}
  void CommitWork() override {}
  void RollbackWork() override {}
  rtl::Variant CallMethod(const std::string&, std::vector<rtl::Variant>&) override { return {}; }
  db::TLoginInfo Login() const override { return {}; }

 private:
  db::ResultSet result_;
};

FixedResultConnection& Connection() {
  static FixedResultConnection conn;
  return conn;
}

double BareWalk() {
  db::ResultSet rs = Connection().Fetch("P", "select * from nm_contr", {});
  double sum = 0;
  size_t chars = 0;
  for (const auto& row : rs.rows) {
    sum += row[1].AsFloat() + row[5].AsInteger();
    chars += row[3].AsString().size();
  }
  return sum + static_cast<double>(chars);
}

double DataSetWalk() {
  db::SClientDataSet ds(nullptr);
  ds.SetRemoteServer(&Connection());
  ds.SetProviderName("P");
  ds.SetCommandText("select * from nm_contr");
  ds.Open();
  db::TField* empl = ds.FieldByName("cod_empl");
  db::TField* niv = ds.FieldByName("cod_niv1");
  db::TField* nom = ds.FieldByName("nom_empl");
  double sum = 0;
  size_t chars = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    sum += empl->AsFloat() + niv->AsInteger();
    chars += nom->AsString().size();
  }
  return sum + static_cast<double>(chars);
}

void BM_BareResultWalk(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BareWalk());
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ClientDataSetWalk(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DataSetWalk());
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Both walks in each iteration, so the ratio compares them under the same conditions.
void BM_DataSetOverBareRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double bare = 0, dataset = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(BareWalk());
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(DataSetWalk());
    auto t2 = Clock::now();
    bare += std::chrono::duration<double>(t1 - t0).count();
    dataset += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations()) * kRows;
  state.counters["bare_ns_per_row"] = bare * 1e9 / n;
  state.counters["dataset_ns_per_row"] = dataset * 1e9 / n;
  state.counters["ratio"] = bare > 0 ? dataset / bare : 0;
}

BENCHMARK(BM_BareResultWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientDataSetWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataSetOverBareRatio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the process: otherwise returning and re-faulting the pages of 100,000
  // rows at every iteration weighs more than the walks being compared.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
