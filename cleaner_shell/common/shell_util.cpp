#include "cleaner_shell/common/shell_util.h"

namespace cleaner {

HICON ProgramIcon(bool small) { return ProgramIconOfSize(GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON)); }

HICON ProgramIconOfSize(int pixels) {
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_SHARED);
  if (!icon) icon = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, pixels, pixels, LR_SHARED);
  return static_cast<HICON>(icon);
}

ui::WindowClass ShellClass(const wchar_t* name, const wchar_t* cursor) {
  ui::WindowClass cls{name};
  cls.cursor = cursor;
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.icon = ProgramIcon(false);
  cls.smallIcon = ProgramIcon(true);
  return cls;
}

}  // namespace cleaner
