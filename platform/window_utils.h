#pragma once
// Small window procedures: always-on-top, transparency, frame style, list-view column widths.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Puts the window into the always-on-top band (onTop) or takes it out; its place and size stay.
void SetFormOnTop(HWND window, bool onTop);

// Results of SetWindowAlpha.
inline constexpr std::int32_t kAlphaApplied = 0;
inline constexpr std::int32_t kAlphaOutOfRange = 1;
inline constexpr std::int32_t kAlphaStepFailed = 2;

// Adds the layered style to the window's extended style and sets its opacity (0 transparent,
// 255 opaque). Alpha outside 0..255 changes nothing. A failing step does not stop the others.
std::int32_t SetWindowAlpha(HWND window, int alpha);

// Replaces the whole extended style by the layered style alone and sets the opacity; true when
// no step reported an error.
bool SetFormAlpha(HWND window, BYTE alpha);

// Border styles of SetFormStyle.
enum FormBorderStyle : std::int32_t {
  kBorderNone = 0,
  kBorderFixedSingle = 1,
  kBorderSizable = 2,
  kBorderFixedDialog = 3,
  kBorderFixedToolWindow = 4,
  kBorderSizableToolWindow = 5,
};

// Rebuilds both window styles from scratch for the border style and flags, then redraws the
// frame. An unknown border style adds no border bits. Failing steps pass silently.
void SetFormStyle(HWND window, std::int32_t borderStyle, bool clipControls, bool controlBox, bool maxButton,
                  bool minButton, bool showInTaskBar, bool helpButton);

// The primary screen, from (0, 0) to its size.
RECT ScreenRect();
// The top left corner of a width x height window centred on `around` (halves round towards zero).
POINT CentredIn(const RECT& around, int width, int height);
// The same, centred on the screen.
POINT CentredOnScreen(int width, int height);

// The first top-level window of the class after `after` (from the top when nullptr) that
// belongs to this process; nullptr when there is none. A second copy's windows are passed over.
HWND OwnTopWindow(const wchar_t* className, HWND after = nullptr);

// The first window at any depth below `parent` for which `match` holds; nullptr when none.
HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& match);

// Sets the caption of a menu item, named by position or by command id.
void SetMenuText(HMENU menu, UINT item, bool byPosition, const std::wstring& text);

inline constexpr int kAllColumns = -1;
// Sizes the column (zero-based position) or every column to its widest item, then redraws.
void AutoSizeColumns(HWND listView, int column = kAllColumns);

}  // namespace platform
