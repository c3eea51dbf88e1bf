// Query-by-example criteria: any typed text gives a condition over parameters or a conversion
// error; the typed text itself never reaches the SQL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "ctl/QbeCriteria.h"
#include "rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using db::TFieldType;
  const fuzz::TInput in = fuzz::Split(data, size);
  const TFieldType kinds[] = {TFieldType::String, TFieldType::Integer, TFieldType::SmallInt,
                              TFieldType::Float,  TFieldType::DateTime, TFieldType::FixedChar};
  ctl::TQbeOptions options;
  options.upperCase = (in.choice & 0x10) != 0;
  options.partial = (in.choice & 0x20) != 0;
  options.dateFormat = (in.choice & 0x40) ? "mm/dd/yyyy" : "dd/mm/yyyy";
  int counter = 0;
  try {
    const ctl::TQbeCondition c =
        ctl::ParseCriterion("nom_empl", "Nombre", kinds[in.choice % std::size(kinds)], in.text, options, counter);
    for (unsigned char ch : c.sql)
      if (ch == '\'' || ch == ';') std::abort();  // only code-built text: names, operators, parameters
    ctl::InsertCondition("SELECT * FROM nm_contr ORDER BY cod_empl", c.sql);
  } catch (const rtl::Exception&) {
  }
  ctl::InsertCondition(in.text, "AND 1 = 1");
  rtl::TDateTime date;
  ctl::TryParseDate(in.text, options.dateFormat, date);
  return 0;
}
