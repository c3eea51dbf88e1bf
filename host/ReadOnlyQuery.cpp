#include "host/ReadOnlyQuery.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <string_view>

#include "host/Transcript.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace host {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// What a SELECT may do while it is prepared; everything else is refused. Password hashes read as
// null, as they do through the application server.
int Authorize(void*, int action, const char* a, const char* b, const char*, const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    case SQLITE_READ:
      return a && b && sqlite3_stricmp(a, "gn_usuar") == 0 && sqlite3_stricmp(b, "cla_usua") == 0 ? SQLITE_IGNORE
                                                                                              : SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

bool IsSelect(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) ++n;
  return rtl::SameText(text.substr(0, n), "SELECT");
}

bool OnlyBlanksOrSemicolons(const char* text) {
  for (; *text; ++text)
    if (*text != ';' && static_cast<unsigned char>(*text) > ' ') return false;
  return true;
}

}  // namespace

TReadOnlyDatabase::TReadOnlyDatabase(const std::string& path, std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw rtl::EDatabaseError("No se puede abrir la base de datos " + path + ": " + message);
  }
  sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
  sqlite3_set_authorizer(db_, Authorize, nullptr);
  // Looked at every thousand virtual-machine steps: a nonzero answer interrupts the statement.
  sqlite3_progress_handler(db_, 1000, &TReadOnlyDatabase::PastDeadline, this);
}

int TReadOnlyDatabase::PastDeadline(void* self) {
  return std::chrono::steady_clock::now() > static_cast<TReadOnlyDatabase*>(self)->deadline_ ? 1 : 0;
}

TReadOnlyDatabase::~TReadOnlyDatabase() { sqlite3_close(db_); }

std::vector<std::vector<std::string>> TReadOnlyDatabase::Select(const std::string& sql) {
  const std::string text = rtl::Trim(sql);
  if (!IsSelect(text))
    throw rtl::EDatabaseError("sql solo admite una consulta SELECT");
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &raw, &tail) != SQLITE_OK)
    throw rtl::EDatabaseError(sqlite3_errmsg(db_));
  std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
  if (!statement || (tail && !OnlyBlanksOrSemicolons(tail)))
    throw rtl::EDatabaseError("sql solo admite una consulta SELECT");
  if (!sqlite3_stmt_readonly(statement.get())) throw rtl::EDatabaseError("sql solo admite una consulta SELECT");

  std::vector<std::vector<std::string>> rows;
  deadline_ = std::chrono::steady_clock::now() + timeLimit_;
  while (true) {
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) break;
    if (rc == SQLITE_INTERRUPT)
      throw rtl::EDatabaseError("sql: la consulta superó el límite de " + std::to_string(timeLimit_.count()) + " ms");
    if (rc != SQLITE_ROW) throw rtl::EDatabaseError(sqlite3_errmsg(db_));
    std::vector<std::string> row;
    const int columns = sqlite3_column_count(statement.get());
    for (int c = 0; c < columns; ++c) {
      sqlite3_stmt* st = statement.get();
      const int type = sqlite3_column_type(st, c);
      if (type == SQLITE_NULL) {
        row.emplace_back("null");
      } else if (type == SQLITE_BLOB) {
        row.push_back("<" + std::to_string(sqlite3_column_bytes(st, c)) + " bytes>");
      } else {
        // By its length: a text may hold a NUL.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        const std::string_view value(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
        row.push_back(type == SQLITE_TEXT ? Quoted(value) : std::string(value));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace host
