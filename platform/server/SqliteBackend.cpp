#include "server/SqliteBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <any>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "db/RowStore.h"
#include "rtl/SysUtils.h"
#include "server/TextFold.h"
#include "server/ValueCodec.h"

namespace srv {
namespace {

SqlErrorKind KindOf(int extendedCode) {
  switch (extendedCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
      return SqlErrorKind::DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
      return SqlErrorKind::MissingValue;
    case SQLITE_AUTH:
      return SqlErrorKind::NotAuthorized;
    default:
      break;
  }
  int primary = extendedCode & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SqlErrorKind::Busy;
  if (primary == SQLITE_AUTH) return SqlErrorKind::NotAuthorized;
  if (primary == SQLITE_INTERRUPT) return SqlErrorKind::TimedOut;
  return SqlErrorKind::Other;
}

// Reads the connection's last error, so call it before another call on the same connection
// replaces that error.
[[noreturn]] void Fail(sqlite3* db) {
  throw ESqlError(sqlite3_errmsg(db), KindOf(sqlite3_extended_errcode(db)));
}

// Whatever follows the first statement must be blanks, semicolons or comments.
bool OnlyBlanksLeft(const char* p) {
  while (*p) {
    // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from passing as
    // blanks.
    if (static_cast<unsigned char>(*p) <= ' ' || *p == ';') {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      p += 2;
      while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
      // An unterminated comment stops at the final zero byte; skipping two more would run past the
      // text.
      if (*p) p += 2;
    } else {
      return false;
    }
  }
  return true;
}

// One prepared statement as the connection keeps it between uses.
struct PreparedEntry {
  sqlite3_stmt* st = nullptr;
  StatementOrigin origin = StatementOrigin::Server;
  std::vector<std::string> tables;
  std::any memo;
  int reprepares = 0;     // the engine's count when memo was last valid
  bool inUse = false;     // handed out to a holder
  bool cached = false;    // the connection still keeps it; otherwise its holder finalizes it
  uint64_t lastUse = 0;
};

// What the authorizer judges by: the statement being prepared, or stepped (the engine prepares
// a statement again inside a step when the schema changed). None: a server script.
struct AuthorizerContext {
  const TClientPolicy* policy;
  PreparedEntry* current = nullptr;
};

bool Listed(const std::vector<std::string>& names, const char* name) {
  for (const auto& n : names)
    if (name && rtl::SameText(n, name)) return true;
  return false;
}

// Keeps each table once, in order of first mention, and leaves out names that start with
// "sqlite_".
void NoteTable(std::vector<std::string>& tables, const char* name) {
  if (!name || rtl::SameText(std::string_view(name).substr(0, 7), "sqlite_")) return;
  for (const auto& t : tables)
    if (rtl::SameText(t, name)) return;
  tables.emplace_back(name);
}

int Authorize(void* data, int action, const char* a1, const char* a2, const char*, const char* trigger) {
  auto* ctx = static_cast<AuthorizerContext*>(data);
  PreparedEntry* entry = ctx->current;
  if (!entry) return SQLITE_OK;
  const bool client = entry->origin == StatementOrigin::Client;
  switch (action) {
    case SQLITE_READ:
      if (!trigger) NoteTable(entry->tables, a1);
      if (client && a1 && a2)
        for (const auto& [table, column] : ctx->policy->hiddenColumns)
          if (rtl::SameText(table, a1) && rtl::SameText(column, a2)) return SQLITE_IGNORE;  // reads as NULL
      return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      if (!trigger) NoteTable(entry->tables, a1);
      return client && Listed(ctx->policy->readOnlyTables, a1) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      // A client text that would change the schema, the transaction or the engine is refused:
      // the unit of work belongs to the server.
      return client ? SQLITE_DENY : SQLITE_OK;
  }
}

// upper(x) and lower(x) over Spanish letters too; other values keep the engine's rules.
template <std::string (*Fold)(std::string_view)>
void FoldFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  // The byte count is asked for after the text, because sqlite3_value_text may convert the value
  // and change its length.
  std::string folded = Fold(std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(argv[0]))));
  // SQLITE_TRANSIENT makes SQLite copy the bytes, as `folded` dies on return.
  sqlite3_result_text(ctx, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

// Marks the statement the authorizer judges for the length of a call.
class Judged {
 public:
  Judged(AuthorizerContext& ctx, PreparedEntry* entry) : ctx_(ctx), previous_(ctx.current) { ctx.current = entry; }
  ~Judged() { ctx_.current = previous_; }
  Judged(const Judged&) = delete;
  Judged& operator=(const Judged&) = delete;

 private:
  AuthorizerContext& ctx_;
  PreparedEntry* previous_;
};

std::string_view TextOf(sqlite3_value* v) {
  auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v)));
}

