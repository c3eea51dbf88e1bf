#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3_stmt;

namespace bench {

// A database built with the server's own setup (schema and demo data) in a folder of its own,
// removed when the object goes. Rows are added through the engine with one statement each.
class BenchDatabase {
 public:
  BenchDatabase();
  ~BenchDatabase();
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Password() const { return password_; }

  // Replaces the contracts by `rows` of company 1 with every one of their columns filled.
  void FillContracts(int rows) const;
  // Adds employees to company 1 until it has `total`.
  void GrowEmployees(int total) const;
  void Run(const std::string& sql) const;

 private:
  std::filesystem::path dir_;
  std::string path_, password_;
};

// Reads every value of the statement's current row through the accessor of its storage class.
int64_t ReadRow(sqlite3_stmt* st);

// One summary line ("ratio walk 1.24") printed at the end of the run, for the reader of ./dev bench;
// a later value of the same name replaces the earlier (a benchmark runs more than once).
void Summary(const std::string& name, double value, int decimals = 2);
// Runs the registered benchmarks, then the summary lines.
int RunBenchmarks(int argc, char** argv);

}  // namespace bench
