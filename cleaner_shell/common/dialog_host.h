#pragma once
// The windows the main window and the tray open that are built elsewhere (settings, schedule,
// About, backup list, ignore-list editor, language chooser, tray pop-up menu) and the scheduler's
// heartbeat. Until the shell installs the real ones (tests run without), every call does nothing.
#include <windows.h>

namespace cleaner {

class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;
  // Modal windows over the owner.
  virtual void ShowSettings(HWND /*owner*/) {}
  virtual void ShowSchedule(HWND /*owner*/) {}
  virtual void ShowAbout(HWND /*owner*/) {}
  virtual void ShowRestoreList(HWND /*owner*/) {}
  virtual void ShowIgnoreList(HWND /*owner*/) {}
  virtual void ShowLanguageChooser(HWND /*owner*/) {}
  // The backup list and the ignore-list editor modeless, in normal state (the pop-up menu's
  // items); owner is the main window, which the Restore Manager opens over.
  virtual void ShowRestoreListModeless(HWND /*owner*/) {}
  virtual void ShowIgnoreListModeless(HWND /*owner*/) {}
  // The tray pop-up menu, modeless; at (-1, -1) it places itself at the cursor, otherwise its top
  // left corner goes to the given screen point.
  virtual void ShowTrayMenu(HWND /*owner*/, POINT /*screen*/) {}
  virtual void HideTrayMenu() {}
  // The schedule: whether its timer runs, and one tick of it (every 900 ms).
  virtual bool ScheduleEnabled() { return false; }
  virtual void SchedulerTick() {}
};

ShellDialogs& Dialogs();
// Installs the real windows (not owned); nullptr brings back the silent placeholders.
void SetShellDialogs(ShellDialogs* dialogs);

}  // namespace cleaner
