/*
 * Moves the settings dialog's ten choices between a SettingsModel and the stored settings.
 * ChoicesFromSettings reads eight of them from the main settings and two from the engine's
 * switches, then tidies the result so it can be shown. DefaultChoices gives the Reset Defaults
 * values. SaveChoices writes every field back and then calls SaveMainSettings.
 */
#include "cleaner_shell/dialogs/settings_model.h"

#include "cleaner_shell/start/main_settings.h"
#include "engine/auto_mode.h"

namespace cleaner {

SettingsModel ChoicesFromSettings() {
  // CheckStartUP runs before the settings are read, so RunStartUP is read only after that call.
  CheckStartUP();
  const MainSettings& s = Settings();
  SettingsModel c;
  c.autoStart = s.RunStartUP;
  c.autoMonitor = s.AutoStartMonitor;
  c.addTrayIcon = s.AddTray;
  c.mainMinToTray = s.MainTrayMin;
  c.sendToTray = s.MainTrayClose;
  c.endApplication = s.MainEndClose;
  c.scanCloseToTray = s.ScanTrayClose;
  c.scanMinToTray = s.ScanTrayMin;
  c.autoRepair = engine::Switches().AutoRepair;
  c.autoShutDown = engine::Switches().AutoShutDown;
  // One option group shows one choice: ending the program wins, as the main window's close
  // button reads it first.
  if (c.sendToTray && c.endApplication) c.sendToTray = false;
  // Example: stored AutoRepair false with AutoShutDown true comes out with both false, so the
  // dialog never shows a ticked but disabled shutdown box.
  CoupleAutoShutDown(c);
  return c;
}

SettingsModel DefaultChoices() {
  SettingsModel c;
  // autoRepair and autoShutDown stay false, which already satisfies CoupleAutoShutDown, and only
  // sendToTray of the close-option pair is set.
  c.autoStart = c.autoMonitor = c.addTrayIcon = c.scanMinToTray = true;
  c.sendToTray = true;
  return c;
}

void CoupleAutoShutDown(SettingsModel& choices) {
  if (!choices.autoRepair) choices.autoShutDown = false;
}

void SaveChoices(const SettingsModel& c) {
  MainSettings& s = Settings();
  s.RunStartUP = c.autoStart;
  s.AutoStartMonitor = c.autoMonitor;
  s.AddTray = c.addTrayIcon;
  s.MainTrayMin = c.mainMinToTray;
  s.MainTrayClose = c.sendToTray;
  s.MainEndClose = c.endApplication;
  s.ScanTrayClose = c.scanCloseToTray;
  s.ScanTrayMin = c.scanMinToTray;
  engine::Switches().AutoRepair = c.autoRepair;
  engine::Switches().AutoShutDown = c.autoShutDown;
  SaveMainSettings();
}

}  // namespace cleaner
