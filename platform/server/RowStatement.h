#pragma once
#include <string>
#include <vector>

#include "db/Connection.h"
#include "server/SqlBackend.h"

namespace srv {

// The one INSERT, UPDATE or DELETE that writes a posted row, with its values in parameter order.
struct TRowStatement {
  std::string sql;  // empty: nothing to write (an edit that changed no value)
  std::vector<SqlValue> values;
};

// Builds the statement for a posted row of `table` (the schema's spelling, with its columns in
// declared order). Names are matched without regard to letter case and written as the schema
// spells them, so no client text reaches the SQL. The row to change is found by its key fields
// and the old values of every field used in the row search, or by all old values when no field is
// a key; the comparison `nullSafeEquals` treats two nulls as equal. Raises EDatabaseError for a written field
// that is no column of the table, a value that does not fit its column, or a row search without
// any field.
TRowStatement BuildRowStatement(const db::RowDelta& delta, const std::string& table,
                                const std::vector<TableColumn>& columns, const std::string& nullSafeEquals = "IS");

}  // namespace srv
