#pragma once
// What the settings dialog shows, apart from its window: filled from the ten main settings,
// put back to the fixed defaults, and taken into the settings (then saved) on OK.
namespace cleaner {

struct SettingsModel {
  bool autoStart = false;       // RunStartUP
  bool autoMonitor = false;     // AutoStartMonitor
  bool addTrayIcon = false;     // AddTray
  bool mainMinToTray = false;   // MainTrayMin
  bool sendToTray = false;      // MainTrayClose
  bool endApplication = false;  // MainEndClose
  bool scanCloseToTray = false; // ScanTrayClose
  bool scanMinToTray = false;   // ScanTrayMin
  bool autoRepair = false;
  bool autoShutDown = false;
  bool operator==(const SettingsModel&) const = default;
};

// CheckStartUP, then the settings as they are in memory; the shutdown box follows auto repair.
SettingsModel ChoicesFromSettings();
// The Reset Defaults values.
SettingsModel DefaultChoices();
// Auto shutdown only goes with auto repair: without it the box is cleared (and disabled).
void CoupleAutoShutDown(SettingsModel& choices);
inline bool AutoShutDownEnabled(const SettingsModel& choices) { return choices.autoRepair; }
// OK: the choices into the settings, then SaveMainSettings.
void SaveChoices(const SettingsModel& choices);

}  // namespace cleaner
