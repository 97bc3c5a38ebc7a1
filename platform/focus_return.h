#pragma once
// The keyboard coming back to a window after a box shown over it. The system makes the window
// active again at once, and on Windows the keys come with the activation. Under Wine with a window
// manager they reach the window only once the manager has handed it the input focus, a moment
// later; Wine hears that hand-over as WM_TAKE_FOCUS and asks the window with WM_MOUSEACTIVATE (a
// left click). A window that goes in between takes the hand-over with it, and no window is left
// with the keys: the owner beneath, active, hears nothing. So under Wine whoever shows a box waits
// for the hand-over before it goes on.
#include <windows.h>

#include <functional>

namespace platform {

// How the keys came back to the owner of the last box shown.
enum class KeysBack {
  AtOnce,      // nothing waited for: on Windows, or an owner that cannot take the keys
  HandedOver,  // the window manager handed the owner the focus
  GaveUp,      // no hand-over in time (no window manager)
};

// Runs `box` (a modal box over `owner`, returning the button pressed). Under Wine it listens from
// before the box opens, so a hand-over made while the box closes counts, and afterwards handles
// the sent messages and the display's events (posted messages and input stay queued) until the
// window manager has handed the focus to `owner`'s top-level window and has said nothing more for
// a moment, or at most `maxMs`.
int ShowBoxHandingKeysBack(HWND owner, const std::function<int()>& box, DWORD maxMs);
KeysBack LastKeysBack();

}  // namespace platform
