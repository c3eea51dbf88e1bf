#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "db/FieldType.h"
#include "db/RowStore.h"
#include "rtl/Variant.h"

// Internal to the dataset layer.
namespace db::detail {

// The rows of a dataset by their exact key on some data fields, for Locate and Lookup without
// options: built on first use, dropped by the dataset whenever its rows change.
class TLocateIndex {
 public:
  // rows: the values (by data slot) of each position of the dataset's view, in order.
  TLocateIndex(std::vector<int> slots, std::vector<TFieldType> types, const std::vector<const TRow*>& rows);

  const std::vector<int>& Slots() const { return slots_; }
  // False when a stored value raised while keyed: the search row by row then raises as it must.
  bool Usable() const { return usable_; }
  // Position of the first row matching every wanted value; -1 when none.
  int Find(const std::vector<rtl::Variant>& wanted) const;

 private:
  std::vector<int> slots_;
  std::vector<TFieldType> types_;
  bool usable_ = true;
  std::unordered_map<std::string, int> first_;
};

}  // namespace db::detail
