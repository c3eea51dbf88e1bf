#include "server/RowStatement.h"

#include "rtl/SysUtils.h"
#include "server/ColumnTypes.h"
#include "server/ValueCodec.h"

namespace srv {
namespace {

struct Target {
  const TableColumn* column = nullptr;
  ColumnType type;
};

// The table column a field writes to; the column's declared type wins over the field's, so
// that a CHAR column is trimmed whatever field the client has over it.
Target Resolve(const db::FieldDelta& f, const std::vector<TableColumn>& columns) {
  for (const auto& c : columns) {
    if (rtl::SameText(c.name, f.name)) {
      auto declared = ColumnTypeFromDecl(c.declType);
      return {&c, declared ? *declared : ColumnType{f.type, 0}};
    }
  }
  return {};
}

// An old value as the database holds it: converted like a written value, or, when it never fitted
// the column (text typed into a number column by hand), as it was read.
SqlValue StoredValue(const rtl::Variant& v, const Target& t) {
  try {
    return ToColumnValue(v, t.type, Limits::Ignore, "la columna " + t.column->name);
  } catch (const rtl::EDatabaseError&) {
    return FromVariant(v);
  }
}

[[noreturn]] void NoColumn(const std::string& table, const std::string& field) {
  throw rtl::EDatabaseError("La tabla " + table + " no tiene la columna " + field);
}

}  // namespace

TRowStatement BuildRowStatement(const db::RowDelta& delta, const std::string& table,
                                const std::vector<TableColumn>& columns, const std::string& nullSafeEquals) {
  // A field named twice in the delta is taken once, at its first place.
  std::vector<const db::FieldDelta*> fields;
  for (const auto& f : delta.fields) {
    bool seen = false;
    for (const auto* g : fields) seen = seen || rtl::SameText(g->name, f.name);
    if (!seen) fields.push_back(&f);
  }

  TRowStatement out;
  if (delta.kind == db::UpdateKind::Insert) {
    std::string names, marks;
    for (const auto* f : fields) {
      if (!f->inUpdate || f->newValue.IsEmptyOrNull()) continue;
      Target t = Resolve(*f, columns);
      if (!t.column) NoColumn(table, f->name);
      names += (names.empty() ? "" : ", ") + t.column->name;
      marks += marks.empty() ? "?" : ", ?";
      out.values.push_back(ToColumnValue(f->newValue, t.type, Limits::Check, "la columna " + t.column->name));
    }
    out.sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                            : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    return out;
  }

  std::string set;
  if (delta.kind == db::UpdateKind::Modify) {
    for (const auto* f : fields) {
      if (!f->inUpdate || f->newValue.IsEmpty()) continue;
      Target t = Resolve(*f, columns);
      if (!t.column) NoColumn(table, f->name);
      SqlValue now = ToColumnValue(f->newValue, t.type, Limits::Check, "la columna " + t.column->name);
      if (now == StoredValue(f->oldValue, t)) continue;
      set += (set.empty() ? "" : ", ") + t.column->name + " = ?";
      out.values.push_back(std::move(now));
    }
    if (set.empty()) return {};
  }

  bool anyKey = false;
  for (const auto* f : fields) anyKey = anyKey || f->inKey;
  std::string where;
  for (const auto* f : fields) {
    if (anyKey && !f->inKey && !f->inWhere) continue;
    Target t = Resolve(*f, columns);
    if (!t.column) continue;  // nothing stored to compare with
    where += (where.empty() ? "" : " AND ") + t.column->name + " " + nullSafeEquals + " ?";
    out.values.push_back(StoredValue(f->oldValue, t));
  }
  // Without a condition the statement would change every row of the table.
  if (where.empty()) throw rtl::EDatabaseError("No hay campos para buscar el registro en la tabla " + table);

  out.sql = delta.kind == db::UpdateKind::Modify ? "UPDATE " + table + " SET " + set + " WHERE " + where
                                                 : "DELETE FROM " + table + " WHERE " + where;
  return out;
}

}  // namespace srv
