#pragma once
#include <istream>
#include <string>
#include <vector>

namespace host {

// One command of a script: its verb and its words, with the raw text after the verb (the
// query of sql, which is taken as written).
struct TScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string rest;
};

// Reads a whole script. One command a line; blank lines and lines whose first non-blank
// character is # are skipped, and a # standing alone as a word starts a comment to the end of the
// line (so #2 stays a word). Words are separated by blanks; "a text" with blanks is one word, with
// \" and \\ for a quote and a backslash inside. Unknown verbs and wrong counts of words are
// refused here, before anything runs. Raises EScriptError.
std::vector<TScriptCommand> ParseScript(std::istream& in);

// The words of one line (no verb check); raises EScriptError for an unclosed quote.
std::vector<std::string> SplitWords(const std::string& text, int line);

}  // namespace host
