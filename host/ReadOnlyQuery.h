#pragma once
#include <memory>
#include <string>
#include <vector>

namespace srv {
class ISqlDatabase;
}

namespace host {

// The script's look into the database: its own connection of the server's backend, opened
// read-only and set to query only, held to what a client may read, that runs one SELECT at a time. Anything else (a second statement, a statement that
// writes, a PRAGMA, an ATTACH) is refused before it runs.
class TReadOnlyDatabase {
 public:
  // Raises rtl::EDatabaseError when the file cannot be opened.
  explicit TReadOnlyDatabase(const std::string& path);
  ~TReadOnlyDatabase();
  TReadOnlyDatabase(const TReadOnlyDatabase&) = delete;
  TReadOnlyDatabase& operator=(const TReadOnlyDatabase&) = delete;

  // The rows of the query, each value as text ("null" for SQL NULL). Raises rtl::EDatabaseError
  // for a refused or failing query.
  std::vector<std::vector<std::string>> Select(const std::string& sql);

 private:
  std::unique_ptr<srv::ISqlDatabase> db_;
};

}  // namespace host
