#pragma once
// The language entries the cleaner's shell windows use, by name.

namespace cleaner::texts {

// Main window: commands and their tips.
inline constexpr int kScanRegistry = 2;
inline constexpr int kSpeedUpWindows = 3;
inline constexpr int kQuickScan = 10;
inline constexpr int kCustomScan = 11;
inline constexpr int kRestore = 12;
inline constexpr int kAbout = 13;
inline constexpr int kAdvancedTools = 14;
inline constexpr int kScanRegistryTip = 15;
inline constexpr int kSpeedUpWindowsTip = 16;
inline constexpr int kCustomScanTip = 19;
inline constexpr int kRestoreTip = 20;
inline constexpr int kAboutTip = 21;
inline constexpr int kIgnoreList = 26;
inline constexpr int kCheckForUpdates = 27;
inline constexpr int kCheckForUpdatesTip = 28;
inline constexpr int kHelp = 29;
inline constexpr int kHelpTip = 30;
inline constexpr int kQuickScanTip = 33;
inline constexpr int kLanguage = 90;
inline constexpr int kLanguageTip = 91;
inline constexpr int kScanRegistryAbout = 178;
inline constexpr int kSpeedUpWindowsAbout = 179;
inline constexpr int kAdvancedToolsAbout = 180;
inline constexpr int kSettings = 306;
inline constexpr int kMinimiseToTrayTip = 547;
inline constexpr int kCloseToTrayTip = 578;
inline constexpr int kIgnoreListTip = 1044;
inline constexpr int kScheduleScan = 1193;
inline constexpr int kTagline = 1426;

// Statistics panel.
inline constexpr int kScanStatistics = 4;
inline constexpr int kLastScan = 5;
inline constexpr int kErrorsLastTime = 6;
inline constexpr int kErrorsInTotal = 7;
inline constexpr int kResetCounter = 8;
inline constexpr int kResetCounterTip = 17;
inline constexpr int kNever = 22;  // the last scan's text before any scan

// Tray tip while a scan runs.
inline constexpr int kScanning = 189;

}  // namespace cleaner::texts
