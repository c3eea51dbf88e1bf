/*
 * Maps the combined key of a row's chosen slots to the first position that has it, so a search
 * becomes one hash lookup. The constructor keys the rows with StoredKey, Find keys the search
 * values with WantedKey, and both join the parts through AppendPart; equal values must therefore
 * give equal bytes on both sides.
 */
#include "db/LocateIndex.h"

#include <cstdint>
#include <optional>

#include "db/ValueRules.h"
#include "rtl/Exceptions.h"

namespace db::detail {
namespace {

// Each part with its length in front, so that no two lists of parts give the same text.
void AppendPart(std::string& key, const std::string& part) {
  const auto n = static_cast<uint32_t>(part.size());
  key.append(reinterpret_cast<const char*>(&n), sizeof n);
  key += part;
}

}  // namespace

TLocateIndex::TLocateIndex(std::vector<int> slots, std::vector<TFieldType> types,
                           const std::vector<const TRow*>& rows)
    : slots_(std::move(slots)), types_(std::move(types)) {
  first_.reserve(rows.size());
  try {
    for (size_t p = 0; p < rows.size(); ++p) {
      std::string key;
      bool keyed = true;
      for (size_t k = 0; k < slots_.size() && keyed; ++k) {
        std::optional<std::string> part = StoredKey(types_[k], rows[p]->Get(slots_[k]));
        if (part) AppendPart(key, *part);
        keyed = part.has_value();
      }
      // try_emplace leaves an existing entry alone, so of several rows with the same key the
      // lowest position stays.
      if (keyed) first_.try_emplace(std::move(key), static_cast<int>(p));
    }
  } catch (const rtl::Exception&) {
    usable_ = false;
    first_.clear();
  }
}

int TLocateIndex::Find(const std::vector<rtl::Variant>& wanted) const {
  std::string key;
  for (size_t k = 0; k < slots_.size(); ++k) {
    std::optional<std::string> part = WantedKey(types_[k], wanted[k]);
    if (!part) return -1;
    AppendPart(key, *part);
  }
  auto it = first_.find(key);
  return it == first_.end() ? -1 : it->second;
}

}  // namespace db::detail
