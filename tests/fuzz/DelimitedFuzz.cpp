// Comma and delimited text of the string list: any text splits, and the list's own text reads
// back as the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "rtl/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in = fuzz::Split(data, size);
  rtl::TStringList list;
  if (in.choice & 1) {
    list.Delimiter = (in.choice & 2) ? ';' : '|';
    list.QuoteChar = (in.choice & 4) ? '\'' : '"';
    list.StrictDelimiter = (in.choice & 8) != 0;
    list.SetDelimitedText(in.text);
    rtl::TStringList again;
    again.Delimiter = list.Delimiter;
    again.QuoteChar = list.QuoteChar;
    again.StrictDelimiter = list.StrictDelimiter;
    again.SetDelimitedText(list.DelimitedText());
    if (again.ToVector() != list.ToVector()) std::abort();
  } else {
    list.SetCommaText(in.text);
    rtl::TStringList again;
    again.SetCommaText(list.CommaText());
    if (again.ToVector() != list.ToVector()) std::abort();
  }
  return 0;
}
