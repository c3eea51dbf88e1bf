#pragma once
#include <cstdint>

namespace ui {

class TWinControl;

// A window handle: a unique non-zero number for the life of its window.
using HWND = std::intptr_t;

// The process's window handles: which control a handle belongs to.
namespace handles {

HWND Allocate(TWinControl* owner);
void Release(HWND handle);
// nullptr when the handle names no live window.
TWinControl* Find(HWND handle);
int Count();

}  // namespace handles

}  // namespace ui
