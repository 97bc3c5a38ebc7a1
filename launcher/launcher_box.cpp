/*
 * Paints a launcher box and turns its mouse messages into actions. OnPaint fills the client area
 * with the back colour, draws each shown frame as a rounded rectangle, then draws the optional
 * border. HandleMessage answers label colour queries, turns a press and release inside the box
 * into Click, and shows the hand cursor while Click is set. ShowFrame only flips a frame's flag
 * and repaints that area at once, so OnPaint is where frames appear.
 */
#include "launcher/launcher_box.h"

#include <windowsx.h>

namespace launcher {

namespace {
constexpr COLORREF kFrameBorder = RGB(224, 224, 224), kFrameFill = RGB(251, 254, 255);
}

void LauncherBox::ShowFrame(int id, bool visible) {
  const auto it = frames_.find(id);
  // An unknown id or a state already set does nothing, so repeated hover messages cause no redraw.
  if (it == frames_.end() || it->second.visible == visible) return;
  it->second.visible = visible;
  // The labels and links over the frame draw again over the new background.
  RECT rc = it->second.rc;
  // Grown by one pixel on each side so the outline at the frame's edge falls inside the redrawn
  // area.
  InflateRect(&rc, 1, 1);
  RedrawWindow(hwnd_, &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool LauncherBox::FrameShown(int id) const {
  const auto it = frames_.find(id);
  return it != frames_.end() && it->second.visible;
}

void LauncherBox::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  ui::Brush back = ui::SolidBrush(back_);
  FillRect(dc, &rc, back);
  for (const auto& [id, frame] : frames_) {
    if (!frame.visible) continue;
    ui::Brush fill = ui::SolidBrush(kFrameFill);
    ui::Pen pen = ui::SolidPen(kFrameBorder);
    // Restores the previous brush and pen at the end of each pass, before fill and pen go out of
    // scope.
    ui::SelectScope keepBrush(dc, fill), keepPen(dc, pen);
    RoundRect(dc, frame.rc.left, frame.rc.top, frame.rc.right, frame.rc.bottom, 12, 12);
  }
  if (borderWidth_ > 0) {
    ui::Pen pen = ui::SolidPen(borderColour_, borderWidth_);
    ui::SelectScope keepPen(dc, pen), keepBrush(dc, GetStockObject(NULL_BRUSH));
    // A GDI pen is centred on its line, so the outline is inset by half its width; e.g. width 3
    // gives half 1 and a rectangle from (1,1), with +1 because Rectangle leaves out its right and
    // bottom edge.
    const int half = borderWidth_ / 2;
    Rectangle(dc, half, half, rc.right - half + 1, rc.bottom - half + 1);
  }
}

LRESULT LauncherBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(labels_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_NCHITTEST:
      // HTTRANSPARENT makes the mouse message go to the window beneath in the same thread.
      if (clickThrough_) return HTTRANSPARENT;
      return Default(msg, wp, lp);
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    case WM_LBUTTONUP: {
      // A release is a click only after a press in this box; pressed_ is cleared either way.
      const bool click = pressed_;
      pressed_ = false;
      RECT rc;
      GetClientRect(hwnd_, &rc);
      const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (click && PtInRect(&rc, pt) && Click) Click();
      return 0;
    }
    case WM_SETCURSOR:
      // The hand only shows when a Click handler exists and the pointer is over this box's own
      // client area, not over a child.
      if (Click && LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == hwnd_) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return Default(msg, wp, lp);
    default:
      return Default(msg, wp, lp);
  }
}

}  // namespace launcher
