// Reading scripts and writing the transcript.
#include <gtest/gtest.h>

#include <sstream>

#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "host/Transcript.h"

namespace host {
namespace {

// Lets an EScriptError through to the caller, which the test of refused lines relies on.
std::vector<TScriptCommand> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

TEST(ScriptParser, WordsQuotesAndComments) {
  struct Row {
    std::string line;
    std::string verb;
    std::vector<std::string> args;
  };
  // Quotes keep spaces together and allow an empty word, and inside them a backslash escapes a
  // quote or another backslash. A # standing alone starts a comment but one joined to text does
  // not: "choose Combo #2 # the third item" gives Combo and #2.
  const Row rows[] = {
      {"click Btn", "click", {"Btn"}},
      {"  type   Edit1   hola  ", "type", {"Edit1", "hola"}},
      {"type Edit1 \"dos palabras\"", "type", {"Edit1", "dos palabras"}},
      {"type Edit1 \"\"", "type", {"Edit1", ""}},
      {"type Edit1 \"di \\\"hola\\\" \\\\ ya\"", "type", {"Edit1", "di \"hola\" \\ ya"}},
      {"choose Combo #2", "choose", {"Combo", "#2"}},
      {"choose Combo #2 # the third item", "choose", {"Combo", "#2"}},
      {"cell DBGFrm 1 cod_empl \"10 20\"", "cell", {"DBGFrm", "1", "cod_empl", "10 20"}},
      {"leave", "leave", {}},
      {"tick\tCheck on", "tick", {"Check", "on"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const auto commands = Parse(r.line + "\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].verb, r.verb);
    EXPECT_EQ(commands[0].args, r.args);
  }
}

TEST(ScriptParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
  // The heading, the blank line and the indented comment take numbers 1 to 3, so the commands are
  // 4 and 5. The \r of a CRLF ending must not stick to leave, or the verb would be unknown.
  const auto commands = Parse("# heading\n\n   # indented comment\nleave\r\nshow X\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 4);
  EXPECT_EQ(commands[1].line, 5);
}

TEST(ScriptParser, SqlTakesTheRestOfTheLineAsWritten) {
  const auto commands = Parse("sql  SELECT 'a  #b', \"x\" FROM t  \n");
  ASSERT_EQ(commands.size(), 1u);
  // Splitting into words would lose the double space, the quotes and everything from a # on; here
  // only the blanks around the query are trimmed.
  EXPECT_EQ(commands[0].rest, "SELECT 'a  #b', \"x\" FROM t");
}

TEST(ScriptParser, RefusesBadLinesWithTheirNumber) {
  const std::pair<std::string, int> rows[] = {
      {"leave\npulsar Btn\n", 2},         // unknown verb
      {"click\n", 1},                      // too few words
      {"leave now\n", 1},                  // too many
      {"cell G 1\n", 1},
      {"cell G 1 f t extra\n", 1},
      {"\n\ntype E \"unclosed\n", 3},
      {"sql\n", 1},
      {"CLICK Btn\n", 1},                  // verbs are lower case
  };
  for (const auto& [text, line] : rows) {
    SCOPED_TRACE(text);
    try {
      Parse(text);
      // Reached only if Parse does not throw; without it an accepted bad line would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const EScriptError& e) {
      EXPECT_EQ(e.Line(), line);
    }
  }
}

TEST(Transcript, LineFormats) {
  std::ostringstream out;
  TTranscript t(out);
  ui::TPrompt prompt;
  prompt.kind = ui::TPromptKind::Confirmation;
  // The quotes and the line break must come out escaped, so that a prompt stays on one transcript
  // line; accented letters are written as they are.
  prompt.text = "¿Borrar \"todo\"?\r\nSí";
  prompt.buttons = {ui::mrYes, ui::mrNo};
  t.Prompt(prompt, ui::mrNo);
  t.ErrorBox("Falta el código\\");
  // Show writes values as given, so the caller quotes the text while true and clWindow stay bare.
  t.Show("Edit1", {{"text", Quoted("a")}, {"enabled", "true"}, {"color", "clWindow"}});
  const std::string text = "Ñandú";
  t.Field("CdsGnEmpre", "NOM_EMPR", &text);
  // A null pointer gives a bare null, distinct from a field whose text is "null", which would be
  // quoted.
  t.Field("CdsGnEmpre", "BMP_REPO", nullptr);
  t.Row({"1", "null", "texto con | barra"});
  t.Row({"solo"});
  EXPECT_EQ(out.str(),
            "prompt Confirmation \"¿Borrar \\\"todo\\\"?\\r\\nSí\" [Yes,No] -> No\n"
            "error \"Falta el código\\\\\"\n"
            "Edit1: text=\"a\" enabled=true color=clWindow\n"
            "CdsGnEmpre.NOM_EMPR = \"Ñandú\"\n"
            "CdsGnEmpre.BMP_REPO = null\n"
            "1 | null | texto con | barra\n"
            "solo\n");
}

}  // namespace
}  // namespace host
