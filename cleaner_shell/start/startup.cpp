/*
 * Runs the program's start. Main stores the trimmed arguments. If another instance holds the named
 * mutex, Main asks that instance to come to the front and stops; otherwise it prepares state and
 * starts the user interface. PrepareProgram loads constants, paths, settings, the first-run
 * marker, statistics, sounds, the language and the ignore list, and makes sure the backup folder
 * exists. On a first run it also saves default settings and sets the marker. Optional steps
 * installed elsewhere run through Run, which skips those that are not set.
 */
#include "cleaner_shell/start/startup.h"

#include <windows.h>

#include <cwchar>

#include "cleaner_shell/common/shell_windows.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/main_settings.h"
#include "cleaner_shell/start/start_application.h"
#include "engine/app_paths.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "engine/scan_system_paths.h"
#include "platform/advanced_registry.h"
#include "platform/check_path.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"
#include "platform/sounds.h"

namespace cleaner {

namespace {
// The "Local\" prefix puts the mutex in the session's namespace, so only instances in the same
// session see each other.
constexpr const wchar_t* kInstanceMutex = L"Local\\Olvaren.Registry Velmora 2012.Clerovan";
// The name of the value under HiddenUserKey that holds the first-run marker.
constexpr const wchar_t* kFirstRunValue = L"KVLDMPRZ";

// A step that was never installed is nullptr and is skipped, so the start-up goes on without it.
void Run(void (*step)()) {
  if (step) step();
}
}  // namespace

std::wstring HiddenUserKey() {
  return engine::SettingsKeyPath(
      L"\\{QZT482913-QXR7730561842-QPNX9958146-VZT937264-VXR8815092637-VPNX5527619}");
}

bool AnotherInstanceRuns() {
  static const platform::SingleInstance instance(kInstanceMutex);
  return instance.AnotherRuns();
}

bool BringRunningInstanceToFront() {
  const UINT message = RegisterWindowMessageW(kBringToFrontMessage);
  if (!message) return false;
  // Only a main window of another process that answers the program's own message counts: a window
  // of another program that happens to use the class name ignores it.
  HWND window = nullptr;
  // Walks every top-level window of the main class in turn, passing the previous match so that
  // each search continues after it.
  while ((window = FindWindowExW(nullptr, window, kMainWindowClass, nullptr)) != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // This process's own windows are skipped.
    if (process == GetCurrentProcessId()) continue;
    // Grants the other process the right to take the foreground, which it needs to raise its
    // window when it answers.
    AllowSetForegroundWindow(process);
    DWORD_PTR answer = 0;
    // Waits up to 10 s per window and gives up early on a hung one. Only the reply kBroughtToFront
    // ends the search with true.
    if (SendMessageTimeoutW(window, message, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer) && answer == kBroughtToFront)
      return true;
  }
  return false;
}

void InitGlobals() {
  Globals().LangName = L"English";
  engine::SetProductConstants();
  platform::SetProgramTitle(engine::Product().AppTitle);
  Globals().SnapshotFilePath = platform::ProgramFolder() + L"\\SupOrgKeys.dat";
  engine::LoadCustomScanSettings();
  engine::LoadSystemPaths();
  LoadMainSettings();
  Run(Steps().LoadSchedule);
  // The snapshot is taken only while its file is missing, so it happens once per program folder
  // unless the file is removed.
  if (!platform::CheckPathExist(Globals().SnapshotFilePath)) Run(Steps().TakeStartupSnapshot);
  // Copied here, before PrepareProgram may apply the first-run defaults, so on a first run it
  // keeps the value as loaded.
  Globals().MonitorActive = Settings().AutoStartMonitor;
  engine::Scan().ScanMode = engine::kScanNone;
}

void CheckFirstRun() {
  platform::AdvancedRegistryCM reg;
  const std::wstring text = reg.GetStringValue(HiddenUserKey(), kFirstRunValue);
  // Only a number equal to 1 marks the first run as done.
  wchar_t* end = nullptr;
  // wcstod skips leading blanks and end marks where parsing stopped. The text counts as numeric
  // only if parsing reached the end: "1", " 1" or "1.0" mark the first run as done, while "", "2"
  // or "1x" leave FirstRun true.
  const double n = text.empty() ? 0.0 : wcstod(text.c_str(), &end);
  const bool numeric = !text.empty() && end && *end == L'\0';
  Globals().FirstRun = !(numeric && n == 1.0);
}

void SetFirstRunDone() {
  platform::AdvancedRegistryCM reg;
  reg.CreateKey(HiddenUserKey());
  reg.SetStringValue(HiddenUserKey(), kFirstRunValue, L"1");
}

// MainTrayMin and the two rows kept in engine::Switches() are not touched here and keep their
// current values.
void SetMainSettingsDefaults() {
  MainSettings& s = Settings();
  s.RunStartUP = true;
  s.AutoStartMonitor = true;
  s.AddTray = true;
  s.MainTrayClose = true;
  s.MainEndClose = false;
  s.ScanTrayClose = false;
  s.ScanTrayMin = true;
}

void SetCustomScanDefaults() { engine::CustomScan() = engine::CustomScanFlags::All(true); }

// Defaults are applied in memory, then saved, then the marker is written. Because RunStartUP is
// now true, SaveMainSettings also writes the autostart value.
void SetFirstRunDefaults() {
  SetCustomScanDefaults();
  SetMainSettingsDefaults();
  engine::SaveCustomScanSettings();
  SaveMainSettings();
  SetFirstRunDone();
}

void LoadStartLanguage() {
  platform::AdvancedRegistryCM reg;
  if (reg.GetStringValue(kMachineLanguageKey, L"Language").empty())
    reg.SetStringValue(kMachineLanguageKey, L"Language", L"German.lng");
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
}

void PrepareProgram() {
  InitGlobals();
  CheckFirstRun();
  engine::LoadScanStatics();
  platform::LoadSoundPaths();
  LoadStartLanguage();
  engine::LoadIgnoreList();
  const std::wstring& backups = engine::Paths().RegBackupsPath;
  // Created only when missing. CreateDirectoryW makes the last folder of the path only, and its
  // result is not checked.
  if (!platform::CheckPathExist(backups)) CreateDirectoryW(backups.c_str(), nullptr);
  if (Globals().FirstRun) SetFirstRunDefaults();
}

bool Main(const std::wstring& arguments) {
  // The arguments are stored before the instance test, so they are kept even when this start stops
  // early.
  Cmd().CmdLine = TrimCommandLine(arguments);
  if (AnotherInstanceRuns()) {
    BringRunningInstanceToFront();
    return false;
  }
  engine::Switches().HidePlayGame = false;
  PrepareProgram();
  StartApplication();
  // The language file is loaded a second time, after the user interface has started.
  LoadStartLanguage();
  return true;
}

}  // namespace cleaner
