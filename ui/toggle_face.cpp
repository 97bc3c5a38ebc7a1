/*
 * Paints a check box or option button from a ToggleLook, in order: the parent's background, a
 * system-drawn mark sized from the font, the caption centred vertically beside it, and a focus
 * rectangle. Without a caption the mark is centred and the focus goes round the mark.
 */
#include "ui/toggle_face.h"

#include "ui/gdi.h"

namespace ui {

HBRUSH ParentBackground(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // With no parent there is no one to ask; a zero answer from the parent also falls back to the
  // button face.
  const LRESULT brush = parent ? SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(child))
                               : 0;
  return brush ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(COLOR_BTNFACE);
}

void PaintToggle(HWND control, HDC dc, const RECT& rc, const ToggleLook& look) {
  FillRect(dc, &rc, ParentBackground(control, dc));
  // This is the colour the parent's WM_CTLCOLORSTATIC left in dc, or the window-text colour set
  // before it.
  const COLORREF text = GetTextColor(dc);
  SelectScope withFont(dc, look.font ? look.font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  // The mark is as tall as the text (13 px at 8 pt), centred on the control's height.
  const int mark = tm.tmHeight < 13 ? 13 : (tm.tmHeight > 16 ? 16 : tm.tmHeight);
  const int top = (rc.bottom - rc.top - mark) / 2 + rc.top;
  // Without a caption the mark stands in the middle, the focus drawn around it.
  const bool bare = look.caption.empty();
  const int left = bare ? rc.left + (rc.right - rc.left - mark) / 2 : rc.left;
  RECT box{left, top, left + mark, top + mark};
  UINT state = look.kind == ToggleKind::Check ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO;
  if (look.checked) state |= DFCS_CHECKED;
  if (!look.enabled) state |= DFCS_INACTIVE;
  if (look.pushed) state |= DFCS_PUSHED;
  DrawFrameControl(dc, &box, DFC_BUTTON, state);

  RECT cap{box.right + 4, rc.top, rc.right, rc.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.enabled ? text : GetSysColor(COLOR_GRAYTEXT));
  const UINT format = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
  RECT need = cap;
  DrawTextW(dc, look.caption.c_str(), -1, &need, format | DT_CALCRECT);
  // One line or several: the text block is centred on the control's height.
  const int h = need.bottom - need.top;
  cap.top = rc.top + ((rc.bottom - rc.top) - h) / 2;
  // A caption taller than the control starts at the control's top instead of above it.
  if (cap.top < rc.top) cap.top = rc.top;
  DrawTextW(dc, look.caption.c_str(), -1, &cap, format);
  if (look.focused && bare) {
    RECT focus{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
    IntersectRect(&focus, &focus, &rc);
    DrawFocusRect(dc, &focus);
  } else if (look.focused) {
    RECT focus{cap.left - 1, cap.top, cap.left + (need.right - need.left) + 1, cap.top + h};
    if (focus.right > rc.right) focus.right = rc.right;
    if (focus.bottom > rc.bottom) focus.bottom = rc.bottom;
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace ui
