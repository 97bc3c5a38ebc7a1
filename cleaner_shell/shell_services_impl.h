#pragma once
// The shell's side of what the engine and the scan window call (tray tip, main window, reset,
// the engine's error boxes).
namespace cleaner {

// Installs the shell's implementations as wizard::Shell() and engine::Notices().
void InstallShellServices();

}  // namespace cleaner
