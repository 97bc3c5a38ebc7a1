#pragma once
// What the scan window needs of the cleaner's shell besides engine::Shell(): the game window.
// The shell installs its own; the plain one does nothing.
namespace wizard {

class ScanWindowShell {
 public:
  virtual ~ScanWindowShell() = default;
  // Shows the game window, not modal and without an owner; a failure is ignored.
  virtual void ShowGameWindow() {}
};

ScanWindowShell& ScanShell();
// Installs the shell's implementation (not owned); nullptr brings back the plain one.
void SetScanWindowShell(ScanWindowShell* shell);

}  // namespace wizard
