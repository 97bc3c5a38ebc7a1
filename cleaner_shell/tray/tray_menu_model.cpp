/*
 * Window-free rules of the pop-up menu: arrow-key movement over enabled items, placement clamped
 * into a work area, an edge-inclusive hit test, the scan captions and the progress-tick decision;
 * each result depends only on its arguments.
 */
#include "cleaner_shell/tray/tray_menu_model.h"

#include "cleaner_shell/common/shell_texts.h"
#include "engine/scan_state.h"

namespace cleaner {

int NextMenuItem(int current, int direction, const std::array<bool, kMenuItems>& enabled) {
  const int step = direction < 0 ? -1 : 1;
  int at = current;
  // When current is out of range, the search starts one step beyond an end, so the first step
  // lands on item 0 going down or item 10 going up.
  if (current < 0 || current >= kMenuItems) at = step > 0 ? -1 : kMenuItems;  // the first tried is an end
  // Current itself is tried last: from 3 going down the order is 4..10, 0, 1, 2, 3.
  for (int tried = 0; tried < kMenuItems; ++tried) {
    at += step;
    if (at >= kMenuItems) at = 0;
    if (at < 0) at = kMenuItems - 1;
    if (enabled[static_cast<size_t>(at)]) return at;
  }
  return kNoItem;
}

POINT PlaceMenu(POINT anchor, bool fromIcon, SIZE menu, int gapBelow, const RECT& workArea) {
  POINT at = anchor;
  if (fromIcon) {
    // Example: cursor (1900, 1050), a 200x300 menu and a gap of 5 give (1700, 745) before
    // clamping.
    at.x = anchor.x - menu.cx;
    at.y = anchor.y - menu.cy - gapBelow;
  }
  // Right and bottom first, so a menu larger than the work area keeps its top-left corner in it.
  if (at.x + menu.cx > workArea.right) at.x = workArea.right - menu.cx;
  if (at.y + menu.cy > workArea.bottom) at.y = workArea.bottom - menu.cy;
  if (at.x < workArea.left) at.x = workArea.left;
  if (at.y < workArea.top) at.y = workArea.top;
  return at;
}

bool CursorInside(POINT cursor, const RECT& window) {
  return cursor.x >= window.left && cursor.y >= window.top && cursor.x <= window.right && cursor.y <= window.bottom;
}

std::wstring ScanItemCaptionAtLoad(const std::wstring& entry, int percent) {
  return entry + L"  ( " + std::to_wstring(percent) + L" )";
}

std::wstring ScanItemCaptionOnTick(const std::wstring& entry, int percent) {
  return entry + L"  [ " + std::to_wstring(percent) + L" % ]";
}

TipTick ProgressTipTick(int scanMode, int percent) {
  TipTick tick;
  if (scanMode == engine::kScanNone) {
    tick.stop = true;
    return tick;
  }
  tick.show = true;
  // Exactly 100 shows the finished text and stops the timer; 99 keeps it running.
  tick.entry = percent == 100 ? texts::kScanFinished : texts::kScanning;
  tick.stop = percent == 100;
  return tick;
}

}  // namespace cleaner
