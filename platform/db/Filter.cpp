/*
 * Turns filter text into a tree of conditions and tests rows against it. FilterParser reads one
 * token ahead and descends from "or" through "and" and "not" to single comparisons, raising
 * EDatabaseError on malformed text. Column names are gathered in the expression's columns_ list,
 * and the tree refers to them by index; the types and the value callback given to Evaluate must
 * use that same numbering. Text without any token gives an expression without a root, which
 * accepts every row.
 */
#include "db/Filter.h"

#include <cctype>
#include <charconv>

#include "db/ValueRules.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace db::detail {

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

struct Operand {
  int column = -1;  // -1: a literal
  rtl::Variant literal;
};

struct FilterNode {
  enum class Kind { And, Or, Not, Compare, IsNull } kind = Kind::Compare;
  std::unique_ptr<FilterNode> left, right;  // And/Or: both; Not: left
  CompareOp op = CompareOp::Eq;
  Operand a, b;         // Compare
  bool negated = false;  // IsNull: "is not null"
};

namespace {

// The text serves keyword and operator tests and error messages; value is filled for numbers and
// quoted text only.
struct Token {
  enum class Kind { Ident, Number, Text, Op, LParen, RParen, End } kind = Kind::End;
  std::string text;
  rtl::Variant value;
  size_t pos = 0;
};

// The cast matters: passing a negative char to the character functions is undefined, and bytes
// above 127 are negative where char is signed.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

class FilterParser {
 public:
  explicit FilterParser(const std::string& text) : text_(text) {}

  std::unique_ptr<FilterExpr> Run() {
    std::unique_ptr<FilterExpr> expr(new FilterExpr());
    expr_ = expr.get();
    // Loads the first token. From here on each parsing method expects tok_ to be the first token
    // of its part and leaves it on the first one after it.
    Advance();
    if (tok_.kind == Token::Kind::End) return expr;
    expr->root_ = ParseOr();
    // Catches text left over after a complete condition: "a = 1 b = 2" stops at 'b'.
    if (tok_.kind != Token::Kind::End) Fail("unexpected '" + tok_.text + "'");
    return expr;
  }

 private:
  // "not" and parentheses nest by recursion: deeper text is refused before the stack runs out.
  static constexpr int kMaxNesting = 256;

  // Held by reference, so the text must outlive the parser.
  const std::string& text_;
  size_t pos_ = 0;
  Token tok_;
  FilterExpr* expr_ = nullptr;
  int nesting_ = 0;

  [[noreturn]] void Fail(const std::string& why) const {
    throw rtl::EDatabaseError("Malformed filter expression: " + why + " in '" + text_ + "'");
  }

  bool IsKeyword(const char* word) const {
    return tok_.kind == Token::Kind::Ident && rtl::SameText(tok_.text, word);
  }