// A column's value read through its value object: one call to the engine's column interface
// instead of one per accessor. The connection is opened without a mutex of its own, so the
// unprotected value may be read directly.
SqlValueView ViewOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return {SqlValueKind::Integer, sqlite3_value_int64(v), 0, {}};
    case SQLITE_FLOAT: return {SqlValueKind::Float, 0, sqlite3_value_double(v), {}};
    case SQLITE_TEXT: return {SqlValueKind::Text, 0, 0, TextOf(v)};
    case SQLITE_BLOB: {
      auto* p = static_cast<const char*>(sqlite3_value_blob(v));
      const size_t n = static_cast<size_t>(sqlite3_value_bytes(v));
      return {SqlValueKind::Blob, 0, 0, p ? std::string_view(p, n) : std::string_view()};
    }
    default: return {};
  }
}

class SqliteStatement final : public ISqlStatement {
 public:
  SqliteStatement(sqlite3* db, AuthorizerContext& ctx, std::shared_ptr<PreparedEntry> entry)
      : db_(db), ctx_(ctx), entry_(std::move(entry)), st_(entry_->st) {}
  ~SqliteStatement() override {
    if (entry_->cached) {
      // Back to the connection, ready for the next holder; resetting also ends its read.
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
      entry_->inUse = false;
    } else {
      sqlite3_finalize(st_);
    }
  }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int ParamCount() const override { return sqlite3_bind_parameter_count(st_); }

  std::string ParamName(int index) const override {
    const char* name = sqlite3_bind_parameter_name(st_, index);
    // Drops the prefix character: ":id" gives "id" and "?1" gives "1". A bare "?" has no name and
    // gives an empty string.
    return name ? std::string(name + 1) : std::string();
  }

