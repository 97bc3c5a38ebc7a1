#pragma once
// The shell's side of what the engine and the scan window call (tray tip, main window, reset).
namespace cleaner {

// Installs the shell's implementation as engine::Shell().
void InstallShellServices();

}  // namespace cleaner
