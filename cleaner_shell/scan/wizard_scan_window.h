#pragma once
// The scan wizard's window as the shell's scan window.
namespace cleaner {

// Installs it in place of the stand-in; the program calls it once at start-up.
void InstallScanWindow();

}  // namespace cleaner
