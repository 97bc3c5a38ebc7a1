#include "ui/movie_stand_in.h"

#include "ui/gdi.h"

namespace ui {

MovieStandIn* MovieStandIn::New(HWND parent, int id, const RECT& at) {
  Placement p;
  p.parent = parent;
  p.id = id;
  p.x = at.left;
  p.y = at.top;
  p.width = at.right - at.left;
  p.height = at.bottom - at.top;
  p.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  return Create(std::unique_ptr<MovieStandIn>(new MovieStandIn()), p);
}

void MovieStandIn::Movie(const std::wstring& path, const std::wstring& title) {
  path_ = path;
  title_ = title;
  playing_ = true;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MovieStandIn::Stop() {
  if (!playing_) return;
  playing_ = false;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MovieStandIn::SetNotice(const std::wstring& notice) {
  notice_ = notice;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MovieStandIn::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Stopped: a blank white field, even when a title is still set.
  if (!playing_) return;
  FontSpec big;
  big.points = 14;
  big.weight = FW_BOLD;
  FontSpec small;
  small.points = 9;
  SetBkMode(dc, TRANSPARENT);
  const int middle = (rc.top + rc.bottom) / 2;
  RECT top{rc.left + 8, rc.top, rc.right - 8, middle - 4};
  RECT bottom{rc.left + 8, middle + 4, rc.right - 8, rc.bottom};
  {
    SelectScope withFont(dc, fonts_.Get(big));
    SetTextColor(dc, RGB(24, 58, 112));
    RECT need = top;
    DrawTextW(dc, title_.c_str(), -1, &need, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    // The measured title height is moved to the bottom of the upper half, so the title ends 4
    // pixels above the middle; with a 200-pixel client and a 40-pixel title, top runs from 56 to
    // 96.
    top.top = top.bottom - (need.bottom - need.top);
    DrawTextW(dc, title_.c_str(), -1, &top, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  }
  SelectScope withFont(dc, fonts_.Get(small));
  SetTextColor(dc, RGB(64, 64, 64));
  DrawTextW(dc, notice_.c_str(), -1, &bottom, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace ui
