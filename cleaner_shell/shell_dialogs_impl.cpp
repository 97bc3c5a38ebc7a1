#include "cleaner_shell/shell_dialogs_impl.h"

#include "cleaner_shell/about_form.h"
#include "cleaner_shell/lang_form.h"
#include "cleaner_shell/settings_form.h"
#include "cleaner_shell/tray_menu.h"

namespace cleaner {

// A window not built yet keeps the silent placeholder of the interface.

void ShellDialogsImpl::ShowSettings(HWND owner) { SettingsForm::ShowModal(owner); }

void ShellDialogsImpl::ShowSchedule(HWND owner) { ShellDialogs::ShowSchedule(owner); }

void ShellDialogsImpl::ShowAbout(HWND owner) { AboutForm::Show(owner); }

void ShellDialogsImpl::ShowRestoreList(HWND owner) { ShellDialogs::ShowRestoreList(owner); }

void ShellDialogsImpl::ShowIgnoreList(HWND owner) { ShellDialogs::ShowIgnoreList(owner); }

void ShellDialogsImpl::ShowLanguageChooser(HWND owner) { LangForm::ShowModal(owner); }

void ShellDialogsImpl::ShowTrayMenu(HWND, POINT screen) { TrayMenu::Open(screen); }

void ShellDialogsImpl::HideTrayMenu() { TrayMenu::CloseCurrent(); }

bool ShellDialogsImpl::ScheduleEnabled() { return ShellDialogs::ScheduleEnabled(); }

void ShellDialogsImpl::SchedulerTick() { ShellDialogs::SchedulerTick(); }

void InstallShellDialogs() {
  static ShellDialogsImpl dialogs;
  SetShellDialogs(&dialogs);
}

}  // namespace cleaner
