#include "ui/Handles.h"

#include <unordered_map>

namespace ui::handles {
namespace {

struct Table {
  HWND next = 0x10010;  // away from small integers a host might pass as its own handles
  std::unordered_map<HWND, TWinControl*> live;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

HWND Allocate(TWinControl* owner) {
  Table& t = TheTable();
  HWND h = t.next;
  t.next += 4;
  t.live[h] = owner;
  return h;
}

void Release(HWND handle) { TheTable().live.erase(handle); }

TWinControl* Find(HWND handle) {
  Table& t = TheTable();
  auto it = t.live.find(handle);
  return it == t.live.end() ? nullptr : it->second;
}

int Count() { return static_cast<int>(TheTable().live.size()); }

}  // namespace ui::handles
