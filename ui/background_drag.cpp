#include "ui/background_drag.h"

#include "ui/kit_state.h"

namespace ui {

bool LeftButtonDown() {
  // The asynchronous state is the physical button's; with swapped buttons the user's left is the
  // physical right.
  const int vk = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool DragByBackground(HWND window) {
  // One GUI thread per program: one move loop at a time.
  bool& moving = Kit().moving;
  if (moving || !window || !LeftButtonDown()) return false;
  POINT at{};
  GetCursorPos(&at);
  moving = true;
  ReleaseCapture();
  SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
  moving = false;
  return true;
}

}  // namespace ui
