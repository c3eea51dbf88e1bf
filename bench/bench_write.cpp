// A field write through the full chain (validate, store, change, data source, data link), with
// the heap allocations it makes counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "BenchDatabase.h"
#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"

namespace {
// Raised by the operator new below. It is a plain integer, so the count holds only while a single
// thread allocates.
long long gAllocations = 0;
}

// Replacing the global operator makes allocations inside the library code count too, not just
// those written in this benchmark.
void* operator new(std::size_t n) {
  ++gAllocations;
  // malloc(0) may return null, while operator new must give a valid pointer, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Blocks come from malloc above, so both forms of delete have to give them back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A control's link: hears every write.
class CountingLink : public db::TFieldDataLink {
 public:
  int changes = 0;

 private:
  void RecordChanged(db::TField*) override { ++changes; }
};

// A module's handler bound as the form reader binds published methods.
struct Module : rtl::TComponent {
  using rtl::TComponent::TComponent;
  int validated = 0, changed = 0;
  void NomValidate(db::TField*) { ++validated; }
  void NomChange(db::TField*) { ++changed; }
  std::any FindMethod(const std::string& n) override {
    static const rtl::TPublished<Module> table{{"NomValidate", &Module::NomValidate}, {"NomChange", &Module::NomChange}};
    return table.Find(this, n);
  }
};

void BM_FieldWrite(benchmark::State& state) {
  zntest::MemoryConnection conn;
  conn.SetTable("P", {{{"cod", db::TFieldType::Integer, 0}, {"nom", db::TFieldType::String, 20}},
                      {{rtl::Variant(1), rtl::Variant("UNO")}},
                      {}});
  Module module(nullptr);
  db::SClientDataSet ds(nullptr);
  ds.SetRemoteServer(&conn);
  ds.SetProviderName("P");
  ds.SetCommandText("select * from t");
  ds.Open();
  db::TField* nom = ds.FieldByName("nom");
  nom->SetEvent("OnValidate", module.FindMethod("NomValidate"));
  nom->SetEvent("OnChange", module.FindMethod("NomChange"));
  db::TDataSource src(nullptr);
  src.SetDataSet(&ds);
  int dataChanges = 0;
  src.OnDataChange = [&](rtl::TObject*, db::TField*) { ++dataChanges; };
  CountingLink link;
  link.SetDataSource(&src);
  link.SetFieldName("nom");
  // Edit state is entered once, outside the loop, so the loop times the field write alone.
  ds.Edit();
  // Neither text is the stored "UNO", and i & 1 alternates them, so each write brings a value
  // different from the current one.
  const std::string texts[2] = {"NOMBRE CORTO", "OTRO NOMBRE"};
  long long i = 0;
  // Read after the setup, so opening the dataset and binding the handlers stay out of the average.
  const long long before = gAllocations;
  for (auto _ : state) nom->SetAsString(texts[i++ & 1]);
  state.counters["allocations_per_write"] =
      static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
  // Using the four counters keeps the compiler from dropping the handlers' work.
  benchmark::DoNotOptimize(dataChanges + link.changes + module.validated + module.changed);
}
BENCHMARK(BM_FieldWrite);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
