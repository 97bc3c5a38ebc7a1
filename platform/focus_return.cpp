#include "platform/focus_return.h"

#include <algorithm>

namespace platform {

namespace {

struct Watch {
  HWND top = nullptr;
  bool handedOver = false;
};
thread_local Watch* g_watch = nullptr;

// Wine's answer to the manager's WM_TAKE_FOCUS: a left click asked of the window (on its menu);
// a real click of the user's hands the focus over as well.
LRESULT CALLBACK HearHandOver(int code, WPARAM wp, LPARAM lp) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && g_watch && call->hwnd == g_watch->top && call->message == WM_MOUSEACTIVATE &&
      HIWORD(call->lParam) == WM_LBUTTONDOWN)
    g_watch->handedOver = true;
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

bool AwaitFocusHandOver(HWND window, DWORD maxMs) {
  const HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
  if (!top || !IsWindowVisible(top) || !IsWindowEnabled(top) || g_watch) return false;
  Watch watch{top};
  g_watch = &watch;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, HearHandOver, nullptr, GetCurrentThreadId());
  const ULONGLONG end = GetTickCount64() + maxMs;
  while (hook && !watch.handedOver && IsWindow(top)) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) break;
    // In short slices: the display's events are handled inside the wait, which does not return
    // for them.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 10)),
                              QS_SENDMESSAGE);
    // Looks at the queue without taking anything from it: the sent messages and the display's
    // events are handled on the way.
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  if (hook) UnhookWindowsHookEx(hook);
  g_watch = nullptr;
  return watch.handedOver;
}

}  // namespace platform
