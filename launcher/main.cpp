// Hubrane, the suite's launcher.
#include <windows.h>
#include <commctrl.h>

#include "launcher/launcher_main.h"
#include "ui/pump.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof(icc);
  icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  // Common controls must be registered before Main creates any window.
  InitCommonControlsEx(&icc);
  // When Main returns false, the process ends with 0 and never enters the message loop.
  if (!launcher::Main(showCommand)) return 0;
  return ui::RunMessageLoop();
}
