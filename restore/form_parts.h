#pragma once
// What the restore side's windows share: their icons, read from the program folder's Graphics,
// menu captions set in place, and the one-window-at-a-time activation.
#include <windows.h>

#include <string>

#include "platform/window_utils.h"
#include "ui/gdi.h"

namespace restore {

// The icon of that file in Graphics at the size (32 or 16 pixels); empty when it cannot be read.
ui::Icon FormIcon(const wchar_t* fileName, int size);
// A window keeps the icons it is given while it lives: its object holds them.
struct FormIcons {
  ui::Icon big, little;
};
// Gives the window both sizes of that icon; the window's object keeps what comes back.
FormIcons SetFormIcon(HWND window, const wchar_t* fileName);
// A menu item's caption, by command id or by position.
using platform::SetMenuText;
// Brings an open window forward: restored from a minimised state and activated.
void ActivateOpenWindow(HWND window);

}  // namespace restore
