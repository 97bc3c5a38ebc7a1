#pragma once
// Showing a window whose first paint is long (a window of many controls). Under Wine the window's
// drawing surface starts black and is sent to the display now and then while the controls draw
// one after another, so an opening window would show black where a control has not drawn yet.
// Here the first frame, controls included, is drawn off screen first and put on the window in one
// go as it is shown; the window's own paint then draws the same picture over it.
#include <windows.h>

namespace ui {

// Draws the client area of `hwnd` with its visible children's client areas, at their places, into
// `dc` (its origin at the client area's top left). The window need not be shown.
void PrintClientTree(HWND hwnd, HDC dc);

// Shows a hidden window with its first frame already on it, active unless `activate` is false.
// A shown window is left as it is.
void ShowDrawn(HWND hwnd, bool activate = true);

}  // namespace ui
