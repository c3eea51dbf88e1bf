// A row move over the contract list of the loaded contract module, with 100,000 employees in the
// company against the demo's 32: every computed row searches the employee list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchDatabase.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ScriptedInteraction.h"

namespace {

constexpr int kFew = 32;
constexpr int kMany = 100'000;
constexpr int kMoves = 200;

const bench::BenchDatabase& Database(int employees) {
  static const bench::BenchDatabase few;
  static const auto many = [] {
    auto d = std::make_unique<bench::BenchDatabase>();
    d->GrowEmployees(kMany);
    return d;
  }();
  return employees == kMany ? *many : few;
}

// The module's data modules and form made in the load order and the company selected, as the
// company change leaves them, with the contract list open.
class LoadedModule {
 public:
  explicit LoadedModule(const bench::BenchDatabase& db) : scope_(script_) {
    gnnorma::ResetGlobals();
    srv::RegisterInProcessServer();
    gnnorma::gStParSrv = db.Path();
    gnnorma::gStParUsu = "DEMO";
    gnnorma::gStParPas = db.Password();
    ui::Application->CreateForm(DtmNmContr);
    ui::Application->CreateForm(DtmArboles);
    ui::Application->CreateForm(FrmNmPvinc);
    ui::Application->Tag = 1;
    DtmArboles->AsignarConexion(FrmNmPvinc->DCOMCnction);
    gnnorma::DtmGnLibre->ReConsultar(DtmArboles->QryArboles, {rtl::Variant("BI"), rtl::Variant(int16_t(1))});
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmTurno, {rtl::Variant(1)});
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmVaria, {rtl::Variant(int16_t(1))});
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryBusEmpl, {rtl::Variant(int16_t(1))});
    DtmNmContr->QryNmContr->Open();
  }
  ~LoadedModule() {
    ui::FreeAndNil(FrmNmPvinc);
    ui::FreeAndNil(DtmArboles);
    ui::FreeAndNil(DtmNmContr);
    ui::Application->Tag = 0;
    gnnorma::ResetGlobals();
  }

  // Seconds per row move over kMoves moves, wrapping at the end of the list.
  double MoveTime() {
    db::SClientDataSet* list = DtmNmContr->QryNmContr;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) {
      list->Next();
      if (list->Eof()) list->First();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kMoves;
  }

 private:
  ui::TScriptedInteraction script_;
  ui::TInteractionScope scope_;
};

void BM_RowMove(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  LoadedModule module(Database(employees));
  double total = 0;
  for (auto _ : state) {
    double t = module.MoveTime();
    total += t;
    state.SetIterationTime(t * kMoves);
  }
  state.counters["ms_per_move"] = total * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RowMove)->Arg(kFew)->Arg(kMany)->UseManualTime()->Unit(benchmark::kMillisecond);

// The two loads in turn, best of each, so that both meet the same machine state.
void BM_LocateRatio(benchmark::State& state) {
  double few = 1e9, many = 1e9;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {
      {
        LoadedModule module(Database(kFew));
        for (int k = 0; k < 3; ++k) few = std::min(few, module.MoveTime());
      }
      {
        LoadedModule module(Database(kMany));
        for (int k = 0; k < 3; ++k) many = std::min(many, module.MoveTime());
      }
    }
  }
  state.counters["few_ms_per_move"] = few * 1e3;
  state.counters["many_ms_per_move"] = many * 1e3;
  state.counters["ratio"] = many / few;
  bench::Summary("ratio locate", many / few, 2);
}
BENCHMARK(BM_LocateRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Database(kFew);
  Database(kMany);
  return bench::RunBenchmarks(argc, argv);
}
