#pragma once
// What the engine and the scan window need of the cleaner's shell (tray icon, main window).
// The shell installs its implementation at start-up; until then every call does nothing.
namespace engine {

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Takes the program's icon out of the notification area; nothing when none is shown.
  virtual void RemoveTrayIcon() {}
  // Shows the scan progress in the tray tip; nothing when no tray icon is shown.
  virtual void SetScanProgressTip() {}
  // Shows or hides the main window (loading it when needed).
  virtual void ShowMainWindow(bool /*visible*/) {}
};

ShellServices& Shell();
// Installs the shell's implementation (not owned); nullptr brings back the silent one.
void SetShellServices(ShellServices* shell);

}  // namespace engine
