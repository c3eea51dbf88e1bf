/*
 * Runs a logged-in client's reads, writes and units of work over one database connection. A read
 * prepares the client's text, binds its parameters, steps through the rows and answers typed
 * columns; what it learns about the text is kept in the statement's memo for the next run. Writes
 * pass through one savepoint wrapper, which shares the depth and the discarded mark with the
 * begin, commit and rollback calls. A failed write therefore decides how the outermost commit
 * ends. Engine errors are turned into user messages on the way out.
 */
#include "server/ServerSession.h"

#include <any>
#include <regex>

#include "rtl/SysUtils.h"
#include "server/AppServer.h"
#include "server/LoginCheck.h"
#include "server/RowStatement.h"
#include "server/ServerMethods.h"
#include "server/SqlText.h"
#include "server/ValueCodec.h"

namespace srv {
namespace {

constexpr const char* kRowChanged = "El registro fue modificado o eliminado por otro usuario";
constexpr const char* kUnitDiscarded =
    "No se guardó ningún cambio: una parte de la operación falló y se deshizo completa";
constexpr const char* kRowMark = "zn_registro";

// The engine's refusal in words the user can act on; the engine's own text stays in the message.
rtl::EDatabaseError Explain(const ESqlError& e) {
  const std::string& m = e.Message();
  // Keeps what follows the first ": ", or the whole text when there is none: "UNIQUE constraint
  // failed: gn_usuar.nombre" gives "gn_usuar.nombre".
  std::string detail = m.substr(m.find(": ") == std::string::npos ? 0 : m.find(": ") + 2);
  switch (e.Kind()) {
    case SqlErrorKind::DuplicateKey:
      return rtl::EDatabaseError("Ya existe un registro con la misma llave (" + detail + ")");
    case SqlErrorKind::MissingValue:
      return rtl::EDatabaseError("Falta un valor obligatorio: " + detail);
    case SqlErrorKind::Busy:
      return rtl::EDatabaseError("La base de datos está ocupada por otro usuario; intente de nuevo");
    case SqlErrorKind::NotAuthorized:
      return rtl::EDatabaseError("El servidor no permite esta instrucción");
    case SqlErrorKind::Other:
    case SqlErrorKind::TimedOut:
      break;
  }
  return rtl::EDatabaseError("El servidor rechazó la instrucción: " + m);
}

// The column that min() or max() wraps, for a result column named "max(fec_ingr)" or by its
// alias ("max(fec_ingr) AS ultimo"), so that the result has the column's type even without rows.
std::optional<std::string> WrappedColumn(const std::string& name, const std::string& sql) {
  // Group 2 is the column without its table: "max(t.fec_ingr)" gives "fec_ingr". Both patterns are
  // static because compiling a regex is costly and this runs for each column that has no declared
  // type.
  static const std::regex bare(R"(^\s*(min|max)\s*\(\s*(?:\w+\.)?(\w+)\s*\)\s*$)", std::regex::icase);
  static const std::regex aliased(R"(\b(min|max)\s*\(\s*(?:\w+\.)?(\w+)\s*\)\s+(?:as\s+)?(\w+))",
                                  std::regex::icase);
  std::smatch m;
  if (std::regex_match(name, m, bare)) return m[2].str();
  // The result column carries only the alias here, so the command text is searched for the min or
  // max that was given that alias. The first match wins.
  for (std::sregex_iterator it(sql.begin(), sql.end(), aliased), end; it != end; ++it)
    if (rtl::SameText((*it)[3].str(), name)) return (*it)[2].str();
  return std::nullopt;
}

// What a command text needs at every run, worked out at its first: where its parameters meet
// columns, and the types of its result columns.
struct TStatementPlan {
  struct Param {
    std::string name;                  // as written, without ':'
    std::optional<ColumnType> target;  // the column the parameter is compared with or assigned to
  };
  bool bindKnown = false;
  std::vector<Param> params;  // by position - 1
  bool resultKnown = false;
  std::vector<db::ColumnInfo> columns;
  std::vector<std::optional<ColumnType>> types;  // none: guessed from the values
  bool anyGuessed = false;
  std::vector<ColumnReader> readers;  // when none is guessed: a column's conversion into a row
};

// The reference points into the statement's memo. Memo() empties itself after the engine prepares
// the statement anew, so ask again after a step instead of keeping an earlier reference.
TStatementPlan& PlanOf(ISqlStatement& st) {
  std::any& memo = st.Memo();
  if (auto* plan = std::any_cast<TStatementPlan>(&memo)) return *plan;
  return memo.emplace<TStatementPlan>();
}

// Outside a unit of work, the reads of one request share one read transaction.
class TReadScope {
 public:
  // An open unit of work already has its transaction, and SQLite does not nest BEGIN, so the scope
  // begins and ends one only when none was open.
  explicit TReadScope(ISqlDatabase& db) : db_(db), own_(!db.InTransaction()) {
    if (own_) db_.BeginRead();
  }
  ~TReadScope() {
    // The engine may have ended the transaction itself after an error; committing then would only
    // raise another one.
    if (!own_ || !db_.InTransaction()) return;
    try {
      db_.Commit();
    } catch (const ESqlError&) {
      try {
        db_.Rollback();
      } catch (const ESqlError&) {
        // Nothing was written; the connection ends the read itself.
      }
    }
  }
  TReadScope(const TReadScope&) = delete;
  TReadScope& operator=(const TReadScope&) = delete;

