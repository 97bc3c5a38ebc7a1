#pragma once
// A window shown modally over its owner: the program's other top-level windows take no input
// until it is gone, and the caller's code waits in a nested message loop meanwhile.
#include <windows.h>

namespace ui {

// Disables every other enabled top-level window of this thread, then shows and activates `window`
// (a top-level window owned by `owner`, best made hidden) and runs messages until it is destroyed.
// Meanwhile it is a dialog to the keyboard (ui/dialog_keys.h): its first control takes the focus,
// Escape closes it. Its end re-enables what it disabled, and `owner` is active again. A WM_QUIT
// ends the wait early and is posted again for the program's own loop; the window may then still
// exist.
void ShowModal(HWND window, HWND owner);

// Destroys a window. One that ShowModal shows gives the input back to the windows it disabled
// first, so that its owner is there to take the activation as it goes (enabled after the
// destruction, the owner would find another window active). The kit's window ends come here: a
// close the window leaves to the default, an unload, a caller's object going.
void EndWindow(HWND window);

// Modal windows shown by ShowModal plus message boxes of the program that are open now.
int OpenModalCount();

}  // namespace ui
