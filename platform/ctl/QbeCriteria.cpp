/*
 * Turns what a user types for a column into a SQL condition with named parameters, and places such
 * a condition inside an existing statement. ParseCriterion makes a Builder for one criterion;
 * Build splits off a range or an operator, converts the value by column type and gathers SQL and
 * parameters in cond_. The counter belongs to the caller and can run on across criteria, which
 * keeps parameter names distinct within one statement. InsertCondition looks for the clause that
 * the condition must precede. TryParseDate serves both the criteria and the date chooser.
 */
#include "ctl/QbeCriteria.h"

#include <cctype>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

namespace ctl {
namespace {

using db::TFieldType;

bool IsInteger(TFieldType t) { return t == TFieldType::SmallInt || t == TFieldType::Integer; }

// The criteria dialog catches this exception type to show the message and stay open.
[[noreturn]] void Refuse(const std::string& label, const std::string& text) {
  throw rtl::EConvertError("Valor no válido para " + label + ": '" + text + "'");
}

// Serves a single criterion: it refers to the caller's strings, options and counter, so it must
// not outlive them, and cond_ keeps its parameters, so Build is to be called once.
class Builder {
 public:
  Builder(const std::string& column, const std::string& label, TFieldType type, const TQbeOptions& options,
          int& counter)
      : column_(column), label_(label), type_(type), options_(options), counter_(counter) {}

  std::string Param(const rtl::Variant& value, TFieldType type) {
    // Incremented before use, so a counter of 0 gives ZQBE1. The parameter is stored without the
    // colon that the SQL text needs.
    std::string name = "ZQBE" + std::to_string(++counter_);
    cond_.params.push_back({name, type, value});
    return ":" + name;
  }

  rtl::Variant Number(const std::string& text) {
    if (IsInteger(type_)) {
      int v = 0;
      if (!rtl::TryStrToInt(text, v)) Refuse(label_, text);
      return rtl::Variant(v);
    }
    double v = 0;
    if (!rtl::TryStrToFloat(text, v)) Refuse(label_, text);
    return rtl::Variant(v);
  }

  rtl::TDateTime DateValue(const std::string& text) {
    rtl::TDateTime d;
    if (!TryParseDate(text, options_.dateFormat, d)) Refuse(label_, text);
    return d;
  }

  std::string Day(rtl::TDateTime d) { return Param(rtl::Variant(d), TFieldType::DateTime); }
  // A TDateTime counts in days, so adding 1 to the value gives the next day.
  std::string NextDay(rtl::TDateTime d) { return Param(rtl::Variant(rtl::TDateTime(d.value + 1)), TFieldType::DateTime); }

  TQbeCondition Build(const std::string& typed) {
    std::string t = rtl::Trim(typed);
    // A blank entry gives an empty condition and uses up no parameter number.
    if (t.empty()) return {};
    if (type_ == TFieldType::DateTime || IsInteger(type_) || type_ == TFieldType::Float) {
      // Pos counts from 1: for 10..20 it gives 3, so the low end is the first 2 characters and the
      // high end starts at index 4. Text columns skip this, and two dots stay part of their value.
      if (int dots = rtl::Pos("..", t); dots > 0) return Range(rtl::Trim(t.substr(0, dots - 1)), rtl::Trim(t.substr(dots + 1)));
    }
    std::string op;
    // The two-character operators come first; otherwise >=5 would be taken as > with the value =5.
    for (const char* candidate : {"<>", ">=", "<=", "=", ">", "<"}) {
      if (t.rfind(candidate, 0) == 0) {
        op = candidate;
        t = rtl::Trim(t.substr(op.size()));
        break;
      }
    }
    // An operator with no value after it is refused, and the message shows the entry as typed.
    if (t.empty()) Refuse(label_, typed);
    if (type_ == TFieldType::DateTime) return DateCondition(op.empty() ? "=" : op, DateValue(t));
    if (IsInteger(type_) || type_ == TFieldType::Float) {
      rtl::Variant v = Number(t);
      cond_.sql = column_ + " " + (op.empty() ? "=" : op) + " " + Param(v, IsInteger(type_) ? TFieldType::Integer : TFieldType::Float);
      return cond_;
    }
    return TextCondition(op, t);
  }

