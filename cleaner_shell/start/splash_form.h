#pragma once
// The start-up picture: a borderless, always-on-top window at the centre of the screen that hands
// over to the main window on its fourth timer tick.
#include <windows.h>

namespace cleaner {

// How long the splash stays: four ticks of this interval.
inline constexpr unsigned kSplashTickMs = 400;
inline constexpr int kSplashTicks = 4;

// Creates and shows the splash; its load loads the main window (hidden). nullptr on failure.
HWND ShowSplash();
// The splash window while it is shown.
HWND SplashWindow();

}  // namespace cleaner