 private:
  ISqlDatabase& db_;
  bool own_;
};

// A parameter sent without a type is judged by the type of the value it carries.
bool IsSmallInt(const db::ParamValue& p) {
  return p.type == db::TFieldType::SmallInt ||
         (p.type == db::TFieldType::Unknown && p.value.Type() == rtl::VarType::SmallInt);
}

}  // namespace

TServerSession::TServerSession(std::shared_ptr<TAppServer> server, const std::string& user,
                               const std::string& password)
    : server_(std::move(server)) {
  try {
    db_ = server_->OpenConnection();
    login_ = CheckLogin(*db_, user, password);
  } catch (const ESqlError& e) {
    throw rtl::EDatabaseError(e.Message());
  }
}

TServerSession::~TServerSession() = default;  // an open unit of work is rolled back with the connection

const TProviderDef& TServerSession::Provider(const std::string& name) const {
  const TProviderDef* p = server_->Providers().Find(name);
  if (!p) throw rtl::EDatabaseError("El proveedor " + name + " no existe en el servidor de aplicaciones");
  server_->Faults().CheckProvider(p->name);
  return *p;
}

std::unique_ptr<ISqlStatement> TServerSession::PrepareClient(const std::string& sql) {
  server_->Faults().CheckStatement(sql);
  try {
    return db_->Prepare(sql, StatementOrigin::Client);
  } catch (const ESqlError& e) {
    throw Explain(e);
  }
}

// Columns are read once per table and kept for the session, an empty answer included. The returned
// reference stays valid while other tables are added, because a std::map does not move its
// elements.
const std::vector<TableColumn>& TServerSession::Columns(const std::string& table) {
  std::string key = rtl::LowerCase(table);
  auto it = columns_.find(key);
  if (it == columns_.end()) it = columns_.emplace(key, db_->TableColumns(table)).first;
  return it->second;
}

// The column name comes without a table, so the first table in the list that has it decides. If
// its declaration gives no type the answer is none, and later tables are not tried.
std::optional<ColumnType> TServerSession::ColumnTypeIn(const std::vector<std::string>& tables,
                                                       const std::string& column) {
  for (const auto& t : tables)
    for (const auto& c : Columns(t))
      if (rtl::SameText(c.name, column)) return ColumnTypeFromDecl(c.declType);
  return std::nullopt;
}

void TServerSession::BindParams(ISqlStatement& st, const std::string& sql, const std::vector<db::ParamValue>& params) {
  TStatementPlan& plan = PlanOf(st);
  if (!plan.bindKnown) {
    const auto neighbours = ParamColumns(sql);
    for (int i = 1; i <= st.ParamCount(); ++i) {
      TStatementPlan::Param p{st.ParamName(i), std::nullopt};
      // ParamColumns keys its map by lower-case names, so the lookup has to fold the name as well.
      auto it = neighbours.find(rtl::LowerCase(p.name));
      if (it != neighbours.end()) p.target = ColumnTypeIn(st.Tables(), it->second);
      plan.params.push_back(std::move(p));
    }
    plan.bindKnown = true;
  }
  for (int i = 1; i <= static_cast<int>(plan.params.size()); ++i) {
    const TStatementPlan::Param& param = plan.params[static_cast<size_t>(i) - 1];
    const std::string& name = param.name;
    const db::ParamValue* given = nullptr;
    for (const auto& p : params) {
      if (name.empty() ? false : rtl::SameText(p.name, name)) {
        given = &p;
        break;
      }
    }
    // A bare '?' has no name and takes the given value at its own position: the third parameter
    // reads params[2]. A named parameter never falls back to position.
    if (!given && name.empty() && static_cast<size_t>(i) <= params.size()) given = &params[static_cast<size_t>(i) - 1];
    if (!given) {  // never assigned: NULL
      st.Bind(i, SqlValue::Null());
      continue;
    }
    if (server_->Faults().RefusesSmallIntParams() && IsSmallInt(*given))
      throw rtl::EDatabaseError("El servidor no acepta el parámetro " + name + " de tipo smallint");

    // An untyped value is stored as its variant holds it. A typed one is converted to that type
    // first, and the parameter's name is passed along for the error text.
    SqlValue v = given->type == db::TFieldType::Unknown
                     ? FromVariant(given->value)
                     : ToColumnValue(given->value, ColumnType{given->type, 0}, Limits::Check, "el parámetro " + name);
    // What the parameter meets decides how it is stored there: fixed-width text without its
    // trailing blanks, a day number as a date text.
    if (const auto& target = param.target) {
      // For example, "AB  " meeting a fixed-width column is bound as "AB", so that it equals the
      // text stored without its padding.
      if (target->type == db::TFieldType::FixedChar && v.kind == SqlValueKind::Text) v.text = rtl::TrimRight(v.text);
      if (target->type == db::TFieldType::DateTime &&
          (v.kind == SqlValueKind::Integer || v.kind == SqlValueKind::Float))
        v = SqlValue::Text(DateTimeText(rtl::TDateTime(v.kind == SqlValueKind::Integer ? double(v.integer) : v.real)));
    }
    st.Bind(i, v);
  }
}

db::ResultSet TServerSession::Fetch(const std::string& provider, const std::string& commandText,
                                    const std::vector<db::ParamValue>& params) {
  Provider(provider);
  server_->CountFetch(provider);
  // Declared before the statement so that it is destroyed after it: the statement is reset first,
  // and only then does the read transaction commit.
  std::optional<TReadScope> read;
  try {
    read.emplace(*db_);
  } catch (const ESqlError& e) {
    throw Explain(e);
  }
  auto st = PrepareClient(commandText);
  // Checked before the first step, since stepping a writing statement would already change data.
  if (!st->ReadOnly())
    throw rtl::EDatabaseError("El proveedor " + provider + " solo abre consultas; la instrucción cambiaría datos");
  try {
    BindParams(*st, commandText, params);
  } catch (const ESqlError& e) {
    throw Explain(e);
  }

  db::ResultSet rs;
  std::vector<std::vector<SqlValue>> raw;  // columns without a declared type keep their stored values
  const std::vector<std::optional<ColumnType>>* shape = nullptr;
  int n = 0;
  try {
    bool more = st->Step();
    // Described after the first step: a statement the engine prepared anew in it (the schema
    // changed) answers its new columns.
    TStatementPlan& plan = PlanOf(*st);
    if (!plan.resultKnown) {
      const int count = st->ColumnCount();
      for (int c = 0; c < count; ++c) {
        std::string name = st->ColumnName(c);
        std::optional<ColumnType> type = ColumnTypeFromDecl(st->ColumnDeclType(c));
        if (!type)
          if (auto wrapped = WrappedColumn(name, commandText)) type = ColumnTypeIn(st->Tables(), *wrapped);
        plan.anyGuessed = plan.anyGuessed || !type;
        // String with size 0 only holds the place of an unknown type; the guess at the end
        // replaces it in the result.
        plan.columns.push_back({name, type ? type->type : db::TFieldType::String, type ? type->size : 0});
        plan.types.push_back(type);
        if (type) plan.readers.push_back(ReaderFor(*type));
      }
      // Readers are matched to columns by index. With three columns and the middle one unknown
      // there would be two readers, the second at the wrong index, so none are kept.
      if (plan.anyGuessed) plan.readers.clear();
      plan.resultKnown = true;
    }
    rs.columns = plan.columns;
    // Points into the plan held by the statement, which outlives its use below.
    shape = &plan.types;
    n = static_cast<int>(plan.types.size());
    if (!plan.anyGuessed) {
      // Every type known: each row goes straight into its stored form.
      db::detail::TRowBuilder row;
      for (; more; more = st->Step()) {
        st->ReadRow(plan.readers, row);
        rs.stored.push_back(row.Finish());
      }
    }
    // Runs only when some type is unknown, because the loop above leaves `more` false. Known
    // columns are converted at once, since a view lasts only until the next step; unknown ones are
    // copied into `raw`, which stays parallel to rs.rows.
    for (; more; more = st->Step()) {
      std::vector<rtl::Variant> row(static_cast<size_t>(n));
      raw.emplace_back(static_cast<size_t>(n));
      for (int c = 0; c < n; ++c) {
        const auto& type = (*shape)[static_cast<size_t>(c)];
        if (type)
          row[static_cast<size_t>(c)] = ToVariant(st->ColumnView(c), *type);
        else
          raw.back()[static_cast<size_t>(c)] = st->Column(c);
      }
      rs.rows.push_back(std::move(row));
    }
  } catch (const ESqlError& e) {
    throw Explain(e);
  }

  const auto& types = *shape;
  for (int c = 0; c < n; ++c) {
    if (types[static_cast<size_t>(c)]) continue;
    // The type is chosen only after the column's values from all rows have been seen, so that one
    // type covers them. It goes into this result and not into the plan, so the next run guesses
    // again from its own rows.
    TypeGuess guess;
    for (const auto& r : raw) guess.See(r[static_cast<size_t>(c)]);
    ColumnType type = guess.Result();
    rs.columns[static_cast<size_t>(c)].type = type.type;
    rs.columns[static_cast<size_t>(c)].size = type.size;
    for (size_t r = 0; r < raw.size(); ++r) rs.rows[r][static_cast<size_t>(c)] = ToVariant(std::move(raw[r][static_cast<size_t>(c)]), type);
  }
  return rs;
}

// Runs one write inside a savepoint: when it fails nothing of it stays, and an open unit of work
// is marked so that it ends without keeping anything.
template <class Fn>
auto TServerSession::Write(Fn&& fn) {
  // Once something in the unit has failed, later writes are refused at once, since the outermost
  // commit would undo them anyway.
  if (discarded_) throw rtl::EDatabaseError(kUnitDiscarded);
  try {
    db_->Savepoint(kRowMark);
  } catch (const ESqlError& e) {
    throw Explain(e);
  }
  try {
    auto result = fn();
    // Outside a unit of work the savepoint started the transaction, so this release is the commit.
    // It stays inside the try so that a failure here is undone too.
    db_->ReleaseSavepoint(kRowMark);
    return result;
  } catch (...) {
    try {
      // Rolling back to a savepoint leaves it open; the release removes it and, outside a unit,
      // ends the transaction.
      db_->RollbackToSavepoint(kRowMark);
      db_->ReleaseSavepoint(kRowMark);
    } catch (const ESqlError&) {
      // The engine already rolled the transaction back itself.
    }
    if (depth_ > 0) discarded_ = true;
    // Rethrows the exception being handled so that only engine errors are reworded; others, such
    // as a row changed by another user, leave as they are.
    try {
      throw;
    } catch (const ESqlError& e) {
      throw Explain(e);
    }
  }
}

int TServerSession::Execute(const std::string& provider, const std::string& commandText,
                            const std::vector<db::ParamValue>& params) {
  const TProviderDef& p = Provider(provider);
  if (!p.allowsExecute) throw rtl::EDatabaseError("El proveedor " + p.name + " no ejecuta instrucciones");
  return Write([&] {
    auto st = PrepareClient(commandText);
    BindParams(*st, commandText, params);
    // Steps to the end because a statement that answers rows is not finished after its first one.
    while (st->Step()) {
    }
    // A read-only statement leaves the engine's count from an earlier write in place, so it
    // answers 0 instead of that count.
    return st->ReadOnly() ? 0 : static_cast<int>(db_->Changes());
  });
}

// Looks for the table in the delta's own name, then in the single table its command text uses,
// then in the provider's setting. A text over two tables raises an error unless the delta names
// one.
std::string TServerSession::TargetTable(const TProviderDef& provider, const db::RowDelta& delta) {
  std::string name = rtl::Trim(delta.table);
  if (name.empty() && !rtl::Trim(delta.commandText).empty()) {
    auto st = PrepareClient(delta.commandText);
    const auto& tables = st->Tables();
    if (tables.size() != 1)
      throw rtl::EDatabaseError("No se sabe en qué tabla guardar el registro: la consulta lee " +
                                std::to_string(tables.size()) + " tablas");
    name = tables.front();
  }
  if (name.empty()) name = provider.writeTable;
  std::string table = db_->FindTable(name);
  if (table.empty()) throw rtl::EDatabaseError("No existe la tabla " + name);
  // However the name was found, it must be the provider's own write table. Both sides are in the
  // schema's spelling, and a provider without a write table accepts no rows.
  if (provider.writeTable.empty() || !rtl::SameText(table, db_->FindTable(provider.writeTable)))
    throw rtl::EDatabaseError("El proveedor " + provider.name + " no permite guardar registros en la tabla " + table);
  return table;
}

void TServerSession::ApplyUpdate(const std::string& provider, const db::RowDelta& delta) {
  const TProviderDef& p = Provider(provider);
  std::string table;
  TRowStatement row;
  try {
    table = TargetTable(p, delta);
    row = BuildRowStatement(delta, table, Columns(table), db_->NullSafeEquals());
  } catch (...) {
    // This failure happens before Write is entered, so the unit has to be marked here.
    if (depth_ > 0) discarded_ = true;
    throw;
  }
  if (row.sql.empty()) return;  // an edit that changed nothing
  Write([&] {
    server_->Faults().CheckStatement(row.sql);
    // Prepared as a server statement, so the client policy's read-only tables do not apply; the
    // table was already checked against the provider.
    auto st = db_->Prepare(row.sql, StatementOrigin::Server);
    for (size_t i = 0; i < row.values.size(); ++i) st->Bind(static_cast<int>(i) + 1, row.values[i]);
    st->Step();
    int64_t changed = db_->Changes();
    // No row matched the search, so the row the client edited is no longer there as expected. The
    // exception makes Write undo the savepoint.
    if (changed == 0) throw rtl::EDatabaseError(kRowChanged);
    // The rows have already been changed at this point; throwing inside Write is what takes the
    // change back.
    if (changed > 1)
      throw rtl::EDatabaseError("La búsqueda del registro en la tabla " + table +
                                " encontró varios registros; no se cambió ninguno");
    // Write stores the function's result in a variable, so the function must return something; the
    // value is not used.
    return 0;
  });
}

void TServerSession::BeginWork() {
  if (depth_ == 0) {
    try {
      db_->Begin();
    } catch (const ESqlError& e) {
      throw Explain(e);
    }
    // Reached only when Begin succeeded; if it raises, depth stays 0 and no unit is open.
    discarded_ = false;
  }
  ++depth_;
}

void TServerSession::CommitWork() {
  if (depth_ == 0) throw rtl::EDatabaseError("No hay una unidad de trabajo abierta");
  // Inner levels only count down. Begin, Begin, Rollback, Commit takes the depth through 1, 2, 1,
  // 0, and the last call finds the unit discarded, rolls back and raises.
  if (--depth_ > 0) return;
  if (discarded_) {
    discarded_ = false;
    db_->Rollback();
    throw rtl::EDatabaseError(kUnitDiscarded);
  }
  try {
    db_->Commit();
  } catch (const ESqlError& e) {
    // A commit refused because the database is busy leaves the transaction open. The depth is
    // already 0, so it must be ended here or the next Begin would fail.
    db_->Rollback();
    throw Explain(e);
  }
}

void TServerSession::RollbackWork() {
  if (depth_ == 0) return;
  // An inner rollback undoes nothing yet: it marks the unit, and the outermost level rolls it all
  // back. At that level the mark is cleared again for the next unit.
  discarded_ = true;
  if (--depth_ == 0) {
    discarded_ = false;
    db_->Rollback();
  }
}

rtl::Variant TServerSession::CallMethod(const std::string& name, std::vector<rtl::Variant>& args) {
  try {
    // Runs without a savepoint or a provider check. The session's login goes along so that the
    // method can compare the user named in its arguments with it.
    return CallServerMethod(*db_, login_, name, args);
  } catch (const ESqlError& e) {
    throw Explain(e);
  }
}

}  // namespace srv
