/*
 * Keeps texts with attached pointers in one vector of items whose positions are the public
 * indexes. While the list is sorted, Add and IndexOf go through the binary search in Find, which
 * relies on the order given by Compare, and Put and Insert are refused because there the caller
 * would choose the place. CommaText and DelimitedText share one joiner and one splitter; their
 * setters clear the list and then add entry by entry, so loaded text meets the same sorting and
 * duplicate rules as a direct Add.
 */
#include "rtl/StringList.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace rtl {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

[[noreturn]] void RaiseIndex(int i) { throw EListError("List index out of bounds (" + std::to_string(i) + ")"); }
[[noreturn]] void RaiseSorted() { throw EListError("Operation not allowed on sorted list"); }

// Entries joined by delimiter; an entry is quoted when it is empty or holds the quote, the
// delimiter or (unless strict) a blank or control character.
std::string JoinDelimited(const std::vector<std::string>& items, char delimiter, char quote, bool strict) {
  std::string out;
  for (size_t k = 0; k < items.size(); ++k) {
    const std::string& s = items[k];
    // An empty entry needs quotes so that a list holding one empty text, written as two quotes,
    // differs from an empty list, written as nothing.
    const bool needsQuotes = s.empty() || std::any_of(s.begin(), s.end(), [&](char c) {
                               return c == quote || c == delimiter || c == '\0' || (!strict && IsBlank(c));
                             });
    if (k) out += delimiter;
    if (needsQuotes) {
      out += quote;
      for (char c : s) {
        if (c == quote) out += quote;
        out += c;
      }
      out += quote;
    } else {
      out += s;
    }
  }
  return out;
}

// Reads entries split at delimiter (and, unless strict, at runs of blanks and control characters).
// A quoted entry runs to its closing quote, doubled quotes inside standing for one; what follows the
// closing quote up to the next separator is appended to it.
std::vector<std::string> SplitDelimited(const std::string& text, char delimiter, char quote, bool strict) {
  std::vector<std::string> out;
  const size_t n = text.size();
  size_t p = 0;
  auto skipBlanks = [&] {
    if (!strict)
      while (p < n && IsBlank(text[p])) ++p;
  };
  auto isSeparator = [&](char c) { return c == delimiter || (!strict && IsBlank(c)); };
  skipBlanks();
  // Each pass reads one entry and steps over at most one delimiter. Outside strict mode the text a
  // b,,c gives a, b, an empty entry and c: blanks collapse, but two delimiters enclose an entry.
  while (p < n) {
    std::string s;
    if (text[p] == quote) {
      ++p;
      // A quote that is never closed takes the rest of the text as its entry.
      while (p < n) {
        if (text[p] == quote) {
          if (p + 1 < n && text[p + 1] == quote) {
            s += quote;
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        s += text[p++];
      }
      while (p < n && !isSeparator(text[p])) s += text[p++];
    } else {
      while (p < n && !isSeparator(text[p])) s += text[p++];
    }
    out.push_back(std::move(s));
    skipBlanks();
    if (p < n && text[p] == delimiter) {
      if (p + 1 == n) out.emplace_back();  // a trailing delimiter ends with an empty entry
      ++p;
      skipBlanks();
    }
  }
  return out;
}

}  // namespace

const std::string& TStringList::operator[](int i) const {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  return items_[static_cast<size_t>(i)].text;
}

void TStringList::Put(int i, std::string s) {
  if (sorted_) RaiseSorted();
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_[static_cast<size_t>(i)].text = std::move(s);
}

void* TStringList::Objects(int i) const {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  return items_[static_cast<size_t>(i)].object;
}

void TStringList::PutObject(int i, void* obj) {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_[static_cast<size_t>(i)].object = obj;
}

int TStringList::Add(std::string s) { return AddObject(std::move(s), nullptr); }

// An unsorted list appends and does not look at the duplicates mode. A sorted one inserts where
// Find points, so an accepted duplicate lands before its equals; in Ignore mode the existing index
// comes back and obj is dropped.
int TStringList::AddObject(std::string s, void* obj) {
  int index = Count();
  if (sorted_) {
    if (Find(s, index)) {
      if (duplicates_ == Duplicates::Ignore) return index;
      if (duplicates_ == Duplicates::Error) throw EListError("String list does not allow duplicates");
    }
  }
  items_.insert(items_.begin() + index, Item{std::move(s), obj});
  return index;
}

void TStringList::Insert(int i, std::string s) {
  if (sorted_) RaiseSorted();
  // Count() itself is a valid place here and appends.
  if (i < 0 || i > Count()) RaiseIndex(i);
  items_.insert(items_.begin() + i, Item{std::move(s), nullptr});
}

void TStringList::Delete(int i) {
  if (i < 0 || i >= Count()) RaiseIndex(i);
  items_.erase(items_.begin() + i);
}

void TStringList::Clear() { items_.clear(); }

void TStringList::Exchange(int a, int b) {
  if (a < 0 || a >= Count()) RaiseIndex(a);
  if (b < 0 || b >= Count()) RaiseIndex(b);
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
}

int TStringList::Compare(const std::string& a, const std::string& b) const {
  if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return CompareText(a, b);
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(items_[static_cast<size_t>(i)].text, s) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const void* obj) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].object == obj) return i;
  return -1;
}

