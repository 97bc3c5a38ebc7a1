#pragma once
// After the start-up: the switches, the splash, the main window and the automatic scan.
namespace cleaner {

// Parses the switches, shows the splash (it loads the main window) or the main window at once,
// and with a tray-mode start adds the tray icon.
void StartApplication();
// The automatic quick scan ("/Q" with "/Auto"); the main window's load runs it.
void StartAutoScan();

// The splash: how long it stays (four ticks of this interval).
inline constexpr unsigned kSplashTickMs = 400;
inline constexpr int kSplashTicks = 4;

}  // namespace cleaner
