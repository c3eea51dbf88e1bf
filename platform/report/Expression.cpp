/*
 * Turns memo texts into printed text by evaluating their bracketed expressions. ExpandMemo copies
 * plain characters and hands each outermost bracketed part to Evaluate, whose recursive-descent
 * Parser computes values while it reads, with no tree in between. Names are looked up in the
 * report of the context, and a variable that has an expression of its own goes back through
 * Evaluate with the same context.
 */
#include "report/Expression.h"

#include <cctype>

#include "db/DataSet.h"
#include "db/Field.h"
#include "report/ReportError.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace report {
namespace {

// Reads one expression once, left to right; i_ is the next unread character. It keeps references
// only, so the string and the context must outlive it.
class Parser {
 public:
  Parser(const std::string& s, const TEvalContext& ctx) : s_(s), ctx_(ctx) {}

  rtl::Variant Whole() {
    rtl::Variant v = Expr();
    Skip();
    // Expr stops at the first character it cannot use, so leftovers such as the b in "a b" have to
    // be caught here.
    if (i_ != s_.size()) Fail("unexpected text");
    return v;
  }

 private:
  rtl::Variant Expr() {
    rtl::Variant v = Term();
    // Works from left to right and chooses between adding and joining pair by pair: 1 + 2 + 'a'
    // adds the numbers before joining the text, while 'a' + 1 + 2 joins throughout.
    while (Take('+')) {
      rtl::Variant r = Term();
      if (v.IsNumeric() && r.IsNumeric())
        v = v.AsFloat() + r.AsFloat();
      else
        v = Text(v) + Text(r);
    }
    return v;
  }

  rtl::Variant Term() {
    Skip();
    // Blanks are skipped before the opening quote but kept inside it. A doubled quote stands for
    // one, so 'it''s' yields it's.
    if (Take('\'')) {
      std::string lit;
      while (true) {
        if (i_ >= s_.size()) Fail("unterminated text");
        char c = s_[i_++];
        if (c == '\'') {
          if (i_ < s_.size() && s_[i_] == '\'') {
            lit += '\'';
            ++i_;
            continue;
          }
          break;
        }
        lit += c;
      }
      return lit;
    }
    if (Take('[')) {
      rtl::Variant v = Expr();
      if (!Take(']')) Fail("missing ]");
      return v;
    }
    if (Take('(')) {
      rtl::Variant v = Expr();
      if (!Take(')')) Fail("missing )");
      return v;
    }
    if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      size_t start = i_;
      while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
      return std::stod(s_.substr(start, i_ - start));
    }
    std::string name = Ident();
    if (name.empty()) Fail("expected a value");
    Skip();
    if (Take('(')) return Call(name);
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      // Quotes let a field name hold characters at which Ident would stop, such as a space.
      return FieldValue(name, Quoted());
    }
    return NameValue(name);
  }

  rtl::Variant Call(const std::string& fn) {
    std::vector<rtl::Variant> args;
    // Any number of arguments parses; the count is checked together with the name below, so Trim
    // with two arguments is reported as an unknown function.
    if (!Take(')')) {
      do args.push_back(Expr());
      while (Take(','));
      if (!Take(')')) Fail("missing )");
    }
    if (rtl::SameText(fn, "Trim") && args.size() == 1) return rtl::Trim(Text(args[0]));
    if (rtl::SameText(fn, "FormatDateTime") && args.size() == 2) {
      // A missing date prints as nothing instead of being formatted.
      if (args[1].IsEmptyOrNull()) return std::string();
      return rtl::FormatDateTime(Text(args[0]), args[1].AsDateTime());
    }
    Fail("unknown function " + fn);
    return {};
  }

  rtl::Variant FieldValue(const std::string& dataSet, const std::string& field) {
    auto it = ctx_.report.dataSets.end();
    // Names match without regard to case, hence the scan of all entries.
    for (auto d = ctx_.report.dataSets.begin(); d != ctx_.report.dataSets.end(); ++d)
      if (rtl::SameText(d->first, dataSet)) it = d;
    if (it == ctx_.report.dataSets.end() || !it->second) Fail("unknown report dataset " + dataSet);
    db::TField* f = it->second->FindField(field);
    if (!f) Fail("unknown field " + dataSet + "." + field);
    return f->AsVariant();
  }

  rtl::Variant NameValue(const std::string& name) {
    // Built-in names win over a report variable, and a variable with an expression wins over the
    // handler. A name nobody answers is no error: it gives an empty value, which prints as
    // nothing.
    if (rtl::SameText(name, "Page#")) return static_cast<int32_t>(ctx_.page);
    if (rtl::SameText(name, "Date")) return rtl::Date();
    if (rtl::SameText(name, "Time")) return rtl::Variant(rtl::TimeOf(rtl::Now()));
    if (const TVariable* v = ctx_.report.FindVariable(name); v && !v->expression.empty())
      return Evaluate(v->expression, ctx_);
    rtl::Variant value;
    if (ctx_.report.onGetValue) ctx_.report.onGetValue(name, value);
    return value;
  }

  std::string Ident() {
    Skip();
    size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_' || s_[i_] == '#'))
      ++i_;
    return s_.substr(start, i_ - start);
  }

  std::string Quoted() {
    if (i_ < s_.size() && s_[i_] == '"') {
      size_t end = s_.find('"', i_ + 1);
      if (end == std::string::npos) Fail("unterminated field name");
      std::string n = s_.substr(i_ + 1, end - i_ - 1);
      i_ = end + 1;
      return n;
    }
    return Ident();
  }

  static std::string Text(const rtl::Variant& v) { return v.IsEmptyOrNull() ? std::string() : v.AsString(); }

  void Skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool Take(char c) {
    Skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw EReportError("report expression \"" + s_ + "\": " + why);
  }

  const std::string& s_;
  const TEvalContext& ctx_;
  size_t i_ = 0;
};

