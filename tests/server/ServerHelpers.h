#pragma once
#include <initializer_list>
#include <string>

#include "FailureOf.h"
#include "TestDatabase.h"
#include "db/Connection.h"

namespace srvtest {

using zntest::FailureOf;
using zntest::TestDatabase;

// Parameter helpers.
db::ParamValue P(std::string name, rtl::Variant value, db::TFieldType type = db::TFieldType::Unknown);
// Lines joined as the client joins its SQL list: each followed by CR LF.
std::string Lines(std::initializer_list<const char*> lines);

// Columns as one line, "name:type" each, blank-separated: s smallint, i integer, f float,
// d date-time, Sn string n, Cn fixed-width n, b blob, B Boolean, ? unknown.
std::string ColumnsText(const db::ResultSet& rs);

}  // namespace srvtest
