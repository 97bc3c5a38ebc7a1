#include "ui/themed_frame.h"

#include <vsstyle.h>
#include <vssym32.h>

namespace ui {

namespace {

// A scroll bar part's state from its SCROLLBARINFO entry.
int PartState(DWORD state, bool barDisabled) {
  if (barDisabled || (state & STATE_SYSTEM_UNAVAILABLE)) return SCRBS_DISABLED;
  if (state & STATE_SYSTEM_PRESSED) return SCRBS_PRESSED;
  return SCRBS_NORMAL;
}

// An arrow's state: the four states of each direction follow each other from `normal`.
int ArrowState(int normal, DWORD state, bool barDisabled) { return normal + PartState(state, barDisabled) - 1; }

}  // namespace

void ThemedFrame::Forget() {
  if (bars_) CloseThemeData(bars_);
  bars_ = nullptr;
}

bool ThemedFrame::Paint(HWND hwnd) {
  if (!(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return false;
  HTHEME edge = GetWindowTheme(hwnd);
  if (!edge || IsThemeBackgroundPartiallyTransparent(edge, 0, 0)) return false;
  // Opened for no window: opened for hwnd, it would become the theme the list draws with.
  if (!bars_) bars_ = OpenThemeData(nullptr, L"ScrollBar");
  if (!bars_) return false;
  RECT window;
  GetWindowRect(hwnd, &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  HDC screen = GetWindowDC(hwnd);
  if (!screen) return false;
  const bool buffered = buffer_.Ensure(screen, width, height);
  HDC dc = buffered ? buffer_.dc() : screen;
  // Cleared first: the theme blends its parts with what lies below them, and the last frame
  // drawn there is not what lies below.
  if (buffered) PatBlt(dc, 0, 0, width, height, BLACKNESS);
  // The client area is the control's own: the frame is drawn around it.
  RECT client;
  GetClientRect(hwnd, &client);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -window.left, -window.top);
  ExcludeClipRect(screen, client.left, client.top, client.right, client.bottom);
  const RECT all{0, 0, width, height};
  DrawThemeBackground(edge, dc, 0, 0, &all, nullptr);
  PaintBar(dc, hwnd, OBJID_VSCROLL, window);
  PaintBar(dc, hwnd, OBJID_HSCROLL, window);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) {
    // The corner where the two bars meet.
    SCROLLBARINFO v{sizeof(v)}, h{sizeof(h)};
    if (GetScrollBarInfo(hwnd, OBJID_VSCROLL, &v) && GetScrollBarInfo(hwnd, OBJID_HSCROLL, &h) &&
        !(v.rgstate[0] & STATE_SYSTEM_INVISIBLE) && !(h.rgstate[0] & STATE_SYSTEM_INVISIBLE)) {
      RECT corner{v.rcScrollBar.left, h.rcScrollBar.top, v.rcScrollBar.right, h.rcScrollBar.bottom};
      OffsetRect(&corner, -window.left, -window.top);
      FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
  }
  if (buffered) BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  ReleaseDC(hwnd, screen);
  return true;
}

void ThemedFrame::PaintBar(HDC dc, HWND hwnd, LONG object, const RECT& window) {
  SCROLLBARINFO info{sizeof(info)};
  if (!GetScrollBarInfo(hwnd, object, &info) || (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)))
    return;
  const bool vertical = object == OBJID_VSCROLL;
  const bool disabled = (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
  RECT bar = info.rcScrollBar;
  OffsetRect(&bar, -window.left, -window.top);
  const int length0 = vertical ? bar.bottom - bar.top : bar.right - bar.left;
  // The arrows are as long as a bar is wide, less on a bar too short for two of them and a
  // thumb (the system's rule: 4 pixels between them at least).
  const int full = GetSystemMetrics(SM_CXVSCROLL), least = 4;
  const int arrow = length0 > 2 * full + least ? full : length0 > least ? (length0 - least) / 2 : 0;
  // Along the bar: `from` and `to` are offsets from its start.
  auto part = [&](int from, int to) {
    RECT r = bar;
    if (vertical) {
      r.top = bar.top + from;
      r.bottom = bar.top + to;
    } else {
      r.left = bar.left + from;
      r.right = bar.left + to;
    }
    return r;
  };
  const int length = length0;
  RECT r = part(0, arrow);
  DrawThemeBackground(bars_, dc, SBP_ARROWBTN, ArrowState(vertical ? ABS_UPNORMAL : ABS_LEFTNORMAL, info.rgstate[1], disabled),
                      &r, nullptr);
  r = part(length - arrow, length);
  DrawThemeBackground(bars_, dc, SBP_ARROWBTN,
                      ArrowState(vertical ? ABS_DOWNNORMAL : ABS_RIGHTNORMAL, info.rgstate[5], disabled), &r, nullptr);
  const bool thumb = !(info.rgstate[3] & STATE_SYSTEM_INVISIBLE) && info.xyThumbBottom > info.xyThumbTop;
  const int thumbTop = thumb ? info.xyThumbTop : length - arrow, thumbBottom = thumb ? info.xyThumbBottom : length - arrow;
  if (thumbTop > arrow) {
    r = part(arrow, thumbTop);
    DrawThemeBackground(bars_, dc, vertical ? SBP_UPPERTRACKVERT : SBP_UPPERTRACKHORZ, PartState(info.rgstate[2], disabled),
                        &r, nullptr);
  }
  if (thumb) {
    r = part(thumbTop, thumbBottom);
    const int state = PartState(info.rgstate[3], disabled);
    DrawThemeBackground(bars_, dc, vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ, state, &r, nullptr);
    SIZE gripper{};
    MARGINS margins{};
    const int gripperPart = vertical ? SBP_GRIPPERVERT : SBP_GRIPPERHORZ;
    if (SUCCEEDED(GetThemePartSize(bars_, dc, gripperPart, state, nullptr, TS_DRAW, &gripper)) &&
        SUCCEEDED(GetThemeMargins(bars_, dc, vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ, state, TMT_CONTENTMARGINS,
                                  &r, &margins))) {
      const int room = vertical ? (r.bottom - r.top) - margins.cyTopHeight - margins.cyBottomHeight
                                : (r.right - r.left) - margins.cxLeftWidth - margins.cxRightWidth;
      if ((vertical ? gripper.cy : gripper.cx) <= room) DrawThemeBackground(bars_, dc, gripperPart, state, &r, nullptr);
    }
  }
  if (thumbBottom < length - arrow) {
    r = part(thumbBottom, length - arrow);
    DrawThemeBackground(bars_, dc, vertical ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ, PartState(info.rgstate[4], disabled),
                        &r, nullptr);
  }
}

}  // namespace ui
