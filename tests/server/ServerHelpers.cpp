/*
 * Shared helpers that let the server tests state parameters, SQL texts and expected columns
 * briefly. They depend only on their arguments and keep no state, so tests may call them in any
 * order.
 */
#include "ServerHelpers.h"

namespace srvtest {

db::ParamValue P(std::string name, rtl::Variant value, db::TFieldType type) {
  return db::ParamValue{std::move(name), type, std::move(value)};
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

std::string ColumnsText(const db::ResultSet& rs) {
  std::string out;
  for (const auto& c : rs.columns) {
    std::string t;
    switch (c.type) {
      case db::TFieldType::SmallInt: t = "s"; break;
      case db::TFieldType::Integer: t = "i"; break;
      case db::TFieldType::Float: t = "f"; break;
      case db::TFieldType::DateTime: t = "d"; break;
      case db::TFieldType::String: t = "S" + std::to_string(c.size); break;
      case db::TFieldType::FixedChar: t = "C" + std::to_string(c.size); break;
      case db::TFieldType::Blob: t = "b"; break;
      case db::TFieldType::Boolean: t = "B"; break;
      case db::TFieldType::Unknown: t = "?"; break;
    }
    // The blank goes in only when something is already there, so the line has none at either end:
    // a SmallInt a and a String b of size 12 give "a:s b:S12".
    out += (out.empty() ? "" : " ") + c.name + ":" + t;
  }
  return out;
}

}  // namespace srvtest
