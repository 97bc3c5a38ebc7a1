#pragma once
// The program's icon as the shell's windows and the tray show it.
#include <windows.h>

namespace cleaner {

// The program's icon (resource 1), or the system's application icon when the program has none.
HICON ProgramIcon(bool small);
// The same picture at a size of its own (48 for the header and the splash).
HICON ProgramIconOfSize(int pixels);

// Registers a window class of this program with a white background and the program's icon;
// registering it again does no harm.
void RegisterShellClass(const wchar_t* name, WNDPROC proc, const wchar_t* cursor);

}  // namespace cleaner
