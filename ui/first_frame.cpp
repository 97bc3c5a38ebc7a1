#include "ui/first_frame.h"

#include "ui/buffered_paint.h"

namespace ui {

namespace {

// The frames (border, edge, scroll bars) of the shown window's controls, drawn by the controls
// themselves: a print leaves them out.
void PaintFrames(HWND hwnd) {
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT outer, inner;
    GetWindowRect(child, &outer);
    GetClientRect(child, &inner);
    MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    if (!EqualRect(&outer, &inner)) SendMessageW(child, WM_NCPAINT, 1, 0);
    PaintFrames(child);
  }
}

}  // namespace

void PrintClientTree(HWND hwnd, HDC dc) {
  SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  // Bottom of the z-order first, so that a control over another is drawn over it. Each control
  // draws into a DC of its own at origin 0: the system's controls clip their drawing to their
  // client rectangle taken as device points, which a moved origin would put elsewhere.
  for (HWND child = GetWindow(GetWindow(hwnd, GW_CHILD), GW_HWNDLAST); child; child = GetWindow(child, GW_HWNDPREV)) {
    if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT inner;
    GetClientRect(child, &inner);
    MapWindowPoints(child, hwnd, reinterpret_cast<POINT*>(&inner), 2);
    if (IsRectEmpty(&inner)) continue;
    BackBuffer client;
    if (!client.Ensure(dc, inner.right - inner.left, inner.bottom - inner.top)) continue;
    // What the control leaves undrawn shows what lies under it, as on the screen.
    BitBlt(client.dc(), 0, 0, inner.right - inner.left, inner.bottom - inner.top, dc, inner.left, inner.top, SRCCOPY);
    PrintClientTree(child, client.dc());
    BitBlt(dc, inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top, client.dc(), 0, 0, SRCCOPY);
  }
}

void ShowDrawn(HWND hwnd, bool activate) {
  if (!hwnd || IsWindowVisible(hwnd)) return;
  RECT rc;
  GetClientRect(hwnd, &rc);
  HDC screen = GetDC(nullptr);
  BackBuffer frame;
  const bool drawn = frame.Ensure(screen, rc.right, rc.bottom);
  ReleaseDC(nullptr, screen);
  if (drawn) PrintClientTree(hwnd, frame.dc());
  // Shown without activation first: activating a new window has Wine send its drawing surface,
  // still black, to the display at once.
  ShowWindow(hwnd, SW_SHOWNA);
  if (drawn) {
    // Over the children too: they draw themselves over it afterwards.
    if (HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE)) {
      BitBlt(dc, 0, 0, rc.right, rc.bottom, frame.dc(), 0, 0, SRCCOPY);
      ReleaseDC(hwnd, dc);
    }
    PaintFrames(hwnd);
  }
  if (activate) {
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
  }
}

}  // namespace ui
