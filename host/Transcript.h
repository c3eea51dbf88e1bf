#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Interaction.h"

namespace host {

// The script mode's record of what the program showed, one line each, in the order it happened:
//   prompt KIND "TEXT" [BUTTONS] -> ANSWER
//   error "TEXT"
//   NAME: key=value ...                   (show)
//     - "NODE" image=N selectedimage=N    (show of a tree view: its nodes, * for the selected)
//     TITLE | TITLE ...                   (show of a grid: its titles, then the rows in sight,
//   > TEXT | TEXT ...                      the current one marked)
//   DATASET.FIELD = "TEXT" | null         (field)
//   value | value | ...                   (sql, one line per row: "TEXT", a number, null, <N bytes>)
//   preview "TITLE" pages=N               (a report preview opened)
// Quoted texts escape backslash, double quote, CR, LF, tab and NUL as \\ \" \r \n \t \0.
class TTranscript {
 public:
  explicit TTranscript(std::ostream& out) : out_(out) {}

  void Prompt(const ui::TPrompt& prompt, ui::TModalResult answer);
  void ErrorBox(const std::string& message);
  // pairs: key and its already formatted value.
  void Show(const std::string& name, const std::vector<std::pair<std::string, std::string>>& pairs);
  // Lines printed as they are, under a show (a tree's nodes, a grid's rows).
  void Lines(const std::vector<std::string>& lines);
  void Field(const std::string& dataset, const std::string& field, const std::string* text);
  void Row(const std::vector<std::string>& values);
  void Preview(const std::string& title, std::size_t pages);

 private:
  std::ostream& out_;
  void Line(const std::string& line);
};

// "text" with the transcript's escapes.
std::string Quoted(std::string_view text);
// "[Yes,No]": the buttons by name, in the order offered.
std::string ButtonList(const std::vector<ui::TModalResult>& buttons);

}  // namespace host
