#pragma once
#include <functional>
#include <string>
#include <vector>

#include "rtl/StringList.h"

namespace ui {

// The item list of a list control (combo box, list box, radio group): texts with an optional
// object each (not owned). A sorted list keeps the user's locale order, letter case ignored.
// The control hears of every change.
class TControlStrings {
 public:
  explicit TControlStrings(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError "List index out of bounds (i)".
  const std::string& operator[](int i) const;
  const std::string& Strings(int i) const { return (*this)[i]; }
  void Put(int i, const std::string& text);
  void* Objects(int i) const;
  void PutObject(int i, void* object);

  // Sorted lists insert in order; answers the position.
  int Add(const std::string& text);
  int AddObject(const std::string& text, void* object);
  void Insert(int i, const std::string& text);
  void Delete(int i);
  void Clear();
  // Letter case ignored (a-z); -1 when absent.
  int IndexOf(const std::string& text) const;
  int IndexOfObject(const void* object) const;

  // Entries joined by CR LF; setting splits at line breaks.
  std::string Text() const;
  void SetText(const std::string& text);
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  void Assign(const std::vector<std::string>& texts);
  void Assign(const rtl::TStringList& list);
  std::vector<std::string> ToVector() const;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // Changes between the two are announced once, at the end.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };
  std::vector<Item> items_;
  bool sorted_ = false;
  int updating_ = 0;
  bool pending_ = false;
  std::function<void()> changed_;
  void Changed();
  void SortItems();
};

}  // namespace ui
