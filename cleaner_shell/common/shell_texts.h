/*
 * Names for language entry numbers, grouped by the window that shows them. Each value is an entry
 * number handed to platform::Lang, as the About and games windows do, and the numbers follow no
 * order within a group. Several entries serve more than one window, such as kSpeedUpWindows and
 * kSettings on both the main window and the tray menu. Changing a value changes which text appears
 * wherever the name is used.
 */
#pragma once
// The language entries the cleaner's shell windows use, by name.

namespace cleaner::texts {

// Main window: commands and their tips.
inline constexpr int kScanRegistry = 2;
// Group values are scattered, so a new entry needs its own number and cannot be inferred from its
// neighbours.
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
// Also one of the tray menu's items, as the menu group's comment notes.
inline constexpr int kSettings = 306;
inline constexpr int kMinimiseToTrayTip = 547;
// The About window uses this entry as the tip of its "X" button.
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
// Tips are separate entries from their commands, so a caption and its tip are translated apart.
inline constexpr int kNever = 22;  // the last scan's text before any scan

// Tray tip while a scan runs.
inline constexpr int kScanning = 189;
// kScanFinished is the lower number even though it follows kScanning in time.
inline constexpr int kScanFinished = 188;

// Settings dialog.
inline constexpr int kResetDefaults = 60;
// Settings entries mostly pair a caption with a tip entry, such as kStartMonitor 1291 and
// kStartMonitorTip 1292.
inline constexpr int kCancel = 108;
inline constexpr int kOK = 316;
inline constexpr int kSendToTray = 1192;
inline constexpr int kStartWithWindows = 1211;
inline constexpr int kAutoRepair = 1213;
inline constexpr int kAutoShutDown = 1215;
inline constexpr int kStartUpFrame = 1289;
inline constexpr int kStartWithWindowsTip = 1290;
inline constexpr int kStartMonitor = 1291;
inline constexpr int kStartMonitorTip = 1292;
inline constexpr int kMainWindowFrame = 1293;
inline constexpr int kAddTrayIcon = 1294;
inline constexpr int kAddTrayIconTip = 1295;
inline constexpr int kMinimiseToTrayBox = 1296;
inline constexpr int kMinimiseToTrayBoxTip = 1297;
inline constexpr int kOnCloseFrame = 1298;
inline constexpr int kSendToTrayTip = 1299;
inline constexpr int kEndProgram = 1300;
inline constexpr int kEndProgramTip = 1301;
inline constexpr int kScanWindowFrame = 1302;
inline constexpr int kCloseToTrayBox = 1303;
inline constexpr int kCloseToTrayBoxTip = 1304;
inline constexpr int kAutoRepairTip = 1315;
inline constexpr int kAutoShutDownTip = 1316;

// Tray pop-up menu (with kSpeedUpWindows, kAdvancedTools, kIgnoreList, kSettings, kScheduleScan).
inline constexpr int kMenuScanRegistry = 9;
// The tray menu shows one of kMenuMonitorOn and kMenuMonitorOff according to the monitor's state.
inline constexpr int kMenuExit = 801;
inline constexpr int kMenuAbout = 812;
inline constexpr int kRestoreManager = 1010;
inline constexpr int kMenuMainWindow = 1286;
inline constexpr int kMenuMonitorOn = 1287;
inline constexpr int kMenuMonitorOff = 1288;

// Language chooser, About and games windows.
inline constexpr int kLanguageNotLoaded = 137;
inline constexpr int kExitGames = 157;
// kGamesMenu names the games menu bar's pop-up, kExitGames its exit item, and kCannotPlayHere is
// the notice the movie player shows.
inline constexpr int kGamesMenu = 181;
inline constexpr int kAboutWarning = 522;
inline constexpr int kSaveLanguage = 997;
inline constexpr int kChooseLanguage = 998;
inline constexpr int kTranslatedBy = 999;
inline constexpr int kScanEngine = 1285;
inline constexpr int kCannotPlayHere = 1500;
inline constexpr int kLegalNotice = 1501;

}  // namespace cleaner::texts
