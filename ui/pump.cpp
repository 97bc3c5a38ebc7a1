/*
 * DoEvents drains the queue without waiting, YieldPump calls it only once its slice has elapsed,
 * and RunMessageLoop waits for each message. The program's loops send every message through
 * DispatchLoopMessage.
 */
#include "ui/pump.h"

#include "platform/services.h"
#include "ui/dialog_keys.h"

namespace ui {

void DoEvents(PumpKeys keys) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (keys == PumpKeys::AsLoop) {
      DispatchLoopMessage(msg);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

YieldPump::YieldPump(ULONGLONG sliceMs, PumpKeys keys)
    : slice_(sliceMs), keys_(keys), last_(platform::Services().TickCount()) {}

void YieldPump::Tick() {
  if (platform::Services().TickCount() - last_ >= slice_) PumpNow();
}

void YieldPump::PumpNow() {
  DoEvents(keys_);
  last_ = platform::Services().TickCount();
}

void DispatchLoopMessage(MSG& msg) {
  // Dialog keys are routed first; only what RouteDialogKey declines reaches the active window's
  // dialog manager, and then plain dispatch.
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
