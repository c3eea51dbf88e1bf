#pragma once
#include <string>
#include <vector>

#include "db/FieldType.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"

// What the query by example makes of the criteria a user types: SQL conditions that name
// parameters, never the typed text itself.
namespace ctl {

// One parameter a condition binds.
struct TQbeParam {
  std::string name;
  db::TFieldType type = db::TFieldType::String;
  rtl::Variant value;
};

// A condition ("UPPER(nom_empl) LIKE :ZQBE1") with the parameters it names; empty sql: none.
struct TQbeCondition {
  std::string sql;
  std::vector<TQbeParam> params;
};

// How typed criteria are read.
struct TQbeOptions {
  std::string dateFormat = "dd/mm/yyyy";  // the order of day, month and year in typed dates
  bool upperCase = true;                  // texts compared without regard to letter case
  bool partial = false;                   // a plain text matches the values that begin with it
};

// Reads the criterion typed for one column: an optional operator (=, <>, >, >=, <, <=) and a
// value; a text with * or % wildcards; a range a..b for numbers and dates. The value is converted
// to the column's type; a value that does not fit raises EConvertError naming the label.
// Parameters are named ZQBE<n>, counting on from paramCounter.
TQbeCondition ParseCriterion(const std::string& column, const std::string& label, db::TFieldType type,
                             const std::string& typed, const TQbeOptions& options, int& paramCounter);

// Inserts a condition fragment into a command text before its first top-level GROUP BY, HAVING,
// ORDER BY or LIMIT clause (on a line of its own when the clause starts a line); appends it when
// the text has none. Quoted text and parenthesised subqueries are skipped.
std::string InsertCondition(const std::string& sql, const std::string& fragment);

// A date typed in the day, month and year order of the format, with any separators; a two-digit
// year falls in the runtime's century window.
bool TryParseDate(const std::string& text, const std::string& format, rtl::TDateTime& out);

}  // namespace ctl
