/*
 * Keeps a list control's texts, each paired with an object pointer, in one vector of items. Calls
 * that change texts end in Changed, which runs the owner's callback, or only marks the change as
 * pending while an update is open; the matching EndUpdate then runs it once. While the list is
 * sorted, AddObject searches for the place and the bulk setters sort again, both by
 * LocaleCompareText. SetText and SetCommaText leave the parsing to a TStringList and hand the
 * result to Assign.
 */
#include "ui/ControlStrings.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "ui/LocaleCompare.h"

namespace ui {

namespace {
[[noreturn]] void RaiseIndex(int i) {
  throw rtl::EListError("List index out of bounds (" + std::to_string(i) + ")");
}
}  // namespace

const std::string& TControlStrings::operator[](int i) const {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  return items_[std::size_t(i)].text;
}

// On a sorted list the new text can move its entry, and the object moves with it, so i may name
// another entry afterwards: Put(0, "d") on a, b, c gives b, c, d.
void TControlStrings::Put(int i, const std::string& text) {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_[std::size_t(i)].text = text;
  if (sorted_) SortItems();
  Changed();
}

void* TControlStrings::Objects(int i) const {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  return items_[std::size_t(i)].object;
}

void TControlStrings::PutObject(int i, void* object) {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_[std::size_t(i)].object = object;
}

int TControlStrings::Add(const std::string& text) { return AddObject(text, nullptr); }

int TControlStrings::AddObject(const std::string& text, void* object) {
  int at = Count();
  if (sorted_) {
    // After the equal ones, so that entries added in order keep it.
    auto it = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& t, const Item& item) {
                                 return LocaleCompareText(t, item.text) < 0;
                               });
    // Adding "pear" to apple, Pear, plum gives 2: the search stops at the first entry that sorts
    // after the text.
    at = int(it - items_.begin());
  }
  items_.insert(items_.begin() + at, Item{text, object});
  Changed();
  return at;
}

void TControlStrings::Insert(int i, const std::string& text) {
  if (sorted_) throw rtl::EListError("Operation not allowed on sorted list");
  // An index equal to Count() is allowed and appends.
  if (i < 0 || i > Count()) RaiseIndex(i);
  items_.insert(items_.begin() + i, Item{text, nullptr});
  Changed();
}

void TControlStrings::Delete(int i) {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_.erase(items_.begin() + i);
  Changed();
}

void TControlStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

int TControlStrings::IndexOf(const std::string& text) const {
  for (int k = 0; k < Count(); ++k)
    if (rtl::SameText(items_[std::size_t(k)].text, text)) return k;
  return -1;
}

int TControlStrings::IndexOfObject(const void* object) const {
  for (int k = 0; k < Count(); ++k)
    if (items_[std::size_t(k)].object == object) return k;
  return -1;
}

std::string TControlStrings::Text() const {
  std::string out;
  // The last entry gets a line break too, and an empty list gives an empty string.
  for (const auto& item : items_) out += item.text + "\r\n";
  return out;
}

void TControlStrings::SetText(const std::string& text) {
  rtl::TStringList parsed;
  parsed.SetText(text);
  Assign(parsed);
}

std::string TControlStrings::CommaText() const {
  rtl::TStringList list;
  for (const auto& item : items_) list.Add(item.text);
  return list.CommaText();
}

void TControlStrings::SetCommaText(const std::string& text) {
  rtl::TStringList parsed;
  parsed.SetCommaText(text);
  Assign(parsed);
}

void TControlStrings::Assign(const std::vector<std::string>& texts) {
  items_.clear();
  for (const auto& t : texts) items_.push_back(Item{t, nullptr});
  if (sorted_) SortItems();
  Changed();
}

void TControlStrings::Assign(const rtl::TStringList& list) {
  items_.clear();
  for (int k = 0; k < list.Count(); ++k) items_.push_back(Item{list[k], list.Objects(k)});
  if (sorted_) SortItems();
  Changed();
}

std::vector<std::string> TControlStrings::ToVector() const {
  std::vector<std::string> out;
  for (const auto& item : items_) out.push_back(item.text);
  return out;
}

// Turning sorting off keeps the present order and announces nothing, as no entry moves.
void TControlStrings::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_) {
    SortItems();
    Changed();
  }
}

void TControlStrings::SortItems() {
  // Stable, so entries that compare equal keep their relative order, as they do in AddObject.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return LocaleCompareText(a.text, b.text) < 0;
  });
}

void TControlStrings::EndUpdate() {
  // Updates can be nested and only the outermost end announces; an end without a begin does
  // nothing.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    // Cleared before the callback runs, so that changes made inside it count as new ones.
    pending_ = false;
    if (changed_) changed_();
  }
}

void TControlStrings::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (changed_) changed_();
}

}  // namespace ui
