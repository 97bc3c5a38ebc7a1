#include "ui/pump.h"

#include "ui/dialog_keys.h"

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

void DispatchLoopMessage(MSG& msg) {
  if (RouteDialogKey(msg)) return;
  HWND active = GetActiveWindow();
  if (active && IsDialogMessageW(active, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchLoopMessage(msg);
  return static_cast<int>(msg.wParam);
}

}  // namespace ui
