#pragma once
// A window shown modally over its owner: the program's other top-level windows take no input
// until it is gone, and the caller's code waits in a nested message loop meanwhile.
#include <windows.h>

namespace ui {

// Shows `window` (a top-level window owned by `owner`), disables every other enabled top-level
// window of this thread and runs messages until `window` is destroyed. Then re-enables what it
// disabled and activates `owner` again. A WM_QUIT ends the wait early and is posted again for
// the program's own loop; the window may then still exist.
void ShowModal(HWND window, HWND owner);

// Modal windows shown by ShowModal plus message boxes of the program that are open now.
int OpenModalCount();

}  // namespace ui
