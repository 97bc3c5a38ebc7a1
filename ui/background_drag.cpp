#include "ui/background_drag.h"

namespace ui {

namespace {
bool g_moving = false;  // one GUI thread per program: one move loop at a time
}

bool LeftButtonDown() {
  // The asynchronous state is the physical button's; with swapped buttons the user's left is the
  // physical right.
  const int vk = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool DragByBackground(HWND window) {
  if (g_moving || !window || !LeftButtonDown()) return false;
  POINT at{};
  GetCursorPos(&at);
  g_moving = true;
  ReleaseCapture();
  SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
  g_moving = false;
  return true;
}

}  // namespace ui
