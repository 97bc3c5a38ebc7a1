#include "platform/focus_return.h"

#include <algorithm>

#include "platform/wine_check.h"

namespace platform {

namespace {

// A manager may hand the focus over more than once as a box goes (openbox sends WM_TAKE_FOCUS
// twice); the owner stays until the last one has been answered.
constexpr DWORD kQuietAfterHandOverMs = 50;

struct Watch {
  HWND top = nullptr;
  bool disabledByBox = false;
  bool boxClosed = false;  // the owner was enabled again: the box has gone
  bool handedOver = false;
  ULONGLONG lastHandOver = 0;
};
thread_local Watch* g_watch = nullptr;
KeysBack g_last = KeysBack::AtOnce;

// The box disables its owner while it is up and enables it as it goes. Wine's answer to the
// manager's WM_TAKE_FOCUS is a left click asked of the window (on its menu); a real click of the
// user's hands the focus over as well.
LRESULT CALLBACK HearHandOver(int code, WPARAM wp, LPARAM lp) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
  Watch* w = g_watch;
  if (code == HC_ACTION && w && call->hwnd == w->top) {
    if (call->message == WM_ENABLE) {
      if (!call->wParam)
        w->disabledByBox = true;
      else if (w->disabledByBox)
        w->boxClosed = true;
    } else if (call->message == WM_MOUSEACTIVATE && HIWORD(call->lParam) == WM_LBUTTONDOWN && w->boxClosed) {
      w->handedOver = true;
      w->lastHandOver = GetTickCount64();
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

bool CanTakeKeys(HWND top) { return top && IsWindow(top) && IsWindowVisible(top) && IsWindowEnabled(top); }

KeysBack AwaitHandOver(Watch& watch, DWORD maxMs) {
  // A box that left its owner alone: the hand-over counts from now on.
  watch.boxClosed = true;
  const ULONGLONG end = GetTickCount64() + maxMs;
  while (IsWindow(watch.top)) {
    const ULONGLONG now = GetTickCount64();
    if (watch.handedOver && now >= watch.lastHandOver + kQuietAfterHandOverMs) break;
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
  return watch.handedOver ? KeysBack::HandedOver : KeysBack::GaveUp;
}

}  // namespace

int ShowBoxHandingKeysBack(HWND owner, const std::function<int()>& box, DWORD maxMs) {
  const HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  // On Windows the keys come back with the activation; a box inside another's wait is left alone.
  if (!RunningUnderWine() || !CanTakeKeys(top) || g_watch) {
    g_last = KeysBack::AtOnce;
    return box();
  }
  Watch watch{top};
  g_watch = &watch;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, HearHandOver, nullptr, GetCurrentThreadId());
  const int pressed = box();
  g_last = hook && CanTakeKeys(top) ? AwaitHandOver(watch, maxMs) : KeysBack::AtOnce;
  if (hook) UnhookWindowsHookEx(hook);
  g_watch = nullptr;
  return pressed;
}

KeysBack LastKeysBack() { return g_last; }

}  // namespace platform
