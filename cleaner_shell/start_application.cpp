#include "cleaner_shell/start_application.h"

#include "cleaner_shell/command_line.h"
#include "cleaner_shell/main_form.h"
#include "cleaner_shell/main_settings.h"
#include "cleaner_shell/scan_window_host.h"
#include "cleaner_shell/splash_form.h"
#include "cleaner_shell/tray.h"

namespace cleaner {

void StartApplication() {
  ParseCommandLine();
  // A tray-mode start: the autostart command's "/T" while the setting asks for the tray icon.
  Cmd().StartInTray = Settings().AddTray && Cmd().TraySwitch;
  // The icon comes before any window could hide, so the program stays reachable.
  if (Cmd().StartInTray) EnsureTrayIcon();
  if (!Cmd().HideSplash) {
    ShowSplash();
  } else {
    MainForm* main = MainForm::Load();
    if (main && !Cmd().HideMain && !Cmd().StartInTray) main->SetVisible(true);
  }
}

void StartAutoScan() {
  if (Cmd().CmdScanMode != 3 || !Cmd().AutoMode) return;
  StartQuickScan(Cmd().HideScan);
}

}  // namespace cleaner
