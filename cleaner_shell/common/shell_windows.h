#pragma once
// The main window and the tray icon as the rooms below them reach them (the start-up, the scan
// window, the tray): each is defined where its window lives, main/ and tray/.
#include <windows.h>

namespace cleaner {

// The main window's class, and the message a second start of the program sends it (registered by
// this name) to bring it to the front; the window answers kBroughtToFront.
inline constexpr const wchar_t* kMainWindowClass = L"ClerovanMainForm";
inline constexpr const wchar_t* kBringToFrontMessage = L"Olvaren.Clerovan.BringMainWindowToFront";
inline constexpr LRESULT kBroughtToFront = 0x4356;

// Loads the main window (hidden; an automatic scan runs inside) and, with `show`, shows it.
void LoadMainWindow(bool show);
// The loaded main window shown or hidden; nothing while none is loaded.
void SetMainWindowVisible(bool visible);
// The loaded main window's statistics and scan commands as they stand now.
void ShowMainWindowState();
// The loaded main window back from the tray, at its home view.
void RestoreMainWindowFromTray();

// The hidden tray window, created on first use (its timer runs while the schedule is enabled).
HWND TrayWindow();
// Adds the icon with the program's tip unless it is already there.
void EnsureTrayIcon();

}  // namespace cleaner
