#pragma once
// The Shift and Button arguments the controls' mouse and key events carry: bit 1 Shift (left
// button), 2 Ctrl (right), 4 Alt (middle).
#include <windows.h>

namespace controls {

inline short ShiftState() {
  short s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= 1;
  if (GetKeyState(VK_CONTROL) < 0) s |= 2;
  if (GetKeyState(VK_MENU) < 0) s |= 4;
  return s;
}

inline short ButtonsOf(WPARAM keys) {
  short b = 0;
  if (keys & MK_LBUTTON) b |= 1;
  if (keys & MK_RBUTTON) b |= 2;
  if (keys & MK_MBUTTON) b |= 4;
  return b;
}

}  // namespace controls
