// Typing into an edit that is tied to no field (criteria and search boxes): the cost of a key
// with 16,000 characters already typed against 1,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BenchDatabase.h"
#include "ui/Edit.h"

namespace {

constexpr int kShort = 1'000;
constexpr int kLong = 16'000;

// Seconds per key for `keys` keys typed into an empty edit.
double PerKey(int keys) {
  ui::TEdit edit(nullptr);
  int changes = 0;
  edit.OnChange = [&](rtl::TObject*) { ++changes; };
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < keys; ++i) {
    char32_t key = i % 7 == 0 ? U'ñ' : static_cast<char32_t>(U'a' + i % 26);
    edit.KeyPress(key);
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(changes);
  return std::chrono::duration<double>(t1 - t0).count() / keys;
}

void BM_Typing(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  for (auto _ : state) state.SetIterationTime(PerKey(keys) * keys);
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_Typing)->Arg(kShort)->Arg(kLong)->UseManualTime()->Unit(benchmark::kMillisecond);

// Best per-key time of each length, measured in turn.
void BM_TypingRatio(benchmark::State& state) {
  double shortKey = 1e9, longKey = 1e9;
  for (auto _ : state) {
    shortKey = std::min(shortKey, PerKey(kShort));
    longKey = std::min(longKey, PerKey(kLong));
  }
  state.counters["short_ns_per_key"] = shortKey * 1e9;
  state.counters["long_ns_per_key"] = longKey * 1e9;
  state.counters["ratio"] = longKey / shortKey;
  bench::Summary("ratio typing", longKey / shortKey, 2);
}
BENCHMARK(BM_TypingRatio)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
