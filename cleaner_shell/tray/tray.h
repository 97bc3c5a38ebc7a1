#pragma once
// The program's one notification-area icon and the hidden window that owns it, receives its mouse
// messages and hosts the scheduler's 900 ms timer.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "cleaner_shell/common/shell_windows.h"

namespace cleaner {

inline constexpr UINT kTrayCallbackMessage = WM_MOUSEMOVE;  // the icon's messages come as 512
inline constexpr UINT kTrayIconId = 1;
inline constexpr size_t kTrayTipLength = 63;                 // characters shown of a tip

// The scheduler's timer on the tray window, which is created when needed: the one switch.
void SetSchedulerTimer(bool on);
bool SchedulerTimerRunning();
// The icon marker (the tray window's caption): "1" once the icon was added.
bool TrayIconAdded();

// Fill the record anew and add the icon / change its tip; the marker becomes "1" on add, also when
// the shell refused the icon.
void AddTrayIcon(HICON icon, const std::wstring& text, HWND window);
void ModifyTrayTip(HICON icon, const std::wstring& text, HWND window);
// Deletes the icon of the last add or modify; quiet when there is none.
void RemoveTrayIcon();

// CompanyName - AppName  [ <entry>  ( <percent> % ) ]
std::wstring ScanProgressTip(const std::wstring& entry, int percent);
// The progress tip of the running scan (entry 189 and ScanPercent); nothing while no icon is shown.
void SetScanProgressTip();
// CompanyName + " - " + AppName.
std::wstring IdleTrayTip();

// The cursor position in screen pixels, as last read by UpdateCursorPos.
void UpdateCursorPos();
POINT CursorPos();

// Tests count the shell calls instead of making them. nullptr: the real Shell_NotifyIconW.
using NotifyIconFn = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
void SetNotifyIconFunction(NotifyIconFn fn);
// The record as last sent (for tests).
const NOTIFYICONDATAW& TrayIconData();

}  // namespace cleaner
