#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rtl {

// Ordered list of texts, each with an optional owned-elsewhere object pointer, with the runtime's
// CommaText/DelimitedText rules.
class TStringList {
 public:
  enum class Duplicates { Accept, Ignore, Error };

  TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const;  // raises EListError "List index out of bounds (i)"
  const std::string& Strings(int i) const { return (*this)[i]; }
  void Put(int i, std::string s);
  void* Objects(int i) const;
  void PutObject(int i, void* obj);

  int Add(std::string s);                    // sorted lists insert in order
  int AddObject(std::string s, void* obj);
  void Insert(int i, std::string s);
  void Delete(int i);
  void Clear();
  void Exchange(int a, int b);
  int IndexOf(const std::string& s) const;   // case-insensitive (a-z) unless CaseSensitive
  int IndexOfObject(const void* obj) const;
  // Binary search on a sorted list; index of the match or where it would go.
  bool Find(const std::string& s, int& index) const;
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v) { caseSensitive_ = v; }
  Duplicates DuplicatesMode() const { return duplicates_; }
  void SetDuplicates(Duplicates d) { duplicates_ = d; }

  // Entries joined by CR LF (each followed by one); setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(const std::string& text);
  // Entries split at commas or at blanks/control characters; a double-quoted entry is taken
  // whole without its quotes, doubled quotes inside it standing for one.
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  char Delimiter = ',';
  char QuoteChar = '"';
  bool StrictDelimiter = false;  // when true, only Delimiter splits (blanks are kept)
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& text);

  // "name=value" entries.
  std::string Names(int i) const;
  std::string Values(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;

  const std::vector<std::string> ToVector() const;
  void Assign(const TStringList& other);

 private:
  struct Item { std::string text; void* object = nullptr; };
  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  Duplicates duplicates_ = Duplicates::Accept;
  int Compare(const std::string& a, const std::string& b) const;
};

}  // namespace rtl
