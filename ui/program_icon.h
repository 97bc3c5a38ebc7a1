#pragma once
// The running program's own icon (icon resource 1 of its file), which its windows show in their
// captions and the tray shows; the system's application icon when the file has none.
#include <windows.h>

namespace ui {

// At the system's caption size (small) or its large icon size; shared, never destroyed.
HICON ProgramIcon(bool small);
// The same picture at a size of its own (48 for a header or the splash).
HICON ProgramIconOfSize(int pixels);

}  // namespace ui