// Needs entries already in Compare order. In a list of a and c, searching for b narrows to lo 1
// and returns false with index 1, the place where b belongs.
bool TStringList::Find(const std::string& s, int& index) const {
  // Lower bound: the first entry not less than s, so a match is the first of its equals.
  int lo = 0, hi = Count();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (Compare(items_[static_cast<size_t>(mid)].text, s) < 0) lo = mid + 1;
    else hi = mid;
  }
  index = lo;
  return lo < Count() && Compare(items_[static_cast<size_t>(lo)].text, s) == 0;
}

// Stable, so texts that differ only in case keep their relative order when case is ignored.
void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
}

void TStringList::SetSorted(bool v) {
  // The entries must be in order before the flag counts, because Find would miss matches in an
  // unordered list. Turning the flag off leaves the order as it is.
  if (v && !sorted_) Sort();
  sorted_ = v;
}

std::string TStringList::Text() const {
  std::string out;
  for (const Item& it : items_) {
    out += it.text;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(const std::string& text) {
  Clear();
  size_t p = 0;
  const size_t n = text.size();
  while (p < n) {
    size_t e = p;
    while (e < n && text[e] != '\r' && text[e] != '\n') ++e;
    Add(text.substr(p, e - p));
    // CR LF counts as one break. A break at the very end adds no empty entry, while two breaks in
    // a row between texts do give one.
    if (e < n && text[e] == '\r') ++e;
    if (e < n && text[e] == '\n') ++e;
    p = e;
  }
}

std::string TStringList::CommaText() const {
  return JoinDelimited(ToVector(), ',', '"', false);
}

void TStringList::SetCommaText(const std::string& text) {
  Clear();
  for (std::string& s : SplitDelimited(text, ',', '"', false)) Add(std::move(s));
}

std::string TStringList::DelimitedText() const {
  return JoinDelimited(ToVector(), Delimiter, QuoteChar, StrictDelimiter);
}

void TStringList::SetDelimitedText(const std::string& text) {
  Clear();
  for (std::string& s : SplitDelimited(text, Delimiter, QuoteChar, StrictDelimiter)) Add(std::move(s));
}

std::string TStringList::Names(int i) const {
  const std::string& s = (*this)[i];
  const size_t eq = s.find('=');
  return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

// Scans in list order even when sorted, since the key is only the part before the equals sign.
// Entries without that sign never match.
int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<size_t>(i)].text;
    const size_t eq = s.find('=');
    if (eq != std::string::npos && Compare(s.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return {};
  const std::string& s = items_[static_cast<size_t>(i)].text;
  // Cuts at the first equals sign, so a=b=c yields b=c for the name a.
  return s.substr(s.find('=') + 1);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  // An empty value removes the entry; Values then returns empty text, as for a missing name.
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) {
    Add(name + "=" + value);
  } else if (sorted_) {
    // The entry's place may change with its text.
    Delete(i);
    Add(name + "=" + value);
  } else {
    items_[static_cast<size_t>(i)].text = name + "=" + value;
  }
}

const std::vector<std::string> TStringList::ToVector() const {
  std::vector<std::string> out;
  out.reserve(items_.size());
  for (const Item& it : items_) out.push_back(it.text);
  return out;
}

void TStringList::Assign(const TStringList& other) {
  // Copies the flags and delimiter settings along with the items; the pointers are copied, not
  // what they point to.
  if (this != &other) *this = other;
}

}  // namespace rtl

