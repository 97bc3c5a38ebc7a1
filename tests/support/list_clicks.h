#pragma once
// Real clicks on a report list's rows: posted button messages at the points a user aims at, so the
// list's own hit testing and the kit's click rule run.
#include <windows.h>
#include <commctrl.h>

#include "support/host_window.h"

namespace testsupport {

// The middle of a row's check box (the state image left of its icon).
inline POINT CheckBoxPoint(HWND list, int position) {
  RECT icon{};
  ListView_GetItemRect(list, position, &icon, LVIR_ICON);
  return {icon.left - 8, (icon.top + icon.bottom) / 2};
}

// A point on the text of a row's column.
inline POINT TextPoint(HWND list, int position, int column) {
  RECT r{};
  if (column == 0)
    ListView_GetItemRect(list, position, &r, LVIR_LABEL);
  else
    ListView_GetSubItemRect(list, position, column, LVIR_LABEL, &r);
  return {r.left + 6, (r.top + r.bottom) / 2};
}

inline void PostAt(HWND list, UINT msg, WPARAM wp, POINT at) { PostMessageW(list, msg, wp, MAKELPARAM(at.x, at.y)); }

// A left click: press and release, then the messages handled.
inline void ClickAt(HWND list, POINT at) {
  PostAt(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostAt(list, WM_LBUTTONUP, 0, at);
  PumpFor(60);
}

// The state image a row shows: 1 unchecked, 2 checked.
inline UINT StateImage(HWND list, int position) {
  return ListView_GetItemState(list, position, LVIS_STATEIMAGEMASK) >> 12;
}

}  // namespace testsupport
