#include "ui/themed_frame.h"

#include <vsstyle.h>
#include <vssym32.h>

#include <memory>
#include <vector>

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

// The arrow buttons look the same each time, and each costs a millisecond or two to draw under
// Wine: drawn once per program and theme, then copied. Drawn on black, as the frame is.
struct DrawnPart {
  int state, width, height;
  BackBuffer image;
};

std::vector<std::unique_ptr<DrawnPart>>& DrawnArrows() {
  static std::vector<std::unique_ptr<DrawnPart>> drawn;
  return drawn;
}

void DrawArrow(HTHEME theme, HDC dc, int state, const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  auto& drawn = DrawnArrows();
  DrawnPart* found = nullptr;
  for (auto& d : drawn)
    if (d->state == state && d->width == width && d->height == height) found = d.get();
  if (!found) {
    auto made = std::make_unique<DrawnPart>();
    made->state = state;
    made->width = width;
    made->height = height;
    if (!made->image.Ensure(dc, width, height)) {
      DrawThemeBackground(theme, dc, SBP_ARROWBTN, state, &r, nullptr);
      return;
    }
    PatBlt(made->image.dc(), 0, 0, width, height, BLACKNESS);
    const RECT at{0, 0, width, height};
    DrawThemeBackground(theme, made->image.dc(), SBP_ARROWBTN, state, &at, nullptr);
    found = drawn.emplace_back(std::move(made)).get();
  }
  BitBlt(dc, r.left, r.top, width, height, found->image.dc(), 0, 0, SRCCOPY);
}

}  // namespace

ThemedFrame::~ThemedFrame() {
  if (bars_) CloseThemeData(bars_);
}

void ThemedFrame::Forget() {
  if (bars_) CloseThemeData(bars_);
  bars_ = nullptr;
  DrawnArrows().clear();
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
  const RECT v = PaintBar(dc, hwnd, OBJID_VSCROLL, window), h = PaintBar(dc, hwnd, OBJID_HSCROLL, window);
  if (!IsRectEmpty(&v) && !IsRectEmpty(&h)) {
    // The corner where the two bars meet.
    const RECT corner{v.left, h.top, v.right, h.bottom};
    FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
  }
  if (buffered) BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  ReleaseDC(hwnd, screen);
  return true;
}

RECT ThemedFrame::PaintBar(HDC dc, HWND hwnd, LONG object, const RECT& window) {
  SCROLLBARINFO info{sizeof(info)};
  if (!GetScrollBarInfo(hwnd, object, &info) || (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)))
    return RECT{};
  const bool vertical = object == OBJID_VSCROLL;
  const bool disabled = (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
  RECT bar = info.rcScrollBar;
  OffsetRect(&bar, -window.left, -window.top);
  const int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
  // The arrows are as long as a bar is wide, less on a bar too short for two of them and a
  // thumb (the system's rule: 4 pixels between them at least).
  const int full = GetSystemMetrics(SM_CXVSCROLL), least = 4;
  const int arrow = length > 2 * full + least ? full : length > least ? (length - least) / 2 : 0;
  // The stretch from `from` to `to` along the bar.
  auto along = [&](int from, int to) {
    RECT r = bar;
    (vertical ? r.top : r.left) += from;
    (vertical ? r.bottom : r.right) = (vertical ? bar.top : bar.left) + to;
    return r;
  };
  auto draw = [&](int part, int state, int from, int to) {
    const RECT r = along(from, to);
    DrawThemeBackground(bars_, dc, part, state, &r, nullptr);
    return r;
  };
  DrawArrow(bars_, dc, ArrowState(vertical ? ABS_UPNORMAL : ABS_LEFTNORMAL, info.rgstate[1], disabled), along(0, arrow));
  DrawArrow(bars_, dc, ArrowState(vertical ? ABS_DOWNNORMAL : ABS_RIGHTNORMAL, info.rgstate[5], disabled),
            along(length - arrow, length));
  const bool thumb = !(info.rgstate[3] & STATE_SYSTEM_INVISIBLE) && info.xyThumbBottom > info.xyThumbTop;
  const int thumbTop = thumb ? info.xyThumbTop : length - arrow, thumbBottom = thumb ? info.xyThumbBottom : length - arrow;
  if (thumbTop > arrow)
    draw(vertical ? SBP_UPPERTRACKVERT : SBP_UPPERTRACKHORZ, PartState(info.rgstate[2], disabled), arrow, thumbTop);
  if (thumb) {
    const int state = PartState(info.rgstate[3], disabled);
    const int thumbPart = vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ, gripperPart = vertical ? SBP_GRIPPERVERT : SBP_GRIPPERHORZ;
    RECT r = draw(thumbPart, state, thumbTop, thumbBottom);
    // The gripper only where it fits inside the thumb's margins.
    SIZE gripper{};
    MARGINS margins{};
    if (SUCCEEDED(GetThemePartSize(bars_, dc, gripperPart, state, nullptr, TS_DRAW, &gripper)) &&
        SUCCEEDED(GetThemeMargins(bars_, dc, thumbPart, state, TMT_CONTENTMARGINS, &r, &margins))) {
      const int room = vertical ? (r.bottom - r.top) - margins.cyTopHeight - margins.cyBottomHeight
                                : (r.right - r.left) - margins.cxLeftWidth - margins.cxRightWidth;
      if ((vertical ? gripper.cy : gripper.cx) <= room) DrawThemeBackground(bars_, dc, gripperPart, state, &r, nullptr);
    }
  }
  if (thumbBottom < length - arrow)
    draw(vertical ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ, PartState(info.rgstate[4], disabled), thumbBottom,
         length - arrow);
  return bar;
}

}  // namespace ui
