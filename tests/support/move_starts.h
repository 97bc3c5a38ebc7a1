#pragma once
// Drags by a window's surface as the user makes them, and the system moves they would start:
// counted and swallowed, so a faulty build cannot enter a move loop that waits for a release.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>

#include "support/host_window.h"

namespace testsupport {

// Counts the starts of a system move on a window (the caption press and the move command) for
// its life; none of them reaches the window's own procedure.
class MoveStarts {
 public:
  explicit MoveStarts(HWND window) : window_(window) { SetWindowSubclass(window_, Proc, kId, reinterpret_cast<DWORD_PTR>(this)); }
  ~MoveStarts() {
    if (IsWindow(window_)) RemoveWindowSubclass(window_, Proc, kId);
  }
  MoveStarts(const MoveStarts&) = delete;
  MoveStarts& operator=(const MoveStarts&) = delete;

  int count = 0;
  // Runs inside a start, as a move loop would run: to send the window more messages meanwhile.
  std::function<void()> during;

 private:
  static constexpr UINT_PTR kId = 0x4D56;
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<MoveStarts*>(data);
    const bool start = (msg == WM_NCLBUTTONDOWN && wp == HTCAPTION) ||
                       (msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_MOVE);
    if (!start) return DefSubclassProc(hwnd, msg, wp, lp);
    ++self->count;
    if (self->during) self->during();
    return 0;
  }
  HWND window_;
};

// A client point of surface that no visible child covers, searched from the top left within the
// given top band (all of it when 0); {-1, -1} when there is none.
inline POINT BackgroundPoint(HWND surface, int band = 0) {
  RECT rc;
  GetClientRect(surface, &rc);
  const int bottom = band > 0 ? std::min<int>(band, rc.bottom) : rc.bottom;
  for (int y = 4; y < bottom; y += 6)
    for (int x = 4; x < rc.right; x += 6)
      if (ChildWindowFromPointEx(surface, POINT{x, y}, CWP_SKIPINVISIBLE) == surface) return POINT{x, y};
  return POINT{-1, -1};
}

// A drag by a point of surface (a client point) in window, made as the user makes it: the
// pointer goes there, the left button goes down, the pointer moves a little and the button comes
// up; or, with held false, only the message the system queued before a release (a button press or
// a mouse move with the left button's flag) comes after it. The moves the window started; -1 when
// the point is not on the surface.
inline int MovesStartedByDrag(HWND window, HWND surface, POINT at, bool held, UINT queued = WM_MOUSEMOVE) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  UpdateWindow(window);
  POINT screen = at;
  ClientToScreen(surface, &screen);
  SetCursorPos(screen.x, screen.y);
  PumpFor(30);
  if (WindowFromPoint(screen) != surface) return -1;
  MoveStarts starts(window);
  auto send = [](DWORD flags, int dx) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
    PumpFor(40);
  };
  if (held) {
    send(MOUSEEVENTF_LEFTDOWN, 0);
    send(MOUSEEVENTF_MOVE, 6);
    send(MOUSEEVENTF_LEFTUP, 0);
  } else {
    PostMessageW(surface, queued, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PumpFor(40);
  }
  return starts.count;
}

}  // namespace testsupport
