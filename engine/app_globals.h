#pragma once
// The cleaner's product constants, automatic-mode flags and paths: set once at start-up, read
// everywhere, cleared on the way out.
#include <cstdint>
#include <string>

namespace engine {

struct AppGlobals {
  // Product texts.
  std::wstring CompanyName;
  std::wstring AppName;
  std::wstring AppTitle;
  std::wstring AppVersion;
  std::wstring AppBuild;           // build date, DDMMYYYY
  std::wstring ScanEngineVersion;
  std::wstring RestoreManagerVersion;
  std::wstring CompanyWebSite;
  std::wstring CompanyEmail;
  // Paths.
  std::wstring RegBackupsPath;     // program folder + "\RegBackups"
  std::wstring LangFileName;       // set only by the language chooser, e.g. "German.lng"
  // Switches and settings that decide an automatic repair and shutdown.
  bool AutoMode = false;           // "/Auto"
  bool ShutDownAfterScan = false;  // "/Shut"
  bool AutoRepair = false;         // Main Settings
  bool AutoShutDown = false;
  bool SChAutoRepair = false;      // Scan Schedule Settings
  bool SChAutoTurnOff = false;
  bool HidePlayGame = false;
  // The backup the Restore Manager works on.
  std::wstring SelectedBackupFile;  // file name of its ".reg" file, without folder
  std::int64_t BackupKeysCount = 0;
};

// The one instance for the process, kept in engine::State().
AppGlobals& App();

// Sets the product texts and the backup folder (the constants part of the start-up).
void SetProductConstants();

// "HKEY_CURRENT_USER\Software\" + CompanyName + "\" + AppName + section; the section begins
// with a backslash ("\Custom Scan Settings").
std::wstring SettingsKeyPath(const std::wstring& section);

}  // namespace engine
