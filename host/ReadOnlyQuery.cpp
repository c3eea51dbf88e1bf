/*
 * Runs a single SELECT on a database opened read-only and answers its rows as text, without column
 * names. Select tests the first word, then asks the prepared statement whether it only reads, and
 * only then steps through it, turning each value into text. The time limit set on construction
 * reaches the caller as a database error when a query exceeds it.
 */
#include "host/ReadOnlyQuery.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "host/Transcript.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "server/AppServer.h"
#include "server/SqliteBackend.h"

namespace host {
namespace {

const char* const kOnlySelect = "sql solo admite una consulta SELECT";

// Compares just the leading letters, ignoring case: "select*from t" passes, while a text starting
// with WITH, a parenthesis or a comment is refused. The text must be trimmed first, since a
// leading space leaves an empty word.
bool IsSelect(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) ++n;
  return rtl::SameText(text.substr(0, n), "SELECT");
}

// As the engine writes a float as text: 15 significant digits, always with a decimal point.
std::string FloatText(double v) {
  // Infinity is handled first because printf spells it differently.
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  std::string text = buffer;
  const std::size_t exponent = text.find('e');
  // Only the part before the exponent is searched for a point: 3 becomes 3.0, 1e+20 becomes
  // 1.0e+20, and 0.5 stays as it is.
  if (text.substr(0, exponent).find('.') == std::string::npos)
    text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
  return text;
}

std::string Text(const srv::SqlValue& v) {
  switch (v.kind) {
    case srv::SqlValueKind::Null: return "null";
    case srv::SqlValueKind::Integer: return std::to_string(v.integer);
    case srv::SqlValueKind::Float: return FloatText(v.real);
    // Only the length of a blob is shown, not its content.
    case srv::SqlValueKind::Blob: return "<" + std::to_string(v.text.size()) + " bytes>";
    case srv::SqlValueKind::Text: break;
  }
  return Quoted(v.text);
}

}  // namespace

TReadOnlyDatabase::TReadOnlyDatabase(const std::string& path, std::chrono::milliseconds timeLimit)
    : db_(srv::OpenSqliteDatabase(path, srv::OpenMode::ReadOnly)), timeLimit_(timeLimit) {
  // Policy and limit are in place before any statement can be prepared, so they hold for every
  // Select. The limit is also kept in a member for the error message.
  db_->SetClientPolicy(srv::ClientPolicy());
  db_->SetTimeLimit(timeLimit);
}

TReadOnlyDatabase::~TReadOnlyDatabase() = default;

std::vector<std::vector<std::string>> TReadOnlyDatabase::Select(const std::string& sql) {
  const std::string text = rtl::Trim(sql);
  if (!IsSelect(text)) throw rtl::EDatabaseError(kOnlySelect);
  const auto statement = db_->Prepare(text, srv::StatementOrigin::Client);
  // The first word does not prove that a statement only reads, so the prepared statement is asked
  // as well, before its first step.
  if (!statement->ReadOnly()) throw rtl::EDatabaseError(kOnlySelect);

  std::vector<std::vector<std::string>> rows;
  try {
    while (statement->Step()) {
      std::vector<std::string> row;
      for (int c = 0; c < statement->ColumnCount(); ++c) row.push_back(Text(statement->Column(c)));
      rows.push_back(std::move(row));
    }
  } catch (const srv::ESqlError& e) {
    // Only a timeout is reworded; other SQL errors pass on unchanged. Either way the rows
    // collected so far are dropped.
    if (e.Kind() != srv::SqlErrorKind::TimedOut) throw;
    throw rtl::EDatabaseError("sql: la consulta superó el límite de " + std::to_string(timeLimit_.count()) + " ms");
  }
  return rows;
}

}  // namespace host