// The memo's date format reaches only an expression whose whole result is a date; a date joined to
// a text has already become a string in the parser.
std::string AsMemoText(const rtl::Variant& v, const TReportObject& memo) {
  if (v.IsEmptyOrNull()) return {};
  if (v.Type() == rtl::VarType::DateTime) {
    rtl::TDateTime d = v.AsDateTime();
    if (memo.hideZeroDate && d.value == 0) return {};
    return rtl::FormatDateTime(memo.dateFormat, d);
  }
  return v.AsString();
}

}  // namespace

rtl::Variant Evaluate(const std::string& expression, const TEvalContext& ctx) {
  return Parser(expression, ctx).Whole();
}

std::string ExpandMemo(const TReportObject& memo, const TEvalContext& ctx) {
  const std::string& t = memo.text;
  std::string out;
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '[') {
      out += t[i++];
      continue;
    }
    // The matching bracket, skipping nested ones and quoted texts.
    size_t j = i + 1;
    int depth = 1;
    bool quoted = false;
    for (; j < t.size(); ++j) {
      char c = t[j];
      // A bracket inside a quoted text does not count, so the part in [Trim('a]')] ends at the
      // last bracket. A doubled quote flips the flag twice and leaves it as it was.
      if (c == '\'') quoted = !quoted;
      if (quoted) continue;
      if (c == '[') ++depth;
      if (c == ']' && --depth == 0) break;
    }
    if (j >= t.size()) throw EReportError("memo " + memo.name + ": missing ]");
    // Only the inside of the brackets is evaluated: on page 3, "No. [Page#]" evaluates Page# and
    // comes out as "No. 3".
    out += AsMemoText(Evaluate(t.substr(i + 1, j - i - 1), ctx), memo);
    i = j + 1;
  }
  return out;
}

// Makes the whole text one quoted expression, so ExpandMemo does not treat its brackets as
// expressions: it's [A] becomes ['it''s [A]'].
std::string LiteralMemoText(const std::string& text) {
  if (text.empty()) return {};
  std::string out = "['";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "']";
}

}  // namespace report
