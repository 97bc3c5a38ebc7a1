/*
 * Loads the program icon at a given pixel size, and registers the shell's window classes with that
 * icon.
 */
#include "cleaner_shell/shell_util.h"

namespace cleaner {

// The size comes from the system metrics for small or large icons, so it follows the display
// settings.
HICON ProgramIcon(bool small) { return ProgramIconOfSize(GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON)); }

HICON ProgramIconOfSize(int pixels) {
  // Loaded with LR_SHARED, so the system owns the handle: the same size returns the same icon, and
  // callers must not destroy it.
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_SHARED);
  if (!icon) icon = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, pixels, pixels, LR_SHARED);
  return static_cast<HICON>(icon);
}

void RegisterShellClass(const wchar_t* name, WNDPROC proc, const wchar_t* cursor) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, cursor);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.hIcon = ProgramIcon(false);
  wc.hIconSm = ProgramIcon(true);
  wc.lpszClassName = name;
  // The result is ignored: if the class is already registered, the call fails and the first
  // registration is kept.
  RegisterClassExW(&wc);
}

}  // namespace cleaner