 private:
  TQbeCondition Range(const std::string& low, const std::string& high) {
    if (low.empty() || high.empty()) Refuse(label_, low + ".." + high);
    if (type_ == TFieldType::DateTime) {
      rtl::TDateTime a = DateValue(low), b = DateValue(high);
      // The upper bound is the start of the day after: a range from 1 to 31 January becomes >= 1
      // January and < 1 February, which takes in every time on the 31st.
      std::string from = Day(a);
      std::string to = NextDay(b);
      cond_.sql = "(" + column_ + " >= " + from + " AND " + column_ + " < " + to + ")";
      return cond_;
    }
    TFieldType pt = IsInteger(type_) ? TFieldType::Integer : TFieldType::Float;
    rtl::Variant a = Number(low), b = Number(high);
    // Separate statements fix the numbering, because the order in which operands of one + chain
    // are evaluated is not guaranteed.
    std::string from = Param(a, pt);
    std::string to = Param(b, pt);
    cond_.sql = "(" + column_ + " BETWEEN " + from + " AND " + to + ")";
    return cond_;
  }

  // A day matches every time of that day.
  TQbeCondition DateCondition(const std::string& op, rtl::TDateTime d) {
    // For 5 March, = becomes >= 5 March and < 6 March, and <> takes everything outside that
    // interval. In the same way > starts at 6 March and <= ends just before it.
    if (op == "=" || op == "<>") {
      std::string day = Day(d);  // parameters numbered in the order they appear
      std::string next = NextDay(d);
      cond_.sql = op == "=" ? "(" + column_ + " >= " + day + " AND " + column_ + " < " + next + ")"
                            : "(" + column_ + " < " + day + " OR " + column_ + " >= " + next + ")";
    }
    else if (op == ">") cond_.sql = column_ + " >= " + NextDay(d);
    else if (op == ">=") cond_.sql = column_ + " >= " + Day(d);
    else if (op == "<") cond_.sql = column_ + " < " + Day(d);
    else cond_.sql = column_ + " < " + NextDay(d);  // <=
    return cond_;
  }

  TQbeCondition TextCondition(std::string op, std::string value) {
    // Wildcards count only when no operator was typed: =A* compares with the literal text A*.
    bool wildcard = op.empty() && (value.find('*') != std::string::npos || value.find('%') != std::string::npos);
    if (wildcard) value = rtl::StringReplaceAll(value, "*", "%");
    // With the partial option a plain value matches as a prefix: GAR becomes LIKE with GAR%. A
    // typed operator or wildcard switches this off.
    if (op.empty() && !wildcard && options_.partial) {
      value += "%";
      wildcard = true;
    }
    if (wildcard) op = "LIKE";
    if (op.empty()) op = "=";
    std::string lhs = column_;
    // Column and value are both raised, or the comparison would miss. Typed gar* ends as
    // UPPER(column) LIKE a parameter holding GAR%.
    if (options_.upperCase) {
      lhs = "UPPER(" + column_ + ")";
      value = rtl::UpperCase(value);
    }
    cond_.sql = lhs + " " + op + " " + Param(rtl::Variant(value), TFieldType::String);
    return cond_;
  }

  const std::string& column_;
  const std::string& label_;
  TFieldType type_;
  const TQbeOptions& options_;
  int& counter_;
  TQbeCondition cond_;
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The keyword (compared without letter case) begins at i as a whole word.
bool WordAt(const std::string& s, size_t i, const char* word) {
  size_t n = std::char_traits<char>::length(word);
  if (i + n > s.size()) return false;
  // The characters on both sides are checked, so ORDER is not found in REORDER, ORDERS or
  // ORDER_ID.
  if (i > 0 && IsWordChar(s[i - 1])) return false;
  if (!rtl::SameText(std::string_view(s).substr(i, n), word)) return false;
  return i + n == s.size() || !IsWordChar(s[i + n]);
}

// "ORDER" followed by blanks and "BY", and the like.
bool TwoWordsAt(const std::string& s, size_t i, const char* first) {
  if (!WordAt(s, i, first)) return false;
  size_t j = i + std::char_traits<char>::length(first);
  size_t k = j;
  while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
  return k > j && WordAt(s, k, "BY");
}

// Finds the first ORDER BY, GROUP BY, HAVING or LIMIT that belongs to the outer statement, or
// npos. A subquery's own clause lies at a depth above 0 and is passed over, as are words inside
// quotes and line comments.
size_t ClausePosition(const std::string& s) {
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\'' || c == '"') {
      // A doubled quote needs no special case: 'it''s' is read as two literals, one straight after
      // the other.
      size_t close = s.find(c, i + 1);
      if (close == std::string::npos) return std::string::npos;
      i = close;
      continue;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      size_t eol = s.find('\n', i);
      if (eol == std::string::npos) return std::string::npos;
      i = eol;
      continue;
    }
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (depth == 0 && (TwoWordsAt(s, i, "ORDER") || TwoWordsAt(s, i, "GROUP") || WordAt(s, i, "HAVING") ||
                            WordAt(s, i, "LIMIT")))
      return i;
  }
  return std::string::npos;
}

}  // namespace

