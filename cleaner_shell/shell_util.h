#pragma once
// Small window and sound helpers of the shell's windows.
#include <windows.h>

namespace cleaner {

// The program's sounds (Sounds\FormLoad.wav, Sounds\Click.wav); a missing file plays nothing.
void PlayFormLoadSound();
void PlayClickSound();

// Constant alpha (0..255) through the layered style; false when a step failed.
bool SetWindowAlpha(HWND window, int alpha);
void SetFormOnTop(HWND window, bool onTop);

// The program's icon (resource 1), or the system's application icon when the program has none.
HICON ProgramIcon(bool small);
// The same picture at a size of its own (48 for the header and the splash).
HICON ProgramIconOfSize(int pixels);

}  // namespace cleaner
