#pragma once
// The window icons of the restore side's windows, read once from the program folder's Graphics.
#include <windows.h>

namespace restore {

// The icon of that file in Graphics at the size (32 or 16 pixels); nullptr when it cannot be read.
// Kept for the life of the process.
HICON FormIcon(const wchar_t* fileName, int size);
// Gives the window both sizes of that icon.
void SetFormIcon(HWND window, const wchar_t* fileName);

}  // namespace restore
