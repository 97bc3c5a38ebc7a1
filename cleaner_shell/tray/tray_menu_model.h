#pragma once
// The pop-up menu's rules without its window: which item the arrow keys reach, where the menu
// goes on the screen, when the cursor counts as inside, and what a progress tick shows.
#include <windows.h>

#include <array>
#include <string>

namespace cleaner {

inline constexpr int kMenuItems = 11;  // items 0..10
inline constexpr int kNoItem = -1;

// The next enabled item from `current` going down (+1) or up (-1). The search wraps round the
// ends and stops after one round; from no item, Down starts at the first and Up at the last.
// kNoItem when no item is enabled.
int NextMenuItem(int current, int direction, const std::array<bool, kMenuItems>& enabled);

// The menu's top-left corner: from the tray icon its bottom-right corner goes to the cursor (the
// bottom edge `gapBelow` pixels above it), from the main window its top-left corner goes to the
// given point; then it is moved inside the work area of the cursor's monitor.
POINT PlaceMenu(POINT anchor, bool fromIcon, SIZE menu, int gapBelow, const RECT& workArea);

// The cursor is inside the window's rectangle left, top, left + width, top + height; a point on
// an edge counts as inside.
bool CursorInside(POINT cursor, const RECT& window);

// The scan item's caption at load while a scan runs: "<entry>  ( <percent> )".
std::wstring ScanItemCaptionAtLoad(const std::wstring& entry, int percent);
// The scan item's caption on a progress tick: "<entry>  [ <percent> % ]".
std::wstring ScanItemCaptionOnTick(const std::wstring& entry, int percent);

// One tick of the progress timer: whether to show anything, with which entry, and whether the
// timer stops afterwards.
struct TipTick {
  bool show = false;
  int entry = 0;
  bool stop = false;
};
TipTick ProgressTipTick(int scanMode, int percent);

}  // namespace cleaner
