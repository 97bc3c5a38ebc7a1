#include "cleaner_shell/scan/scan_window_host.h"

#include "cleaner_shell/common/shell_windows.h"
#include "cleaner_shell/start/command_line.h"
#include "engine/scan_state.h"
#include "platform/busy_guard.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"

namespace cleaner {

namespace {
ScanWindowHost standIn;
ScanWindowHost* currentHost = &standIn;
}  // namespace

void ScanWindowHost::ShowAndScan(bool /*hidden*/) {
  // What the scan window does when it unloads: no scan, main window visible again.
  engine::Scan().ScanMode = engine::kScanNone;
  if (Cmd().HideMain) return;
  SetMainWindowVisible(true);
}

ScanWindowHost& ScanWindow() { return *currentHost; }
void SetScanWindowHost(ScanWindowHost* host) { currentHost = host ? host : &standIn; }

bool ScanCommandsAllowed() { return engine::Scan().ScanMode == engine::kScanNone && !platform::IsBusy(); }

bool StartQuickScan(bool hidden) {
  if (!ScanCommandsAllowed()) return false;
  {
    platform::BusyScope busy(platform::BusyWork::Scan);
    platform::PlayFormLoadSound();
    engine::Scan().ScanMode = engine::kScanQuick;
    ScanWindow().Open(hidden);
    SetMainWindowVisible(false);
    ScanWindow().ShowAndScan(hidden);
  }
  // The scan is over: the main window, seen or not, shows its figures and free commands now,
  // not only when it is next activated.
  ShowMainWindowState();
  return true;
}

void StartAutoScan() {
  if (Cmd().CmdScanMode != 3 || !Cmd().AutoMode) return;
  StartQuickScan(Cmd().HideScan);
}

}  // namespace cleaner
