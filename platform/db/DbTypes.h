#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace rtl {
class TObject;
}

namespace db {

class TDataSet;
class TField;

// dsCalcFields is only ever seen from inside OnCalcFields: calculated fields are writable, data
// fields are not.
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum TFieldKind { fkData, fkCalculated, fkLookup };
enum TProviderFlag { pfInUpdate, pfInWhere, pfInKey };
enum TLocateOption { loCaseInsensitive, loPartialKey };
// How a field's text sits in the controls that show it.
enum TFieldAlignment { faLeftJustify, faRightJustify, faCenter };

// A set of one of the small enumerations above, written as {pfInUpdate, pfInWhere}.
template <class E>
class TSmallSet {
 public:
  constexpr TSmallSet() = default;
  constexpr TSmallSet(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr void Include(E e) { bits_ |= Bit(e); }
  constexpr void Exclude(E e) { bits_ &= ~Bit(e); }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(TSmallSet a, TSmallSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr std::uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
  std::uint32_t bits_ = 0;
};

using TProviderFlags = TSmallSet<TProviderFlag>;
using TLocateOptions = TSmallSet<TLocateOption>;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TFieldNotifyEvent = std::function<void(TField* sender)>;
// Field is null for a row notification (another row, open, edit, insert, post, cancel).
using TDataChangeEvent = std::function<void(rtl::TObject* sender, TField* field)>;

// Lower-case state name for traces and messages: "inactive", "browse", "edit", "insert", "calcfields".
const char* StateName(TDataSetState state);

namespace detail {
// What a dataset tells its data sources.
enum class TDataEvent { StateChange, RowChange, FieldChange, UpdateRecord, LayoutChange };
}  // namespace detail

}  // namespace db
