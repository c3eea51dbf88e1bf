#include "forms/ResourceParser.h"

#include <charconv>
#include <cstdint>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace forms {
namespace {

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Offset of the first byte that does not belong to well-formed UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    if (!rtl::NextUtf8(s, i)) return at;
  }
  return std::string_view::npos;
}

bool SameKeyword(const std::string& a, const char* keyword) { return rtl::SameName(a, keyword); }

enum class Tok { End, Ident, Int, Float, String, Binary, Symbol };

// kind decides which value field counts. line is where the token starts; it is stored because
// line_ may already have moved on with the look-ahead when a parse error is raised.
struct Token {
  Tok kind = Tok::End;
  std::string text;  // Ident name, String value, Binary bytes
  long long i = 0;
  long double f = 0;
  char symbol = 0;
  int line = 1;
};

class Parser {
 public:
  Parser(const std::string& resourceName, std::string_view text)
      : resource_(resourceName), text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // byte-order mark
    // The whole text is checked before the first token is read, so the lexer can copy string bytes
    // without looking at them again.
    if (auto bad = FirstInvalidUtf8(text_); bad != std::string_view::npos)
      Fail(LineAt(bad), "Invalid UTF-8 text");
    // The first call moves the empty next_ into cur_ and lexes the first token; the second brings
    // that token into cur_ and fills the look-ahead. A bad character in either token therefore
    // raises from the constructor.
    Advance();
    Advance();
  }

  ObjectNode ParseRoot() {
    if (cur_.kind == Tok::End) Fail(cur_.line, "'object' expected");
    ObjectNode root = ParseObject();
    if (cur_.kind != Tok::End) Fail(cur_.line, "End of resource expected");
    return root;
  }

 private:
  // Objects, lists and collections nest by recursion: deeper text is refused before the stack runs out.
  static constexpr int kMaxNesting = 256;

  const std::string& resource_;
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int nesting_ = 0;
  Token cur_;
  Token next_;  // one token of look-ahead

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw rtl::Exception(resource_ + " line " + std::to_string(line) + ": " + what);
  }

  class Nested {
   public:
    Nested(Parser& parser, int line) : parser_(parser) {
      if (++parser_.nesting_ > kMaxNesting)
        parser_.Fail(line, "Nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    ~Nested() { --parser_.nesting_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Parser& parser_;
  };

  // Counts from the start of the text because the UTF-8 check runs before line_ has moved.
  int LineAt(std::size_t offset) const {
    int line = 1;
    for (std::size_t k = 0; k < offset; ++k)
      if (text_[k] == '\n') ++line;
    return line;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Gives '\0' past the end, which none of the character tests accept, so the scanning loops stop
  // there by themselves. A NUL byte in the text looks the same, so code that must tell the two
  // apart asks AtEnd().
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  // Lexing runs one token ahead of parsing, so a lexical error can be raised before a syntax error
  // in the token just before it.
  void Advance() {
    cur_ = std::move(next_);
    next_ = Lex();
  }

  bool IsSymbol(const Token& t, char c) const { return t.kind == Tok::Symbol && t.symbol == c; }
  bool IsKeyword(const Token& t, const char* k) const {
    return t.kind == Tok::Ident && SameKeyword(t.text, k);
  }

  Token Lex() {
    while (!AtEnd()) {
      char c = Peek();
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') { ++pos_; continue; }
      break;
    }
    Token t;
    // Taken after the white space, so it is the token's own line; at the end of the text t goes
    // back as Tok::End with the last line.
    t.line = line_;
    if (AtEnd()) return t;
    char c = Peek();
    if (IsIdentStart(c)) return LexIdent(t);
    if (IsDigit(c) || c == '$') return LexNumber(t);
    if (c == '\'' || c == '#') return LexString(t);
    if (c == '{') return LexBinary(t);
    if (std::string_view("=:[](),<>+-").find(c) != std::string_view::npos) {
      ++pos_;
      t.kind = Tok::Symbol;
      t.symbol = c;
      return t;
    }
    // Only printable ASCII is echoed; a control character or a lone byte of a multi-byte character
    // would spoil the message.
    if (static_cast<unsigned char>(c) >= 0x21 && static_cast<unsigned char>(c) < 0x7F)
      Fail(line_, std::string("Invalid character '") + c + "'");
    Fail(line_, "Invalid character outside a string");
  }

  // Identifiers keep their dots: Font.Style, FrmNmPvinc.DCOMCnction.
  Token LexIdent(Token& t) {
    std::size_t start = pos_;
    for (;;) {
      while (IsIdentChar(Peek())) ++pos_;
      // A dot joins only when a name follows it. In "Items." the identifier stops before the dot,
      // which Lex then refuses as an invalid character.
      if (Peek() == '.' && IsIdentStart(Peek(1))) { ++pos_; continue; }
      break;
    }
    t.kind = Tok::Ident;
    t.text = std::string(text_.substr(start, pos_ - start));
    return t;
  }

  // Finds the extent of the number first, then converts it. A sign is not part of the token: it
  // arrives as a symbol and ParseValue applies it.
  Token LexNumber(Token& t) {
    std::size_t start = pos_;
    if (Peek() == '$') {
      ++pos_;
      while (HexValue(Peek()) >= 0) ++pos_;
      unsigned long long v = 0;
      auto digits = text_.substr(start + 1, pos_ - start - 1);
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
      // The limit is the largest long long, so $FFFFFFFFFFFFFFFF is refused instead of turning
      // negative; $1F gives 31.
      if (digits.empty() || ec != std::errc() || v > 0xFFFFFFFFFFFFFFFFull / 2)
        Fail(t.line, "Invalid number");
      t.kind = Tok::Int;
      t.i = static_cast<long long>(v);
      return EndOfNumber(t);
    }
    bool isFloat = false;
    while (IsDigit(Peek())) ++pos_;
    if (Peek() == '.' && IsDigit(Peek(1))) {
      isFloat = true;
      ++pos_;
      while (IsDigit(Peek())) ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      // k covers the e and an optional sign, so 1e+5 moves pos_ by 2, onto the 5. An e without
      // digits is an error, not the start of a name.
      std::size_t k = 1;
      if (Peek(k) == '+' || Peek(k) == '-') ++k;
      if (!IsDigit(Peek(k))) Fail(t.line, "Invalid number");
      isFloat = true;
      pos_ += k;
      while (IsDigit(Peek())) ++pos_;
    }
    auto s = text_.substr(start, pos_ - start);
    if (isFloat) {
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), t.f);
      if (ec != std::errc()) Fail(t.line, "Invalid number");
      t.kind = Tok::Float;
    } else {
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), t.i);
      if (ec != std::errc()) Fail(t.line, "Invalid number");
      t.kind = Tok::Int;
    }
    return EndOfNumber(t);
  }

  Token EndOfNumber(Token& t) {
    // A number must not run into a name or a stray dot: 12abc, 1.2.3 and "5." all end here.
    if (IsIdentChar(Peek()) || Peek() == '.') Fail(t.line, "Invalid number");
    return t;
  }

  // 'text' pieces and #NNN / #$HH character codes written next to each other form one string.
  Token LexString(Token& t) {
    t.kind = Tok::String;
    // Each round takes one quoted piece or one character code, so 'A'#13#10'B' becomes a single
    // token of four characters.
    for (;;) {
      if (Peek() == '\'') {
        ++pos_;
        for (;;) {
          // A string cannot span lines; longer texts are joined with + in ParseValue.
          if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(t.line, "Unterminated string");
          char c = Peek();
          ++pos_;
          if (c == '\'') {
            // A doubled quote stands for one quote: 'it''s' gives it's.
            if (Peek() == '\'') { t.text += '\''; ++pos_; continue; }
            break;
          }
          t.text += c;
        }
      } else if (Peek() == '#') {
        ++pos_;
        unsigned long code = 0;
        std::size_t start = pos_;
        int base = 10;
        // start moves past the $ so that only digits are converted; #$41 and #65 both give A.
        if (Peek() == '$') { base = 16; start = ++pos_; }
        while (base == 16 ? HexValue(Peek()) >= 0 : IsDigit(Peek())) ++pos_;
        auto digits = text_.substr(start, pos_ - start);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
        if (digits.empty() || ec != std::errc() || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
          Fail(t.line, "Invalid character code");
        rtl::AppendUtf8(t.text, static_cast<char32_t>(code));
      } else {
        break;
      }
    }
    return t;
  }

  // Decodes pairs of hex digits into bytes; white space may fall anywhere, even inside a pair.
  // high holds the first digit of an open pair, or -1: 4F sets it to 4, then appends 4 * 16 + 15 =
  // 79. An odd number of digits leaves high set and fails after the loop.
  Token LexBinary(Token& t) {
    ++pos_;
    t.kind = Tok::Binary;
    int high = -1;
    for (;;) {
      if (AtEnd()) Fail(t.line, "Unterminated binary data");
      char c = Peek();
      ++pos_;
      if (c == '}') break;
      if (c == '\n') { ++line_; continue; }
      if (c == ' ' || c == '\t' || c == '\r') continue;
      int v = HexValue(c);
      if (v < 0) Fail(line_, "Invalid binary data");
      if (high < 0) {
        high = v;
      } else {
        t.text += static_cast<char>(high * 16 + v);
        high = -1;
      }
    }
    if (high >= 0) Fail(line_, "Invalid binary data");
    return t;
  }

  std::string ExpectIdent(const char* what) {
    if (cur_.kind != Tok::Ident) Fail(cur_.line, std::string(what) + " expected");
    std::string s = cur_.text;
    Advance();
    return s;
  }

  void ExpectSymbol(char c) {
    if (!IsSymbol(cur_, c)) Fail(cur_.line, std::string("'") + c + "' expected");
    Advance();
  }

  std::string ExpectPlainName(const char* what) {
    // Taken before ExpectIdent moves on, so the error points at the dotted name and not at the
    // token after it.
    int line = cur_.line;
    std::string s = ExpectIdent(what);
    if (s.find('.') != std::string::npos) Fail(line, std::string("Invalid ") + what);
    return s;
  }

  // With '=' next, "object" or "inherited" is the name of a property; this test is what the
  // look-ahead is for.
  bool AtChildObject() const {
    return (IsKeyword(cur_, "object") || IsKeyword(cur_, "inherited")) && !IsSymbol(next_, '=');
  }

  ObjectNode ParseObject() {
    ObjectNode node;
    node.line = cur_.line;
    Nested nested(*this, node.line);
    if (IsKeyword(cur_, "inherited")) node.inherited = true;
    else if (!IsKeyword(cur_, "object")) Fail(cur_.line, "'object' expected");
    Advance();
    std::string first = ExpectPlainName("component name");
    if (IsSymbol(cur_, ':')) {
      Advance();
      node.name = std::move(first);
      node.className = ExpectPlainName("class name");
    } else {
      node.className = std::move(first);
    }
    if (node.inherited && node.name.empty()) Fail(node.line, "Inherited component needs a name");
    while (!IsKeyword(cur_, "end")) {
      if (cur_.kind == Tok::End) Fail(cur_.line, "'end' expected");
      if (AtChildObject()) {
        node.children.push_back(ParseObject());
      } else {
        if (!node.children.empty())
          Fail(cur_.line, "Property after the child objects of " + Describe(node));
        node.properties.push_back(ParseProperty());
      }
    }
    Advance();
    return node;
  }

  static std::string Describe(const ObjectNode& n) {
    return n.name.empty() ? n.className : n.name;
  }

  PropertyNode ParseProperty() {
    PropertyNode p;
    p.line = cur_.line;
    p.name = ExpectIdent("Property name");
    ExpectSymbol('=');
    p.value = ParseValue();
    return p;
  }

  rtl::TPropValue ParseValue() {
    using K = rtl::TPropValue::Kind;
    rtl::TPropValue v;
    if (IsSymbol(cur_, '-') || IsSymbol(cur_, '+')) {
      bool negative = cur_.symbol == '-';
      Advance();
      // At most one sign is allowed, so "--5" fails here. The recursive call then reads a plain
      // number, and both i and f are negated because an Int value fills both: -5 gives i = -5 and
      // f = -5.
      if (cur_.kind != Tok::Int && cur_.kind != Tok::Float) Fail(cur_.line, "Number expected");
      v = ParseValue();
      if (negative) { v.i = -v.i; v.f = -v.f; }
      return v;
    }
    switch (cur_.kind) {
      case Tok::Int:
        v.kind = K::Int;
        v.i = cur_.i;
        v.f = static_cast<long double>(cur_.i);
        Advance();
        return v;
      case Tok::Float:
        v.kind = K::Float;
        v.f = cur_.f;
        Advance();
        return v;
      case Tok::String:
        v.kind = K::String;
        v.s = cur_.text;
        Advance();
        // 'long text ' +
        //   'continued'
        while (IsSymbol(cur_, '+')) {
          Advance();
          if (cur_.kind != Tok::String) Fail(cur_.line, "String expected");
          v.s += cur_.text;
          Advance();
        }
        return v;
      case Tok::Ident:
        if (SameKeyword(cur_.text, "end")) break;  // "Left =" with nothing after it
        if (SameKeyword(cur_.text, "True") || SameKeyword(cur_.text, "False")) {
          v.kind = K::Bool;
          v.b = SameKeyword(cur_.text, "True");
          v.i = v.b ? 1 : 0;
        } else {
          // A reference such as FrmNmPvinc.DCOMCnction is kept whole and unresolved.
          v.kind = K::Ident;
          v.s = cur_.text;
        }
        Advance();
        return v;
      case Tok::Binary:
        v.kind = K::Binary;
        v.s = cur_.text;
        Advance();
        return v;
      case Tok::Symbol:
        if (cur_.symbol == '[') return ParseSet();
        if (cur_.symbol == '(') return ParseList();
        if (cur_.symbol == '<') return ParseCollection();
        break;
      case Tok::End:
        break;
    }
    Fail(cur_.line, "Property value expected");
  }

  // "[]" gives an empty set. After a comma a member must follow, so "[a,]" fails in
  // ExpectPlainName.
  rtl::TPropValue ParseSet() {
    rtl::TPropValue v;
    v.kind = rtl::TPropValue::Kind::Set;
    Advance();
    if (IsSymbol(cur_, ']')) { Advance(); return v; }
    for (;;) {
      v.set.push_back(ExpectPlainName("Set member"));
      if (IsSymbol(cur_, ']')) { Advance(); return v; }
      if (!IsSymbol(cur_, ',')) Fail(cur_.line, "',' or ']' expected");
      Advance();
    }
  }

  rtl::TPropValue ParseList() {
    rtl::TPropValue v;
    v.kind = rtl::TPropValue::Kind::List;
    int line = cur_.line;
    Nested nested(*this, line);
    Advance();
    while (!IsSymbol(cur_, ')')) {
      if (cur_.kind == Tok::End) Fail(line, "')' expected");
      v.list.push_back(ParseValue());
    }
    Advance();
    return v;
  }

  rtl::TPropValue ParseCollection() {
    rtl::TPropValue v;
    v.kind = rtl::TPropValue::Kind::Collection;
    Nested nested(*this, cur_.line);
    Advance();
    while (!IsSymbol(cur_, '>')) {
      if (!IsKeyword(cur_, "item")) Fail(cur_.line, "'item' or '>' expected");
      Advance();
      rtl::TPropValue::Item item;
      while (!IsKeyword(cur_, "end")) {
        if (cur_.kind == Tok::End) Fail(cur_.line, "'end' expected");
        PropertyNode p = ParseProperty();
        item.emplace_back(std::move(p.name), std::move(p.value));
      }
      Advance();
      v.items.push_back(std::move(item));
    }
    Advance();
    return v;
  }
};

}  // namespace

// Errors raise from the constructor or from ParseRoot, so the caller gets a complete tree or an
// exception.
ObjectNode ParseResource(const std::string& resourceName, std::string_view text) {
  Parser parser(resourceName, text);
  return parser.ParseRoot();
}

}  // namespace forms
