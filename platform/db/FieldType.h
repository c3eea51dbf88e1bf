/*
 * Lists the value types that fields, parameters and filter comparisons share.
 */
#pragma once

namespace db {

enum class TFieldType { Unknown, SmallInt, Integer, Float, DateTime, String, FixedChar, Boolean, Blob };

}  // namespace db
