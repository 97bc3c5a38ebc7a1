#include "cleaner_shell/scan_window_host.h"

#include "cleaner_shell/command_line.h"
#include "cleaner_shell/dialog_host.h"
#include "cleaner_shell/main_form.h"
#include "cleaner_shell/shell_util.h"
#include "engine/busy_guard.h"
#include "engine/scan_state.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"

namespace cleaner {

namespace {
ScanWindowHost standIn;
ScanWindowHost* currentHost = &standIn;
ShellDialogs silentDialogs;
ShellDialogs* currentDialogs = &silentDialogs;
}  // namespace

void ScanWindowHost::ShowAndScan(bool /*hidden*/) {
  // What the scan window does when it unloads: no scan, main window visible again.
  engine::Scan().ScanMode = engine::kScanNone;
  if (Cmd().HideMain) return;
  if (MainForm* main = MainForm::Instance()) main->SetVisible(true);
}

ScanWindowHost& ScanWindow() { return *currentHost; }
void SetScanWindowHost(ScanWindowHost* host) { currentHost = host ? host : &standIn; }

ShellDialogs& Dialogs() { return *currentDialogs; }
void SetShellDialogs(ShellDialogs* dialogs) { currentDialogs = dialogs ? dialogs : &silentDialogs; }

bool ScanCommandsAllowed() { return engine::Scan().ScanMode == engine::kScanNone && !engine::IsBusy(); }

bool StartQuickScan(bool hidden) {
  if (!ScanCommandsAllowed()) return false;
  {
    engine::BusyScope busy(engine::BusyWork::Scan);
    platform::PlayFormLoadSound();
    engine::Scan().ScanMode = engine::kScanQuick;
    ScanWindow().Open(hidden);
    if (MainForm* main = MainForm::Instance()) main->SetVisible(false);
    ScanWindow().ShowAndScan(hidden);
  }
  // The scan is over: the main window, seen or not, shows its figures and free commands now,
  // not only when it is next activated.
  if (MainForm* main = MainForm::Instance()) main->ShowCurrentState();
  return true;
}

}  // namespace cleaner
