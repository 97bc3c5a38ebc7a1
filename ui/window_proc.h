#pragma once
// The window procedure of a C++ object that owns its window: the object comes in through
// CreateWindowEx's creation parameter, receives every message in Handle, and is deleted with
// its window. No exception of a handler unwinds through the system's dispatcher.
// Only the scan window still runs on it; new windows derive from ui::Window (ui/window.h).
#include <windows.h>

namespace ui {

// T needs a member `HWND hwnd_` and `LRESULT Handle(UINT, WPARAM, LPARAM)`, reachable by this
// function (declare it a friend).
template <class T>
LRESULT CALLBACK SelfOwnedWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  T* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (msg == WM_NCCREATE) {
    self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    delete self;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  try {
    return self->Handle(msg, wp, lp);
  } catch (...) {
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

}  // namespace ui
