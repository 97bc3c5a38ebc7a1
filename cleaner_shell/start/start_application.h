#pragma once
// After the start-up: the switches, the splash and the main window (whose load runs the
// automatic scan).
namespace cleaner {

// Parses the switches, shows the splash (it loads the main window) or the main window at once,
// and with a tray-mode start adds the tray icon.
void StartApplication();

}  // namespace cleaner
