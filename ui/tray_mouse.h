#pragma once
// A notification icon's callback carries the mouse message in lParam; both programs' tray windows
// decode it the same way.
#include <windows.h>

namespace ui {

// 513..518 (left down, up, double click; right down, up, double click) give 1..6; anything else 0.
inline int TrayMouseMsg(LPARAM lParam) {
  const auto value = static_cast<unsigned long long>(lParam);
  if (value >= WM_LBUTTONDOWN && value <= WM_RBUTTONDBLCLK) return static_cast<int>(value - WM_MOUSEMOVE);
  return 0;
}

}  // namespace ui
