/*
 * Forwards each ShellDialogs call to the window class that does the work. Owned windows open
 * modally; the "Modeless" variants open without blocking. The schedule queries read the in-memory
 * settings and the process's one scheduler. InstallShellDialogs makes a single static instance the
 * one the rest of the shell reaches.
 */
#include "cleaner_shell/shell_dialogs_impl.h"

#include "cleaner_shell/dialogs/about_form.h"
#include "cleaner_shell/dialogs/lang_form.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/schedule/schedule_form.h"
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/schedule/scheduler.h"
#include "cleaner_shell/tray/tray_menu.h"
#include "restore/ignore_form.h"
#include "restore/backup_list_form.h"

namespace cleaner {

void ShellDialogsImpl::ShowSettings(HWND owner) { SettingsForm::ShowModal(owner); }

void ShellDialogsImpl::ShowSchedule(HWND owner) { ScheduleForm::ShowModal(owner); }

void ShellDialogsImpl::ShowAbout(HWND owner) { AboutForm::Show(owner); }

void ShellDialogsImpl::ShowRestoreList(HWND owner) { restore::RestoreForm::ShowModalOver(owner); }

void ShellDialogsImpl::ShowIgnoreList(HWND owner) { restore::IgnoreForm::ShowModalOver(owner); }

void ShellDialogsImpl::ShowLanguageChooser(HWND owner) { LangForm::ShowModal(owner); }

// The modeless restore list gets no parent but keeps the owner as its second argument; the
// modeless ignore list ignores the owner completely.
void ShellDialogsImpl::ShowRestoreListModeless(HWND owner) { restore::RestoreForm::Open(nullptr, owner); }

void ShellDialogsImpl::ShowIgnoreListModeless(HWND) { restore::IgnoreForm::Open(nullptr); }

// The owner is ignored, because the menu opens at a screen point.
void ShellDialogsImpl::ShowTrayMenu(HWND, POINT screen) { TrayMenu::Open(screen); }

void ShellDialogsImpl::HideTrayMenu() { TrayMenu::CloseCurrent(); }

// Reads the flag held in memory since LoadSchScanSettings, so a value stored but not yet loaded
// has no effect.
bool ShellDialogsImpl::ScheduleEnabled() { return Schedule().SChScanEnabled; }

// Runs exactly one check of all four schedules.
void ShellDialogsImpl::SchedulerTick() { TheScheduler().Tick(); }

void InstallShellDialogs() {
  // A function-local static lives until the process ends, so the stored pointer never dangles; a
  // second call installs the same object again.
  static ShellDialogsImpl dialogs;
  SetShellDialogs(&dialogs);
}

}  // namespace cleaner
