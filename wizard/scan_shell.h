#pragma once
// What the scan window needs of the cleaner's shell besides engine::Shell(): the game window and
// the idle tray tip. The shell installs its own; the plain one does nothing.
namespace wizard {

class ScanWindowShell {
 public:
  virtual ~ScanWindowShell() = default;
  virtual void ShowGameWindow() {}
  // The tray tip of an idle program: CompanyName + " - " + AppName.
  virtual void ResetTrayTip() {}
};

ScanWindowShell& ScanShell();
// Installs the shell's implementation (not owned); nullptr brings back the plain one.
void SetScanWindowShell(ScanWindowShell* shell);

}  // namespace wizard
