#include "cleaner_shell/start/start_application.h"

#include "cleaner_shell/common/shell_windows.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/main_settings.h"
#include "cleaner_shell/start/splash_form.h"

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
    LoadMainWindow(!Cmd().HideMain && !Cmd().StartInTray);
  }
}

}  // namespace cleaner
