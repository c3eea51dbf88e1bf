// The contract listing's stored template over 10,000 contracts laid out and written to a PDF,
// beside walking the same rows through the dataset and reading the fields the listing prints; the
// "ratio" counter is listing time over walk time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "report/Engine.h"
#include "report/Export.h"
#include "report/TemplateReader.h"
#include "rtl/Classes.h"

namespace {

constexpr int kContracts = 10'000;
// Walk looks these up by name, so each must also be a column of the table built in TListing.
constexpr const char* kFields[] = {"cod_empl",   "nro_cont", "DtfNmbCosto", "cod_carg", "DtfNmbCarg", "fec_ingr",
                                   "fec_venc",   "tip_sala", "ind_acti",    "tip_cont", "DtfNomEmpl", "DtfApeEmpl"};

// The data, the open data sets and the parsed template that the benchmarks share. Walk and Pdf use
// the same contracts data set and so the same cursor, which is why Walk starts from First and does
// not rely on where the last user left it.
struct TListing {
  rtl::TComponent root{nullptr};
  zntest::MemoryConnection conn;
  db::SClientDataSet* contracts = nullptr;
  db::SClientDataSet* companies = nullptr;
  report::TReportTemplate tpl;

  TListing() {
    db::ResultSet rows;
    rows.columns = {{"cod_empl", db::TFieldType::Float, 0},     {"nro_cont", db::TFieldType::String, 12},
                    {"DtfNmbCosto", db::TFieldType::String, 45}, {"cod_carg", db::TFieldType::String, 10},
                    {"DtfNmbCarg", db::TFieldType::String, 50},  {"fec_ingr", db::TFieldType::DateTime, 0},
                    {"fec_venc", db::TFieldType::DateTime, 0},   {"tip_sala", db::TFieldType::String, 1},
                    {"ind_acti", db::TFieldType::String, 1},     {"tip_cont", db::TFieldType::String, 1},
                    {"DtfNomEmpl", db::TFieldType::String, 26},  {"DtfApeEmpl", db::TFieldType::String, 26}};
    const char* activity[] = {"A", "I", "P", "J", "B", "R"};
    for (int i = 0; i < kContracts; ++i)
      rows.rows.push_back({rtl::Variant(10000000.0 + i / 2), rtl::Variant(std::to_string(i % 2 + 1)),
                           rtl::Variant("CENTRO " + std::to_string(i % 40)), rtl::Variant("PEN01"),
                           rtl::Variant(std::string("PENSIONADO DE JUBILACION")),
                           rtl::Variant(rtl::TDateTime(38000 + i % 5000)), rtl::Variant::Null(),
                           rtl::Variant(i % 3 ? "F" : "V"), rtl::Variant(activity[i % 6]), rtl::Variant(i % 4 ? "I" : "F"),
                           rtl::Variant(" NOMBRE " + std::to_string(i / 2)), rtl::Variant("APELLIDO ")});
    // The table is registered before Open asks for it by the same name.
    conn.SetTable("C", std::move(rows));
    db::ResultSet company;
    company.columns = {{"NOM_EMPR", db::TFieldType::String, 60}, {"NIT_EMPR", db::TFieldType::Float, 0},
                       {"BMP_REPO", db::TFieldType::Blob, 0}};
    company.rows.push_back({rtl::Variant(std::string("INDUSTRIAS ANDINAS DEL VALLE S.A.")), rtl::Variant(860123456.0),
                            rtl::Variant::Null()});
    conn.SetTable("E", std::move(company));
    contracts = Open("C");
    companies = Open("E");

    // ZN_SOURCE_DIR is joined to the path as adjacent literals, so the build has to define it as a
    // quoted string. Binary mode passes the template's bytes on unchanged.
    std::ifstream in(ZN_SOURCE_DIR "/contracts/frxNmContr.zrp", std::ios::binary);
    tpl = report::ParseTemplate("frxNmContr", std::string(std::istreambuf_iterator<char>(in), {}));
    // Both pointers are null until Open has returned, so the binding has to come after it.
    tpl.dataSets["QryNmContr"] = contracts;
    tpl.dataSets["QryGnEmpre"] = companies;
    // Answers two names and leaves v as it came for any other.
    tpl.onGetValue = [](const std::string& name, rtl::Variant& v) {
      if (name == "gStNomProg") v = std::string("ZNmPvinc");
      if (name == "gStCodUsua") v = std::string("DEMO");
    };
  }

  // The data sets get root as their owner and differ only in the provider name, since the command
  // text is the same for both.
  db::SClientDataSet* Open(const char* provider) {
    auto* ds = new db::SClientDataSet(&root);
    ds->SetRemoteServer(&conn);
    ds->SetProviderName(provider);
    ds->SetCommandText("select");
    ds->Open();
    return ds;
  }

  // What the listing reads of every row, without laying anything out.
  size_t Walk() {
    // Fields are resolved once before the loop, so the name search is not charged to every row.
    std::vector<db::TField*> fields;
    for (const char* f : kFields) fields.push_back(contracts->FieldByName(f));
    size_t chars = 0;
    for (contracts->First(); !contracts->Eof(); contracts->Next())
      for (db::TField* f : fields) chars += f->AsString().size();
    return chars;
  }

  // Prepares the report again on each call, so layout and export are both part of the measured
  // time; the page count feeds a counter.
  size_t Pdf(const std::string& path) {
    report::TPreparedReport r = report::Prepare(tpl);
    report::ExportPdf(r, path);
    return r.pages.size();
  }
};

// Built at the first call and kept until the process ends, so the rows and the template are loaded
// once for all benchmarks here.
TListing& Listing() {
  static TListing listing;
  return listing;
}

// The process id keeps two runs at the same time apart. Within one process the path is the same at
// each call, so the benchmarks share one file name and each removes the file when done.
std::string PdfPath() {
  return (std::filesystem::temp_directory_path() / ("zn_bench_listing_" + std::to_string(::getpid()) + ".pdf")).string();
}

void BM_WalkContracts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Listing().Walk());
  state.SetItemsProcessed(state.iterations() * kContracts);
}

void BM_ListingToPdf(benchmark::State& state) {
  const std::string path = PdfPath();
  size_t pages = 0;
  for (auto _ : state) pages = Listing().Pdf(path);
  state.counters["pages"] = static_cast<double>(pages);
  // The size has to be read before the file is removed below; file_size throws if the file is
  // missing.
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.SetItemsProcessed(state.iterations() * kContracts);
  std::filesystem::remove(path);
}

// Both in each iteration, so the ratio compares them under the same conditions.
void BM_ListingOverWalkRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string path = PdfPath();
  double walk = 0, pdf = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(Listing().Walk());
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(Listing().Pdf(path));
    auto t2 = Clock::now();
    walk += std::chrono::duration<double>(t1 - t0).count();
    pdf += std::chrono::duration<double>(t2 - t1).count();
  }
  // Rows handled over all iterations: with 3 iterations this is 30,000, so 1.5 seconds of PDF time
  // come out as 50 microseconds per row.
  const double n = static_cast<double>(state.iterations()) * kContracts;
  state.counters["walk_us_per_row"] = walk * 1e6 / n;
  state.counters["pdf_us_per_row"] = pdf * 1e6 / n;
  state.counters["ratio"] = walk > 0 ? pdf / walk : 0;
  std::filesystem::remove(path);
}

BENCHMARK(BM_WalkContracts)->Unit(benchmark::kMillisecond);
// A fixed count keeps the library from repeating this slow benchmark until its minimum time is
// reached.
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListingOverWalkRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
