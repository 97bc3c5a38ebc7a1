#pragma once
// The cleaner's start-up: one instance only, product constants and paths, stored settings,
// statistics, language and ignore list, the backup folder, and the first-run defaults.
#include <string>

#include "cleaner_shell/start/shell_globals.h"

namespace cleaner {

// "HKEY_CURRENT_USER\Software\<CompanyName>\<AppName>\{...}": the first-run marker's key.
std::wstring HiddenUserKey();
// The machine-wide key whose "Language" value the start-up fills when it is empty.
inline constexpr const wchar_t* kMachineLanguageKey = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Olvaren\\PC Velmora 2012";

// Another instance of the program runs (in this session, started from any folder). The first
// call takes the program's named mutex and keeps it for the life of the process.
bool AnotherInstanceRuns();
// A second start: the running instance's main window is shown, restored and brought to the front,
// so a program started hidden (or left in the tray) can always be opened again. False when no
// running instance answered (it shows its splash, or its main window is not loaded yet).
bool BringRunningInstanceToFront();

void InitGlobals();
void CheckFirstRun();
void SetFirstRunDone();
void SetMainSettingsDefaults();
void SetCustomScanDefaults();
void SetFirstRunDefaults();
void LoadStartLanguage();
// Everything before the windows: steps 3 to 10 of the start (constants, settings, statistics,
// language, ignore list, backup folder, first run).
void PrepareProgram();
// The entry procedure: the command line (arguments only), the instance test, PrepareProgram,
// StartApplication and the second language load. False when another instance runs: nothing was
// done but bringing that instance's main window to the front.
bool Main(const std::wstring& arguments);

}  // namespace cleaner
