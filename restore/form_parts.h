#pragma once
// What the restore side's windows share: their icons, read once from the program folder's
// Graphics, menu captions set in place, and the one-window-at-a-time activation.
#include <windows.h>

#include <string>

#include "platform/window_utils.h"

namespace restore {

// The icon of that file in Graphics at the size (32 or 16 pixels); nullptr when it cannot be read.
// Kept for the life of the process.
HICON FormIcon(const wchar_t* fileName, int size);
// Gives the window both sizes of that icon.
void SetFormIcon(HWND window, const wchar_t* fileName);
// A menu item's caption, by command id or by position.
using platform::SetMenuText;
// Brings an open window forward: restored from a minimised state and activated.
void ActivateOpenWindow(HWND window);

}  // namespace restore