  // Bind everything before the first Step: SQLite refuses bindings on a statement that has been
  // stepped and not reset, and this class offers no reset.
  void Bind(int index, const SqlValue& v) override {
    int rc = SQLITE_OK;
    switch (v.kind) {
      case SqlValueKind::Null: rc = sqlite3_bind_null(st_, index); break;
      case SqlValueKind::Integer: rc = sqlite3_bind_int64(st_, index, v.integer); break;
      case SqlValueKind::Float: rc = sqlite3_bind_double(st_, index, v.real); break;
      case SqlValueKind::Text:
        rc = sqlite3_bind_text(st_, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
        break;
      case SqlValueKind::Blob:
        // data() is non-null even for an empty string, so an empty blob stays a zero-length blob
        // instead of becoming NULL.
        rc = sqlite3_bind_blob(st_, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) Fail(db_);
  }

  bool Step() override {
    Judged judged(ctx_, entry_.get());
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_);
  }

  int ColumnCount() const override { return sqlite3_column_count(st_); }
  std::string ColumnName(int col) const override {
    const char* name = sqlite3_column_name(st_, col);
    return name ? name : "";
  }
  // Empty for expressions such as count(*), which have no declared type.
  std::string ColumnDeclType(int col) const override {
    const char* decl = sqlite3_column_decltype(st_, col);
    return decl ? decl : "";
  }

  SqlValue Column(int col) const override {
    const SqlValueView v = ColumnView(col);
    switch (v.kind) {
      case SqlValueKind::Integer: return SqlValue::Int(v.integer);
      case SqlValueKind::Float: return SqlValue::Float(v.real);
      case SqlValueKind::Text: return SqlValue::Text(std::string(v.text));
      case SqlValueKind::Blob: return SqlValue::Blob(std::string(v.text));
      default: return SqlValue::Null();
    }
  }

  SqlValueView ColumnView(int col) const override { return ViewOf(sqlite3_column_value(st_, col)); }

  void ReadRow(const std::vector<ColumnReader>& readers, db::detail::TRowBuilder& row) const override {
    using Direct = ColumnReader::Direct;
    row.Start(readers.size());
    for (size_t c = 0; c < readers.size(); ++c) {
      sqlite3_value* v = sqlite3_column_value(st_, static_cast<int>(c));
      const int kind = sqlite3_value_type(v);
      const ColumnReader& r = readers[c];
      if (kind == SQLITE_NULL) {
        row.Null();
        continue;
      }
      // A column's own kind of value goes in as it is; the rest through its conversion.
      if (kind == SQLITE_TEXT && r.direct == Direct::Text) {
        row.Text(TextOf(v));
        continue;
      }
      if (kind == SQLITE_INTEGER && (r.direct == Direct::Integer || r.direct == Direct::SmallInt)) {
        const int64_t n = sqlite3_value_int64(v);
        if (r.direct == Direct::SmallInt ? n >= INT16_MIN && n <= INT16_MAX : n >= INT32_MIN && n <= INT32_MAX) {
          row.Scalar(r.direct == Direct::SmallInt ? rtl::VarType::SmallInt : rtl::VarType::Integer,
                     static_cast<uint64_t>(n));
          continue;
        }
      }
      if (kind == SQLITE_TEXT && r.direct == Direct::Date) {
        rtl::TDateTime d;
        if (TryDateTimeFromText(TextOf(v), d)) {
          row.Scalar(rtl::VarType::DateTime, std::bit_cast<uint64_t>(d.value));
          continue;
        }
      }
      if (kind == SQLITE_FLOAT && r.direct == Direct::Float) {
        row.Scalar(rtl::VarType::Double, std::bit_cast<uint64_t>(sqlite3_value_double(v)));
        continue;
      }
      r.convert(ViewOf(v), row);
    }
  }

  bool ReadOnly() const override { return sqlite3_stmt_readonly(st_) != 0; }
  const std::vector<std::string>& Tables() const override { return entry_->tables; }

  std::any& Memo() override {
    const int reprepares = sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (reprepares != entry_->reprepares) {
      entry_->reprepares = reprepares;
      entry_->memo.reset();
    }
    return entry_->memo;
  }

 private:
  sqlite3* db_;
  AuthorizerContext& ctx_;
  std::shared_ptr<PreparedEntry> entry_;
  sqlite3_stmt* st_;
};

class SqliteDatabase final : public ISqlDatabase {
 public:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {
    // Installed for the connection's life, so that a statement the engine prepares again inside
    // a step is judged as it was the first time.
    sqlite3_set_authorizer(db_, &Authorize, &ctx_);
  }
  ~SqliteDatabase() override {
    DropCache();
    if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db_, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  std::unique_ptr<ISqlStatement> Prepare(const std::string& sql, StatementOrigin origin) override {
    if (limit_.count() > 0) deadline_ = std::chrono::steady_clock::now() + limit_;
    std::string key;
    key.reserve(sql.size() + 1);
    key += origin == StatementOrigin::Client ? 'c' : 's';
    key += sql;
    auto it = cache_.find(key);
    if (it != cache_.end() && !it->second->inUse) {
      it->second->inUse = true;
      it->second->lastUse = ++uses_;
      return std::make_unique<SqliteStatement>(db_, ctx_, it->second);
    }
    auto entry = std::make_shared<PreparedEntry>();
    entry->origin = origin;
    {
      Judged judged(ctx_, entry.get());
      const char* tail = nullptr;
      int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &entry->st, &tail);
      if (rc != SQLITE_OK) Fail(db_);
      if (!entry->st) throw ESqlError("El texto de la instrucción está vacío", SqlErrorKind::Other);
      if (tail && !OnlyBlanksLeft(tail)) {
        sqlite3_finalize(entry->st);
        throw ESqlError("El texto debe tener una sola instrucción", SqlErrorKind::Other);
      }
    }
    entry->inUse = true;
    entry->lastUse = ++uses_;
    entry->reprepares = sqlite3_stmt_status(entry->st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (it == cache_.end() && MakeRoom()) {
      entry->cached = true;
      cache_.emplace(std::move(key), entry);
    }
    return std::make_unique<SqliteStatement>(db_, ctx_, std::move(entry));
  }

  void SetClientPolicy(TClientPolicy policy) override {
    policy_ = std::move(policy);
    DropCache();  // what was prepared was judged by the old policy
  }

  void SetTimeLimit(std::chrono::milliseconds limit) override {
    limit_ = limit;
    // Looked at every thousand virtual-machine steps: a nonzero answer interrupts the statement.
    if (limit.count() > 0)
      sqlite3_progress_handler(db_, 1000, &SqliteDatabase::PastDeadline, this);
    else
      sqlite3_progress_handler(db_, 0, nullptr, nullptr);
  }

  // Runs the statements in turn and stops at the first failure; outside a transaction, the earlier
  // ones stay applied. No authorizer is set here, so the client policy plays no part.
  void ExecScript(const std::string& sql) override {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      // The text is copied before sqlite3_free releases it.
      std::string message = err ? err : sqlite3_errmsg(db_);
      sqlite3_free(err);
      throw ESqlError(message, KindOf(sqlite3_extended_errcode(db_)));
    }
  }

  int64_t Changes() const override { return sqlite3_changes64(db_); }

  void Begin() override { Run("BEGIN IMMEDIATE"); }
  void BeginRead() override { Run("BEGIN DEFERRED"); }
  void Commit() override { Run("COMMIT"); }
  void Rollback() override {
    if (InTransaction()) Run("ROLLBACK");
  }
  bool InTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }
  void Savepoint(const std::string& name) override { Run("SAVEPOINT " + name); }
  void ReleaseSavepoint(const std::string& name) override { Run("RELEASE " + name); }
  void RollbackToSavepoint(const std::string& name) override { Run("ROLLBACK TO " + name); }