  void Advance() {
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') ++pos_;
    tok_ = Token{};
    tok_.pos = pos_;
    // A fresh Token has the kind End, so returning here reports the end of the text.
    if (pos_ >= text_.size()) return;
    char c = text_[pos_];
    if (IsIdentStart(c)) {
      size_t b = pos_;
      while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
      tok_.kind = Token::Kind::Ident;
      tok_.text = text_.substr(b, pos_ - b);
      return;
    }
    if (c == '[') {  // a bracketed column name
      // Brackets admit names with blanks, such as [Unit Price]. The name runs to the first ']',
      // which therefore cannot be part of it.
      size_t e = text_.find(']', pos_);
      if (e == std::string::npos) Fail("unterminated column name");
      tok_.kind = Token::Kind::Ident;
      tok_.text = text_.substr(pos_ + 1, e - pos_ - 1);
      pos_ = e + 1;
      return;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && pos_ + 1 < text_.size() &&
                                                        std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
      size_t b = pos_;
      while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) ++pos_;
      // Refuses "12abc" as a whole instead of splitting it into a number and a name. Exponents
      // such as 1e5 are refused in the same way.
      if (pos_ < text_.size() && IsIdentChar(text_[pos_])) Fail("bad number");
      tok_.kind = Token::Kind::Number;
      tok_.text = text_.substr(b, pos_ - b);
      double d = 0;
      auto r = std::from_chars(tok_.text.data(), tok_.text.data() + tok_.text.size(), d);
      // "1.2.3" is collected as one token, but the conversion stops at the second point, so the
      // end check rejects it.
      if (r.ec != std::errc() || r.ptr != tok_.text.data() + tok_.text.size()) Fail("bad number '" + tok_.text + "'");
      // Whole numbers up to 2147483647 become integers; 2147483648, and anything written with a
      // point such as 5.0, becomes a double.
      tok_.value = tok_.text.find('.') == std::string::npos && d < 2147483648.0 ? rtl::Variant(static_cast<int32_t>(d))
                                                                                : rtl::Variant(d);
      return;
    }
    if (c == '\'') {
      std::string s;
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) Fail("unterminated text");
        if (text_[pos_] == '\'') {
          // Two quotes in a row stand for one quote inside the text: 'it''s' gives it's.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            s += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        s += text_[pos_++];
      }
      tok_.kind = Token::Kind::Text;
      tok_.text = "'" + s + "'";
      tok_.value = rtl::Variant(s);
      return;
    }
    if (c == '(' || c == ')') {
      tok_.kind = c == '(' ? Token::Kind::LParen : Token::Kind::RParen;
      tok_.text = std::string(1, c);
      ++pos_;
      return;
    }
    // Two-character operators come first; otherwise "<=" would be read as "<" followed by a stray
    // "=".
    for (const char* op : {"<>", "!=", "<=", ">=", "=", "<", ">", "-"}) {
      size_t n = std::char_traits<char>::length(op);
      if (text_.compare(pos_, n, op) == 0) {
        tok_.kind = Token::Kind::Op;
        tok_.text = op;
        pos_ += n;
        return;
      }
    }
    Fail(std::string("unexpected '") + c + "'");
  }

  std::unique_ptr<FilterNode> Binary(FilterNode::Kind kind, std::unique_ptr<FilterNode> l,
                                     std::unique_ptr<FilterNode> r) {
    auto n = std::make_unique<FilterNode>();
    n->kind = kind;
    n->left = std::move(l);
    n->right = std::move(r);
    return n;
  }

  std::unique_ptr<FilterNode> ParseOr() {
    auto left = ParseAnd();
    // "or" binds weakest: "a = 1 or b = 2 and c = 3" holds when a is 1, or when both others match.
    // Chains group from the left.
    while (IsKeyword("or")) {
      Advance();
      left = Binary(FilterNode::Kind::Or, std::move(left), ParseAnd());
    }
    return left;
  }

  std::unique_ptr<FilterNode> ParseAnd() {
    auto left = ParseUnary();
    while (IsKeyword("and")) {
      Advance();
      left = Binary(FilterNode::Kind::And, std::move(left), ParseUnary());
    }
    return left;
  }

  std::unique_ptr<FilterNode> ParseUnary() {
    // Every nested "not" or parenthesis comes back through here, so this one counter bounds the
    // recursion. The innermost comparison takes a level as well, which leaves room for 255
    // parentheses around it. Conditions side by side do not add up, because the level is given
    // back.
    if (++nesting_ > kMaxNesting) Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    auto node = ParseUnaryNested();
    --nesting_;
    return node;
  }

  std::unique_ptr<FilterNode> ParseUnaryNested() {
    if (IsKeyword("not")) {
      Advance();
      auto n = std::make_unique<FilterNode>();
      n->kind = FilterNode::Kind::Not;
      // "not" takes just the next unary part: "not a = 1 and b = 2" negates the first comparison
      // alone.
      n->left = ParseUnary();
      return n;
    }
    if (tok_.kind == Token::Kind::LParen) {
      Advance();
      auto inner = ParseOr();
      if (tok_.kind != Token::Kind::RParen) Fail("missing ')'");
      Advance();
      return inner;
    }
    return ParseComparison();
  }

  int ColumnIndex(const std::string& name) {
    auto& cols = expr_->columns_;
    for (size_t i = 0; i < cols.size(); ++i)
      if (rtl::SameText(cols[i], name)) return static_cast<int>(i);
    cols.push_back(name);
    return static_cast<int>(cols.size()) - 1;
  }

  Operand ParseOperand() {
    Operand o;
    if (tok_.kind == Token::Kind::Ident) {
      if (IsKeyword("and") || IsKeyword("or") || IsKeyword("not") || IsKeyword("is") || IsKeyword("null"))
        Fail("unexpected '" + tok_.text + "'");
      o.column = ColumnIndex(tok_.text);
      Advance();
      return o;
    }
    bool negative = false;
    if (tok_.kind == Token::Kind::Op && tok_.text == "-") {
      negative = true;
      Advance();
      if (tok_.kind != Token::Kind::Number) Fail("a number must follow '-'");
    }
    if (tok_.kind == Token::Kind::Number || tok_.kind == Token::Kind::Text) {
      o.literal = tok_.value;
      // Negation keeps the number's type. It cannot overflow, as integer literals lie between 0
      // and 2147483647; -2147483648 is therefore a double.
      if (negative) o.literal = o.literal.Type() == rtl::VarType::Integer ? rtl::Variant(-o.literal.AsInteger())
                                                                          : rtl::Variant(-o.literal.AsFloat());
      Advance();
      return o;
    }
    if (tok_.kind == Token::Kind::End) Fail("unexpected end");
    Fail("unexpected '" + tok_.text + "'");
  }

  std::unique_ptr<FilterNode> ParseComparison() {
    auto n = std::make_unique<FilterNode>();
    n->a = ParseOperand();
    if (IsKeyword("is")) {
      if (n->a.column < 0) Fail("'is null' needs a column");
      Advance();
      if (IsKeyword("not")) {
        n->negated = true;
        Advance();
      }
      if (!IsKeyword("null")) Fail("'null' expected after 'is'");
      Advance();
      n->kind = FilterNode::Kind::IsNull;
      return n;
    }
    // The minus sign is an operator token too, but it does not compare anything.
    if (tok_.kind != Token::Kind::Op || tok_.text == "-")
      Fail(tok_.kind == Token::Kind::End ? std::string("comparison expected at the end")
                                         : "comparison expected before '" + tok_.text + "'");
    // This refers to the current token's text, so the operator must be worked out before Advance
    // replaces the token.
    const std::string& op = tok_.text;
    n->op = op == "=" ? CompareOp::Eq
            : (op == "<>" || op == "!=") ? CompareOp::Ne
            : op == "<"                  ? CompareOp::Lt
            : op == "<="                 ? CompareOp::Le
            : op == ">"                  ? CompareOp::Gt
                                         : CompareOp::Ge;
    Advance();
    n->b = ParseOperand();
    // Two literals are refused because Eval takes the type for the comparison from a column.
    if (n->a.column < 0 && n->b.column < 0) Fail("a comparison needs a column");
    n->kind = FilterNode::Kind::Compare;
    return n;
  }
};

