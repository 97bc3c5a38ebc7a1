#pragma once
// The cleaner's real windows behind cleaner::Dialogs(): the main window and the tray call them
// through the ShellDialogs interface, so tests can put recorders in their place.
#include "cleaner_shell/common/dialog_host.h"

namespace cleaner {

class ShellDialogsImpl : public ShellDialogs {
 public:
  void ShowSettings(HWND owner) override;
  void ShowSchedule(HWND owner) override;
  void ShowAbout(HWND owner) override;
  void ShowRestoreList(HWND owner) override;
  void ShowIgnoreList(HWND owner) override;
  void ShowLanguageChooser(HWND owner) override;
  void ShowRestoreListModeless(HWND owner) override;
  void ShowIgnoreListModeless(HWND owner) override;
  void ShowTrayMenu(HWND owner, POINT screen) override;
  void HideTrayMenu() override;
  bool ScheduleEnabled() override;
  void SchedulerTick() override;
};

// Installs the real windows as cleaner::Dialogs() (once, at start-up).
void InstallShellDialogs();

}  // namespace cleaner