  // Returns the name as the schema spells it, whatever the ASCII case asked for, or an empty
  // string if there is no such table or view.
  std::string FindTable(const std::string& name) override {
    auto st = Prepare("SELECT name FROM sqlite_schema WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE",
                      StatementOrigin::Server);
    st->Bind(1, SqlValue::Text(name));
    return st->Step() ? st->Column(0).text : std::string();
  }

  std::vector<TableColumn> TableColumns(const std::string& table) override {
    auto st = Prepare("SELECT name, type FROM pragma_table_info(?1)", StatementOrigin::Server);
    st->Bind(1, SqlValue::Text(table));
    std::vector<TableColumn> columns;
    while (st->Step()) columns.push_back({st->Column(0).text, st->Column(1).text});
    return columns;
  }

  std::string EngineName() const override { return "SQLITE"; }
  // In SQLite, IS is true for two NULLs, where "=" would give NULL.
  std::string NullSafeEquals() const override { return "IS"; }

 private:
  // Texts kept prepared at most; client texts with their values written in vary without end.
  static constexpr size_t kCacheSize = 64;

  // A server statement of a fixed text, run once.
  void Run(const std::string& sql) {
    auto st = Prepare(sql, StatementOrigin::Server);
    while (st->Step()) {
    }
  }

  // Room for one more kept statement: the least recently used idle one goes. False when every
  // kept statement is in use.
  bool MakeRoom() {
    if (cache_.size() < kCacheSize) return true;
    auto oldest = cache_.end();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (!it->second->inUse && (oldest == cache_.end() || it->second->lastUse < oldest->second->lastUse)) oldest = it;
    if (oldest == cache_.end()) return false;
    sqlite3_finalize(oldest->second->st);
    cache_.erase(oldest);
    return true;
  }

  // Statements in use are finalized by their holders.
  void DropCache() {
    for (auto& [key, entry] : cache_) {
      entry->cached = false;
      if (!entry->inUse) sqlite3_finalize(entry->st);
    }
    cache_.clear();
  }

  static int PastDeadline(void* self) {
    return std::chrono::steady_clock::now() > static_cast<SqliteDatabase*>(self)->deadline_ ? 1 : 0;
  }

  sqlite3* db_;
  TClientPolicy policy_;
  AuthorizerContext ctx_{&policy_};
  std::chrono::milliseconds limit_{0};
  std::chrono::steady_clock::time_point deadline_;
  std::unordered_map<std::string, std::shared_ptr<PreparedEntry>> cache_;  // by origin and text
  uint64_t uses_ = 0;
};

}  // namespace

std::unique_ptr<ISqlDatabase> OpenSqliteDatabase(const std::string& path, OpenMode mode) {
  if (mode != OpenMode::Create && !std::filesystem::is_regular_file(path))
    throw ESqlError("No existe la base de datos '" + path + "'", SqlErrorKind::Other);
  // A connection belongs to one session, used by one thread at a time: no locking per call.
  int flags = SQLITE_OPEN_NOMUTEX;
  if (mode == OpenMode::ReadOnly)
    flags |= SQLITE_OPEN_READONLY;
  else
    flags |= SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = raw ? sqlite3_errmsg(raw) : "sin memoria";
    sqlite3_close_v2(raw);
    throw ESqlError("No se puede abrir la base de datos '" + path + "': " + message, SqlErrorKind::Other);
  }
  sqlite3_extended_result_codes(raw, 1);
  const int fn = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(raw, "upper", 1, fn, nullptr, &FoldFunction<&Utf8Upper>, nullptr, nullptr);
  sqlite3_create_function(raw, "lower", 1, fn, nullptr, &FoldFunction<&Utf8Lower>, nullptr, nullptr);
  sqlite3_busy_timeout(raw, 5000);
  auto db = std::make_unique<SqliteDatabase>(raw);
  if (mode == OpenMode::ReadOnly) {
    db->ExecScript("PRAGMA query_only = ON");
  } else {
    // Write-ahead journal, kept by the file: readers and one writer of the same file do not block
    // each other. A file another connection holds in a transaction keeps its journal for now.
    sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  }
  // A file that is not a database fails here rather than at the first query.
  try {
    db->Prepare("SELECT count(*) FROM sqlite_schema", StatementOrigin::Server)->Step();
  } catch (const ESqlError& e) {
    throw ESqlError("No se puede abrir la base de datos '" + path + "': " + e.Message(), e.Kind());
  }
  return db;
}

}  // namespace srv
