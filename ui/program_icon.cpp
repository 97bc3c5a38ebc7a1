/*
 * Loads icon resource 1 of the program's file at the asked size, falling back to the system
 * application icon; both are loaded shared.
 */
#include "ui/program_icon.h"

namespace ui {

HICON ProgramIcon(bool small) { return ProgramIconOfSize(GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON)); }

HICON ProgramIconOfSize(int pixels) {
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_SHARED);
  if (!icon) icon = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, pixels, pixels, LR_SHARED);
  return static_cast<HICON>(icon);
}

}  // namespace ui
