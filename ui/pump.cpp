#include "ui/pump.h"

namespace ui {

void DoEvents() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

YieldPump::YieldPump(ULONGLONG sliceMs) : slice_(sliceMs), last_(GetTickCount64()) {}

void YieldPump::Tick() {
  if (GetTickCount64() - last_ >= slice_) PumpNow();
}

void YieldPump::PumpNow() {
  DoEvents();
  last_ = GetTickCount64();
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    HWND active = GetActiveWindow();
    if (active && IsDialogMessageW(active, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace ui
