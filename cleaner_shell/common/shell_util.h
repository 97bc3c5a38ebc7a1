#pragma once
// The program's icon as the shell's windows and the tray show it, and the look of the shell's
// window classes.
#include <windows.h>

#include "platform/window_utils.h"
#include "ui/program_icon.h"
#include "ui/window.h"

namespace cleaner {

// The program's icon (resource 1), or the system's application icon when the program has none.
using ui::ProgramIcon;
using ui::ProgramIconOfSize;

// This process's top-level window of the class, or nullptr (a second start's window lives in
// another process).
using platform::OwnTopWindow;

// A window class of this program: a white background and the program's icon.
ui::WindowClass ShellClass(const wchar_t* name, const wchar_t* cursor);

}  // namespace cleaner
