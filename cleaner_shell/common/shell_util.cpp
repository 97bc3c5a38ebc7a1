/*
 * Builds the window class that the shell's windows share, with the given cursor, a white stock
 * brush and the program's large and small icons.
 */
#include "cleaner_shell/common/shell_util.h"

namespace cleaner {

ui::WindowClass ShellClass(const wchar_t* name, const wchar_t* cursor) {
  ui::WindowClass cls{name};
  cls.cursor = cursor;
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cls.icon = ProgramIcon(false);
  cls.smallIcon = ProgramIcon(true);
  return cls;
}

}  // namespace cleaner
