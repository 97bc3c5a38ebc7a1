#pragma once
// The keyboard coming back to a window after a box shown over it. The system makes the window
// active again at once, but under a window manager the keys reach it only once the manager has
// handed it the input focus, a moment later; Wine hears that hand-over as WM_TAKE_FOCUS and asks
// the window with WM_MOUSEACTIVATE (a left click). A window that goes in between takes the
// hand-over with it, and no window is left with the keys: the owner beneath, active, hears
// nothing. So whoever shows a box waits for the hand-over before it goes on.
#include <windows.h>

namespace platform {

// Runs the sent messages and the display's events (posted messages and input stay queued) until
// the window manager has handed the focus to `window`'s top-level window, or at most `maxMs`
// (without a window manager nothing comes). True when the hand-over came.
bool AwaitFocusHandOver(HWND window, DWORD maxMs);

}  // namespace platform
