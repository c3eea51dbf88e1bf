/*
 * Finds the column that stands next to each named parameter, without parsing the SQL. Tokenize
 * reduces the text to a flat list in which a qualified name is one token and literals are
 * placeholders, so ParamColumns only has to look two tokens back or ahead.
 */
#include "server/SqlText.h"

#include <cctype>
#include <vector>

#include "rtl/SysUtils.h"

namespace srv {
namespace {

enum class Tok { Ident, Param, Compare, Other };

// Keywords other than IS and LIKE also come out as identifiers.
struct Token {
  Tok kind;
  std::string text;  // identifier (last part of a qualified name), parameter name, operator
};

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  const size_t n = s.size();
  // Starts on the opening quote and stops just past the closing one. A doubled closing character
  // is part of the content: 'it''s' is skipped as one literal.
  auto skipQuoted = [&](char close) {
    ++i;
    while (i < n) {
      if (s[i] == close) {
        if (i + 1 < n && s[i + 1] == close) {
          i += 2;
          continue;
        }
        ++i;
        return;
      }
      ++i;
    }
  };
  // "t.col": the qualifier is dropped, the column stays.
  auto pushIdent = [&](std::string name) {
    // For "t.col" the list ends in "t" and "." when "col" arrives; the dot is removed and "t" is
    // overwritten, leaving only "col". Longer names shrink the same way, so "a.b.c" ends as "c".
    if (out.size() >= 2 && out.back().kind == Tok::Other && out.back().text == "." &&
        out[out.size() - 2].kind == Tok::Ident) {
      out.pop_back();
      out.back().text = std::move(name);
    } else {
      out.push_back({Tok::Ident, std::move(name)});
    }
  };
  while (i < n) {
    char c = s[i];
    // The cast keeps bytes above 127 from turning negative where char is signed and being taken
    // for blanks.
    if (static_cast<unsigned char>(c) <= ' ') {
      ++i;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) ++i;
      i = std::min(n, i + 2);
    } else if (c == '\'') {
      skipQuoted('\'');
      // The placeholder keeps the literal's position, so the tokens on either side of it do not
      // become neighbours.
      out.push_back({Tok::Other, "'"});
    } else if (c == '"' || c == '`' || c == '[') {
      size_t start = i + 1;
      skipQuoted(c == '[' ? ']' : c);
      std::string name(s.substr(start, i > start ? i - start - 1 : 0));
      pushIdent(std::move(name));
    } else if (c == ':' && i + 1 < n && IdentStart(s[i + 1]) && !(i > 0 && s[i - 1] == ':')) {
      size_t start = ++i;
      while (i < n && IdentPart(s[i])) ++i;
      out.push_back({Tok::Param, rtl::LowerCase(s.substr(start, i - start))});
    } else if (IdentStart(c)) {
      size_t start = i;
      while (i < n && IdentPart(s[i])) ++i;
      std::string word(s.substr(start, i - start));
      std::string upper = rtl::UpperCase(word);
      if (upper == "IS" || upper == "LIKE")
        out.push_back({Tok::Compare, upper});
      else
        pushIdent(std::move(word));
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      out.push_back({Tok::Other, "0"});
    } else if (c == '=' || c == '<' || c == '>' || c == '!') {
      size_t start = i++;
      // Two-character operators such as "<>" and ">=" become one token, which keeps the column
      // exactly two tokens away from the parameter.
      if (i < n && (s[i] == '=' || s[i] == '>')) ++i;
      std::string op(s.substr(start, i - start));
      out.push_back({op == "!" ? Tok::Other : Tok::Compare, op});
    } else {
      out.push_back({Tok::Other, std::string(1, c)});
      ++i;
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> ParamColumns(std::string_view sql) {
  std::map<std::string, std::string> result;
  auto tokens = Tokenize(sql);
  for (size_t k = 0; k < tokens.size(); ++k) {
    // The first column found for a name stays: "a = :p AND b = :p" maps p to a. An occurrence with
    // no column beside it records nothing, so a later one can still supply it.
    if (tokens[k].kind != Tok::Param || result.count(tokens[k].text)) continue;
    // The left side is tried first: "fec >= :d" gives fec, and ":d <= fec" reaches the same column
    // through the second test.
    if (k >= 2 && tokens[k - 1].kind == Tok::Compare && tokens[k - 2].kind == Tok::Ident)
      result[tokens[k].text] = tokens[k - 2].text;
    else if (k + 2 < tokens.size() && tokens[k + 1].kind == Tok::Compare && tokens[k + 2].kind == Tok::Ident)
      result[tokens[k].text] = tokens[k + 2].text;
  }
  return result;
}

}  // namespace srv
