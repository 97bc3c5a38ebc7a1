// Clerovan, the registry cleaner.
#include <windows.h>
#include <commctrl.h>

#include "cleaner_shell/scan/wizard_scan_window.h"
#include "cleaner_shell/shell_dialogs_impl.h"
#include "cleaner_shell/shell_services_impl.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/startup.h"
#include "cleaner_shell/start/startup_snapshot.h"
#include "ui/pump.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof(icc);
  icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  // Registers the standard and Win95 common-control classes before any window or control is
  // created.
  InitCommonControlsEx(&icc);
  cleaner::InstallShellServices();
  cleaner::InstallShellDialogs();
  cleaner::InstallScanWindow();
  cleaner::InstallStartupSnapshot();
  // When Main returns false, the process ends with code 0 and never enters the message loop;
  // otherwise the loop's result becomes the exit code.
  if (!cleaner::Main(cleaner::ArgumentsOf(GetCommandLineW()))) return 0;
  return ui::RunMessageLoop();
}