TQbeCondition ParseCriterion(const std::string& column, const std::string& label, db::TFieldType type,
                             const std::string& typed, const TQbeOptions& options, int& paramCounter) {
  return Builder(column, label, type, options, paramCounter).Build(typed);
}

std::string InsertCondition(const std::string& sql, const std::string& fragment) {
  if (fragment.empty()) return sql;
  size_t at = ClausePosition(sql);
  if (at == std::string::npos) {
    // A blank is added only when neither side brings one, so that the last word and the fragment's
    // first do not merge.
    bool glued = !sql.empty() && !std::isspace(static_cast<unsigned char>(sql.back())) &&
                 !std::isspace(static_cast<unsigned char>(fragment.front()));
    return sql + (glued ? " " : "") + fragment;
  }
  // Steps back over the clause's indentation. If the clause starts its line, the fragment becomes
  // a line of its own above it and the indentation stays with the clause; otherwise the fragment
  // goes right before the keyword, followed by a blank.
  size_t lineStart = at;
  while (lineStart > 0 && (sql[lineStart - 1] == ' ' || sql[lineStart - 1] == '\t')) --lineStart;
  if (lineStart == 0 || sql[lineStart - 1] == '\n' || sql[lineStart - 1] == '\r')
    return sql.substr(0, lineStart) + fragment + "\r\n" + sql.substr(lineStart);
  return sql.substr(0, at) + fragment + " " + sql.substr(at);
}

bool TryParseDate(const std::string& text, const std::string& format, rtl::TDateTime& out) {
  // The order of the parts as the format writes them.
  std::string order;
  // Only the first occurrence of a letter counts: dd/mm/yyyy gives dmy and yyyy-mm-dd gives ymd. A
  // format that lacks one of the three falls back to day, month, year.
  for (char c : rtl::LowerCase(format)) {
    if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos) order += c;
  }
  if (order.size() != 3) order = "dmy";
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      cur += c;
    } else if (!cur.empty()) {
      parts.push_back(cur);
      cur.clear();
    } else if (!std::isspace(static_cast<unsigned char>(c)) && c != '/' && c != '-' && c != '.') {
      return false;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  if (parts.size() != 3) return false;
  int day = 0, month = 0, year = 0;
  for (size_t k = 0; k < 3; ++k) {
    // Four digits at most, which also keeps stoi within range.
    if (parts[k].size() > 4) return false;
    int v = std::stoi(parts[k]);
    if (order[k] == 'd') day = v;
    else if (order[k] == 'm') month = v;
    else {
      year = v;
      if (parts[k].size() <= 2) {
        int y, m, d;
        rtl::DecodeDate(rtl::Date(), y, m, d);
        // One or two digits are placed in the hundred years that start at window. If the current
        // year is 2024 and the setting is 50, window is 1974: 80 becomes 1980, while 30 becomes
        // 1930, falls below 1974 and moves to 2030.
        int window = y - rtl::FormatSettings().TwoDigitYearCenturyWindow;
        year += (window / 100) * 100;
        if (year < window) year += 100;
      }
    }
  }
  // Rejects impossible days such as 31 April; out is written only on success.
  if (!rtl::IsValidDate(year, month, day)) return false;
  out = rtl::EncodeDate(year, month, day);
  return true;
}

}  // namespace ctl
