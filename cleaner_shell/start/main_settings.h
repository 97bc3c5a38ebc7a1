#pragma once
// The cleaner's ten per-user Boolean settings ("Main Settings") and the autostart entry under the
// Windows Run key that follows RunStartUP.
#include <string>

namespace cleaner {

struct MainSettings {
  bool RunStartUP = false;
  bool AutoStartMonitor = false;
  bool AddTray = false;
  bool MainTrayClose = false;
  bool MainTrayMin = false;
  bool MainEndClose = false;
  bool ScanTrayClose = false;
  bool ScanTrayMin = false;
  // AutoRepair and AutoShutDown live in engine::Switches(), where the scan window reads them.
};

MainSettings& Settings();

inline constexpr const wchar_t* kMainSettingsSection = L"\\Main Settings";

// Where the autostart value lives. Tests point it elsewhere so they never touch the real entry.
struct AutostartLocation {
  std::wstring KeyPath = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  std::wstring ValueName = L"Olvaren - Registry Velmora 2009";
};
AutostartLocation& Autostart();

// "\"" + program folder + "\" + program file name without extension + ".exe\"/T".
std::wstring AutostartCommand();

// Reads the ten values; a text that does not convert leaves its variable as it is.
void LoadMainSettings();
// Creates the section, writes the ten values as "True"/"False" and brings the autostart value in
// line with RunStartUP (written when True, deleted when False).
void SaveMainSettings();
// RunStartUP := False in memory when the autostart value is missing or names another program
// (compared without regard to case, as the system compares paths). The stored value is left alone:
// it changes only with the next save, so a dialog that is cancelled removes nothing.
void CheckStartUP();

}  // namespace cleaner
