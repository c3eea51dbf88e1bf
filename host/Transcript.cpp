/*
 * Formats what the program showed as text lines and writes them to a stream. The public methods
 * build complete lines and pass them to Line, the only place that touches the stream. Prompt
 * texts, error messages, field values and preview titles go through Quoted, so a line break inside
 * them cannot split a record.
 */
#include "host/Transcript.h"

namespace host {

// The backslash is escaped too, so a real line break (\n) differs from a typed backslash and n
// (\\n).
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string ButtonList(const std::vector<ui::TModalResult>& buttons) {
  std::string out = "[";
  for (std::size_t k = 0; k < buttons.size(); ++k) out += (k ? "," : "") + ui::ModalResultName(buttons[k]);
  return out + "]";
}

void TTranscript::Line(const std::string& line) {
  // Flushed line by line: a reader sees everything up to a failure, also when the program dies.
  out_ << line << std::endl;
}

void TTranscript::Prompt(const ui::TPrompt& prompt, ui::TModalResult answer) {
  Line("prompt " + ui::PromptKindName(prompt.kind) + " " + Quoted(prompt.text) + " " +
       ButtonList(prompt.buttons) + " -> " + ui::ModalResultName(answer));
}

void TTranscript::ErrorBox(const std::string& message) { Line("error " + Quoted(message)); }

// Values are written unquoted, so the caller must already have formatted them.
void TTranscript::Show(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string line = name + ":";
  for (const auto& [key, value] : pairs) line += " " + key + "=" + value;
  Line(line);
}

void TTranscript::Lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Line(line);
}

// text may be null, which stands for a NULL field.
void TTranscript::Field(const std::string& dataset, const std::string& field, const std::string* text) {
  Line(dataset + "." + field + " = " + (text ? Quoted(*text) : std::string("null")));
}

void TTranscript::Preview(const std::string& title, std::size_t pages) {
  Line("preview " + Quoted(title) + " pages=" + std::to_string(pages));
}

// A row without values still writes an empty line.
void TTranscript::Row(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t k = 0; k < values.size(); ++k) line += (k ? " | " : "") + values[k];
  Line(line);
}

}  // namespace host
