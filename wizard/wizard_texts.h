/*
 * Names the numeric language-entry ids that the scan window, its lists and its menus look up,
 * grouped by where the text appears. Each constant is an id, not the text itself. Being inline
 * constexpr, every includer shares one definition and needs no storage to link.
 */
#pragma once
// The language entries the scan window, its lists and its menus show, by name.

namespace wizard::texts {

// Menus over the two lists.
inline constexpr int kCheckKey = 45;
inline constexpr int kUncheckKey = 46;
inline constexpr int kCheckAllMenu = 47;
inline constexpr int kUncheckAllMenu = 48;
// The five menu ids run consecutively from 45 to 49.
inline constexpr int kJumpToRegEdit = 49;

// Captions and tips of the window's controls.
inline constexpr int kScanning = 25;
// Captions and their tips mostly pair up as consecutive ids, such as 67 and 68, 69 and 70, or 75
// and 76.
inline constexpr int kHome = 52;
inline constexpr int kRepairsFailedNote = 65;
inline constexpr int kHomeTip = 66;
inline constexpr int kNext = 67;
inline constexpr int kNextTip = 68;
inline constexpr int kFinish = 69;
inline constexpr int kFinishTip = 70;
inline constexpr int kCheckAllLink = 71;
inline constexpr int kUncheckAllLink = 73;
inline constexpr int kUncheckAllTip = 74;
inline constexpr int kFinishLink = 75;
inline constexpr int kFinishLinkTip = 76;
// Ids 77 to 89 run without a gap, from the scanned-items label through the auto-repair tip.
inline constexpr int kScannedItems = 77;
inline constexpr int kStatistics = 78;
inline constexpr int kItemsScanned = 79;
inline constexpr int kProblemsFound = 80;
inline constexpr int kProblemsUnchecked = 81;
inline constexpr int kRepairsFailed = 82;
inline constexpr int kProblemsRepaired = 83;
inline constexpr int kProblemsNotRepaired = 84;
inline constexpr int kHighRisk = 85;
inline constexpr int kMediumRisk = 86;
inline constexpr int kLowRisk = 87;
inline constexpr int kAutoRepair = 88;
inline constexpr int kAutoRepairTip = 89;
inline constexpr int kPlayGame = 92;
inline constexpr int kStop = 93;
inline constexpr int kRestartScan = 95;
inline constexpr int kStopTip = 97;
inline constexpr int kRestartScanTip = 98;
inline constexpr int kPlayGameTip = 99;
inline constexpr int kFixErrorsTip = 100;
inline constexpr int kSelectAll = 401;
inline constexpr int kPleaseWaitCounting = 804;
inline constexpr int kFixErrors = 1821;

// The fix list's columns, left to right.
inline constexpr int kFirstFixColumn = 110;
// A column's id is kFirstFixColumn plus its position, so the six columns use 110 for the first
// through 110 + 5 = 115 for the sixth.
inline constexpr int kFixColumns = 6;

// The categories' titles: their status rows, the status strip and the rows' descriptions.
inline constexpr int kSoftwareLocationsTitle = 1011;
// From here the title ids are consecutive, 1024 to 1035, one per category in this order, while
// kSoftwareLocationsTitle stands apart at 1011.
inline constexpr int kStartupTitle = 1024;
inline constexpr int kSharedDllsTitle = 1025;
inline constexpr int kInstallTitle = 1026;
inline constexpr int kAddRemoveTitle = 1027;
inline constexpr int kFileExtTitle = 1028;
inline constexpr int kFontsTitle = 1029;
inline constexpr int kHelpFilesTitle = 1030;
inline constexpr int kAppPathsTitle = 1031;
inline constexpr int kAppEventsTitle = 1032;
inline constexpr int kSharedToolsTitle = 1033;
inline constexpr int kShellFoldersTitle = 1034;
inline constexpr int kActiveXTitle = 1035;

// Messages and the run's texts.
inline constexpr int kNoProblems = 124;
inline constexpr int kNothingChecked = 132;
inline constexpr int kRepairedCount = 133;
inline constexpr int kBackupFirst = 134;
inline constexpr int kBackupFailed = 1822;
// The run's status and caption texts use the consecutive ids 182 to 189.
inline constexpr int kScanStopped = 182;
inline constexpr int kScanIncomplete = 183;
inline constexpr int kErrorCode = 184;
inline constexpr int kScanComplete = 185;
inline constexpr int kProblemsFoundStatus = 186;
inline constexpr int kProblems = 187;
inline constexpr int kScanFinished = 188;
inline constexpr int kScanningCaption = 189;

}  // namespace wizard::texts
