#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace srv {
class ISqlDatabase;
}

namespace host {

// The script's look into the database: its own connection of the server's backend, opened
// read-only and set to query only, held to what a client may read, that runs one SELECT at a
// time. Anything else (a second statement, a statement that writes, a PRAGMA, an ATTACH) is
// refused before it runs, and a query that runs past the time limit is stopped.
class TReadOnlyDatabase {
 public:
  static constexpr std::chrono::milliseconds kTimeLimit{10000};
  // Raises rtl::EDatabaseError when the file cannot be opened.
  explicit TReadOnlyDatabase(const std::string& path, std::chrono::milliseconds timeLimit = kTimeLimit);
  ~TReadOnlyDatabase();
  TReadOnlyDatabase(const TReadOnlyDatabase&) = delete;
  TReadOnlyDatabase& operator=(const TReadOnlyDatabase&) = delete;

  // The rows of the query, each value as the transcript shows it: null for SQL NULL, a number as
  // it is, a text whole and quoted (host::Quoted), a blob as <N bytes>. Raises
  // rtl::EDatabaseError for a refused, failing or stopped query.
  std::vector<std::vector<std::string>> Select(const std::string& sql);

 private:
  std::unique_ptr<srv::ISqlDatabase> db_;
  std::chrono::milliseconds timeLimit_;
};

}  // namespace host
