#pragma once
// A shown window's drawing, its children's included, held for a scope: what changes meanwhile is
// drawn once, all of it, when the scope ends.
#include <windows.h>

namespace ui {

class HeldRedraw {
 public:
  explicit HeldRedraw(HWND hwnd) : hwnd_(hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr) {
    if (hwnd_) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  }
  ~HeldRedraw() {
    if (!hwnd_ || !IsWindow(hwnd_)) return;
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  HeldRedraw(const HeldRedraw&) = delete;
  HeldRedraw& operator=(const HeldRedraw&) = delete;

  // The window was shown when held (held, it reports itself hidden).
  bool Shown() const { return hwnd_ != nullptr; }

 private:
  HWND hwnd_;
};

}  // namespace ui
