#pragma once
#include <string>
#include <string_view>

#include "db/RowStore.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"
#include "server/ColumnTypes.h"
#include "server/SqlBackend.h"

namespace srv {

// How values cross between the client's variants and the engine's storage classes. Dates travel
// as one canonical ISO text so that comparisons and max() order them; fixed-width text travels
// without its trailing blanks.

// The stored text of a date-time.
std::string DateTimeText(rtl::TDateTime d);
// True when the text has the stored date shape ("yyyy-mm-dd[ hh:nn:ss[.zzz]]") and is a date.
bool TryDateTimeFromText(std::string_view text, rtl::TDateTime& out);

// A stored value as the client reads it in a column of the given type. A value that does not
// fit the type (text in a number column written by hand) is handed over as it is stored.
rtl::Variant ToVariant(SqlValue v, const ColumnType& type);
rtl::Variant ToVariant(const SqlValueView& v, const ColumnType& type);
// The same on its way into a stored row, chosen once per result column: a text is copied from
// where the engine holds it.
ColumnReader ReaderFor(const ColumnType& type);

// An untyped value: bound by the variant's own type (dates as their stored text).
SqlValue FromVariant(const rtl::Variant& v);

enum class Limits { Check, Ignore };

// A value written into, or compared with, a column of the given type: converted to the column's
// type, fixed-width text right-trimmed. With Limits::Check a number outside the type's range or a
// text longer than the column raises EDatabaseError naming `target` ("la columna nro_cont").
SqlValue ToColumnValue(const rtl::Variant& v, const ColumnType& type, Limits limits, std::string_view target);

// Number of characters of a UTF-8 text.
size_t Utf8Length(std::string_view s);

// Guesses the type of a result column that has no declared type from the values it holds.
class TypeGuess {
 public:
  void See(const SqlValue& v);
  ColumnType Result() const;

 private:
  bool any_ = false;
  bool allInteger_ = true;
  bool allNumber_ = true;
  bool allDate_ = true;
  bool anyBlob_ = false;
  size_t longest_ = 0;
};

}  // namespace srv