namespace {

// Keeps the meaning when the two sides change places: "5 < Qty" becomes "Qty > 5". Equality and
// inequality read the same both ways.
CompareOp Flip(CompareOp op) {
  switch (op) {
    case CompareOp::Lt: return CompareOp::Gt;
    case CompareOp::Le: return CompareOp::Ge;
    case CompareOp::Gt: return CompareOp::Lt;
    case CompareOp::Ge: return CompareOp::Le;
    default: return op;
  }
}

bool Holds(CompareOp op, int c) {
  switch (op) {
    case CompareOp::Eq: return c == 0;
    case CompareOp::Ne: return c != 0;
    case CompareOp::Lt: return c < 0;
    case CompareOp::Le: return c <= 0;
    case CompareOp::Gt: return c > 0;
    case CompareOp::Ge: return c >= 0;
  }
  return false;
}

bool Eval(const FilterNode& n, const std::vector<TFieldType>& types,
          const std::function<rtl::Variant(int)>& value) {
  switch (n.kind) {
    // The right side is not evaluated, nor its columns fetched, when the left side already
    // decides; the same goes for "or".
    case FilterNode::Kind::And: return Eval(*n.left, types, value) && Eval(*n.right, types, value);
    case FilterNode::Kind::Or: return Eval(*n.left, types, value) || Eval(*n.right, types, value);
    case FilterNode::Kind::Not: return !Eval(*n.left, types, value);
    // The inequality inverts the test for "is not null": a null value with negated set gives
    // false.
    case FilterNode::Kind::IsNull: return value(n.a.column).IsEmptyOrNull() != n.negated;
    case FilterNode::Kind::Compare: break;
  }
  const Operand* col = &n.a;
  const Operand* other = &n.b;
  CompareOp op = n.op;
  // The parser guarantees a column on at least one side, so after the swap col refers to one.
  // Between two columns, the left one's type governs.
  if (col->column < 0) {
    std::swap(col, other);
    op = Flip(op);
  }
  const rtl::Variant& stored = value(col->column);
  const rtl::Variant& wanted = other->column >= 0 ? value(other->column) : other->literal;
  std::optional<int> c = CompareForFilter(types[col->column], stored, wanted);
  // When CompareForFilter gives no result, the comparison is false for every operator, "<>"
  // included. A "not" around it then gives true, so "not a = 1" and "a <> 1" can differ.
  return c && Holds(op, *c);
}

}  // namespace

// Defined here because FilterNode is complete only in this file, and destroying the tree needs the
// complete type.
FilterExpr::FilterExpr() = default;
FilterExpr::~FilterExpr() = default;

std::unique_ptr<FilterExpr> FilterExpr::Parse(const std::string& text) { return FilterParser(text).Run(); }

// The callback may be asked for the same column more than once per row, as nothing is cached
// between comparisons.
bool FilterExpr::Evaluate(const std::vector<TFieldType>& types,
                          const std::function<rtl::Variant(int)>& value) const {
  return !root_ || Eval(*root_, types, value);
}

}  // namespace db::detail
