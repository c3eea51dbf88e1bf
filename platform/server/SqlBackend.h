#pragma once
#include <chrono>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/Exceptions.h"

namespace db::detail {
class TRowBuilder;
}

namespace srv {

// The small SQL engine interface the providers stand on. SQLite implements it; another engine
// only has to prepare, bind, step and describe the same way.

// Storage class of one value as the engine hands it over.
enum class SqlValueKind { Null, Integer, Float, Text, Blob };

// One value on its way into or out of the engine.
struct SqlValue {
  SqlValueKind kind = SqlValueKind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;  // Text and Blob bytes

  static SqlValue Null() { return {}; }
  static SqlValue Int(int64_t v) { return {SqlValueKind::Integer, v, 0, {}}; }
  static SqlValue Float(double v) { return {SqlValueKind::Float, 0, v, {}}; }
  static SqlValue Text(std::string v) { return {SqlValueKind::Text, 0, 0, std::move(v)}; }
  static SqlValue Blob(std::string v) { return {SqlValueKind::Blob, 0, 0, std::move(v)}; }
  friend bool operator==(const SqlValue&, const SqlValue&) = default;
};

// A value as the engine holds it for the current row: its text stays the engine's, valid until
// the statement steps again, so that it is copied once, into where it goes.
struct SqlValueView {
  SqlValueKind kind = SqlValueKind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;  // Text and Blob bytes
};

// Converts one value of a result column into the row being built; chosen once per column from
// its type, so that a fetch does not decide it again at every value. `direct` names the values an
// engine may lay into the row itself, because their conversion is plain (a column's own kind of
// value); Null is always laid as Null. Every other value goes through convert.
struct ColumnReader {
  enum class Direct : uint8_t {
    None,
    SmallInt,  // an integer within a smallint, as SmallInt
    Integer,   // an integer within 32 bits, as Integer
    Float,     // a float, as Double
    Text,      // a text, as String
    Date,      // a text TryDateTimeFromText reads, as DateTime
  };
  Direct direct = Direct::None;
  void (*convert)(const SqlValueView&, db::detail::TRowBuilder&) = nullptr;
};

// What kind of refusal the engine reported, for messages the user can act on.
enum class SqlErrorKind { Other, DuplicateKey, MissingValue, Busy, NotAuthorized, TimedOut };

// An error reported by the engine, with its own message kept as detail.
class ESqlError : public rtl::EDatabaseError {
 public:
  ESqlError(std::string message, SqlErrorKind kind) : EDatabaseError(std::move(message)), kind_(kind) {}
  SqlErrorKind Kind() const { return kind_; }

 private:
  SqlErrorKind kind_;
};

// A column of a table as the schema declares it.
struct TableColumn {
  std::string name;      // the schema's spelling
  std::string declType;  // verbatim, e.g. "VARCHAR(12)"
};

// Who prepares a statement: a client's command text may only read and change rows, never the
// schema, transactions or engine settings.
enum class StatementOrigin { Server, Client };

// What a client's command text may not touch: tables it may only read, and columns that read as
// NULL for it (secrets such as password hashes).
struct TClientPolicy {
  std::vector<std::string> readOnlyTables;
  std::vector<std::pair<std::string, std::string>> hiddenColumns;  // table, column
};

// One prepared statement. Parameters are numbered from 1, result columns from 0.
class ISqlStatement {
 public:
  virtual ~ISqlStatement() = default;

  virtual int ParamCount() const = 0;
  // The parameter's name as written, without its ':' (empty for a bare '?').
  virtual std::string ParamName(int index) const = 0;
  virtual void Bind(int index, const SqlValue& value) = 0;

  // Advances to the next row; false once the statement is done. Raises ESqlError.
  virtual bool Step() = 0;

  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int col) const = 0;
  // Declared type of the table column behind a result column; empty for an expression.
  virtual std::string ColumnDeclType(int col) const = 0;
  virtual SqlValue Column(int col) const = 0;
  virtual SqlValueView ColumnView(int col) const = 0;
  // The current row, column c through readers[c], into row (started for readers.size() values).
  virtual void ReadRow(const std::vector<ColumnReader>& readers, db::detail::TRowBuilder& row) const = 0;

  // True when running the statement changes nothing.
  virtual bool ReadOnly() const = 0;
  // Tables the statement reads or writes, in first-use order, as the schema spells them.
  virtual const std::vector<std::string>& Tables() const = 0;

  // What the statement's user works out once for its text (parameter columns, result types) and
  // keeps with it while it stays prepared; empty again once the engine had to prepare it anew.
  virtual std::any& Memo() = 0;
};

// One connection to a database.
class ISqlDatabase {
 public:
  virtual ~ISqlDatabase() = default;

  // Prepares exactly one statement; raises ESqlError for an empty text, a second statement or
  // a text the engine refuses. A text prepared before may be handed out again, reset and with
  // its parameters cleared, while no other holder uses it.
  virtual std::unique_ptr<ISqlStatement> Prepare(const std::string& sql, StatementOrigin origin) = 0;
  // Applies to every client statement prepared afterwards.
  virtual void SetClientPolicy(TClientPolicy policy) = 0;
  // A statement prepared from now on may run this long from its preparation; past it, its step
  // raises ESqlError of kind TimedOut. Zero: no limit.
  virtual void SetTimeLimit(std::chrono::milliseconds limit) = 0;
  // Runs a script of server-written statements (schema, demo data).
  virtual void ExecScript(const std::string& sql) = 0;
  // Rows changed by the last statement run, triggers not counted.
  virtual int64_t Changes() const = 0;

  virtual void Begin() = 0;
  // A transaction that only reads, so that several statements read one state of the file; ended
  // by Commit.
  virtual void BeginRead() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
  // A nested mark inside (or, outside a transaction, starting) a transaction.
  virtual void Savepoint(const std::string& name) = 0;
  virtual void ReleaseSavepoint(const std::string& name) = 0;
  virtual void RollbackToSavepoint(const std::string& name) = 0;

  // The schema's spelling of a table named in any letter case; empty when there is none.
  virtual std::string FindTable(const std::string& name) = 0;
  // The columns of a table in declared order; empty when there is no such table.
  virtual std::vector<TableColumn> TableColumns(const std::string& table) = 0;

  // The engine's name as the login answers it ("SQLITE").
  virtual std::string EngineName() const = 0;
  // The comparison that treats two nulls as equal ("IS"; "IS NOT DISTINCT FROM" elsewhere).
  virtual std::string NullSafeEquals() const = 0;
};

}  // namespace srv
