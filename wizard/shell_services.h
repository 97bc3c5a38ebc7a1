#pragma once
// What the scan window needs of the cleaner's shell (tray icon, main window, program exit).
// The shell installs its implementation at start-up; until then every call does nothing, but
// the exit still ends the process.
#include <windows.h>

#include <string>

namespace wizard {

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Takes the program's icon out of the notification area; nothing when none is shown.
  virtual void RemoveTrayIcon() {}
  // Shows the scan progress in the tray tip; nothing when no tray icon is shown.
  virtual void SetScanProgressTip() {}
  // Shows or hides the main window (loading it when needed).
  virtual void ShowMainWindow(bool /*visible*/) {}
  // Sets the tray tip (with the main window's icon); nothing when no tray icon is shown.
  virtual void ModifyTrayTip(const std::wstring& /*tip*/) {}
  // The tip of an idle program: CompanyName + " - " + AppName.
  virtual void ResetTrayTip() {}
  // The program's icon, as the main window shows it.
  virtual HICON MainWindowIcon() { return nullptr; }
  // The statistics reset of the main window (also refreshes its panel).
  virtual void ResetCounter() {}
  // Shows the game window, not modal and without an owner; a failure is ignored.
  virtual void ShowGameWindow() {}
  // Ends the program at once; the silent one only ends the process through the exit seam.
  virtual void ExitApplication();
};

ShellServices& Shell();
// Installs the shell's implementation (not owned); nullptr brings back the silent one.
void SetShellServices(ShellServices* shell);

}  // namespace wizard
