/*
 * Turns script text into a list of commands whose verbs and word counts have been checked.
 * ParseScript cuts the verb off a line, looks it up in a table, and passes the remainder to
 * SplitWords unless the verb takes raw text. The first bad line throws with its number, so a
 * caller gets the whole list or nothing.
 */
#include "host/ScriptParser.h"

#include <algorithm>
#include <array>

#include "host/ScriptError.h"
#include "rtl/SysUtils.h"

namespace host {
namespace {

// The carriage return counts as a blank because getline leaves it at the end of a line in a CRLF
// script.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Both bounds are inclusive. The array size below must equal its rows, since a spare slot would
// hold a null name for the lookup to compare with.
struct TVerb {
  const char* name;
  int minArgs;
  int maxArgs;  // -1: the raw rest of the line
};

// The script language; resize stands for the person resizing the host's window, snap saves a
// picture of it; export and close act on the open report preview and the open modal form.
constexpr std::array<TVerb, 18> kVerbs{{
    {"company", 1, 1}, {"click", 1, 1}, {"dblclick", 1, 1}, {"type", 2, 2}, {"leave", 0, 0},
    {"focus", 1, 1},   {"choose", 2, 2}, {"tick", 2, 2},    {"cell", 3, 4}, {"nav", 2, 2},
    {"answer", 1, 1},  {"show", 1, 1},  {"field", 2, 2},   {"sql", 1, -1}, {"resize", 2, 2},
    {"snap", 1, 1},    {"export", 2, 2}, {"close", 0, 0},
}};

}  // namespace

std::vector<std::string> SplitWords(const std::string& text, int line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) break;
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before another character stays as written: "C:\dir" keeps it, while "a\"b"
        // gives a"b.
        if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
        word += c;
      }
      if (!closed) throw EScriptError(line, "falta la comilla de cierre");
    } else {
      while (i < text.size() && !IsBlank(text[i])) word += text[i++];
      // Only an unquoted # gets here, so "#" in quotes is an ordinary word.
      if (word == "#") break;
    }
    // An empty "" is stored too and counts as a word, which lets type clear a control.
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<TScriptCommand> ParseScript(std::istream& in) {
  std::vector<TScriptCommand> commands;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start >= text.size() || text[start] == '#') continue;
    std::size_t verbEnd = start;
    while (verbEnd < text.size() && !IsBlank(text[verbEnd])) ++verbEnd;

    TScriptCommand command;
    command.line = line;
    command.verb = text.substr(start, verbEnd - start);
    const auto* verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const TVerb& v) {
      return command.verb == v.name;
    });
    if (verb == kVerbs.end()) throw EScriptError(line, "orden desconocida: " + command.verb);
    command.rest = rtl::Trim(std::string_view(text).substr(verbEnd));
    // A raw verb leaves args empty, and a # or a quote in its text has no special meaning.
    if (verb->maxArgs < 0) {
      if (command.rest.empty()) throw EScriptError(line, command.verb + " necesita un texto");
    } else {
      command.args = SplitWords(text.substr(verbEnd), line);
      const int n = static_cast<int>(command.args.size());
      if (n < verb->minArgs || n > verb->maxArgs)
        throw EScriptError(line, command.verb + ": número de palabras incorrecto (" + std::to_string(n) + ")");
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace host
