#pragma once
// The keyboard in the kit's top-level windows, as the system's dialog manager gives it in a dialog:
// a window activated again gives the focus back to the control that had it (a box shown over it
// took it away), a dialog opens with the focus on its first control, Enter presses the focused
// push button or else the default one, and Escape closes a window shown modally.
#include <windows.h>

namespace ui {

// The control that takes the focus when `window` is activated and remembers none of its own
// (the first time, or when the remembered one is gone, hidden or disabled).
void SetFirstFocus(HWND window, HWND control);
// Enter presses the control `id` of `window` when the focus is on no push button; 0: none.
void SetDefaultButton(HWND window, int id);
// A window shown modally is a dialog: its first tab stop takes the focus when it names no other
// control, and Escape closes it (WM_CLOSE, as its close box).
void MarkModal(HWND window, bool modal);

// Enter or Escape of a loop's message, handled as a dialog does; true when it was used up.
bool RouteDialogKey(const MSG& msg);

namespace detail {
// What ui::Window<T> does for every top-level window.
void RememberFocus(HWND window);  // deactivated
void RestoreFocus(HWND window);   // activated, after the window's own handler
void Forget(HWND window);         // destroyed
}  // namespace detail

}  // namespace ui
