#pragma once
// The language entries the Restore Manager uses, by name.

namespace restore::texts {

// Captions.
inline constexpr int kRestore = 12;           // the restore link
inline constexpr int kJumpToRegEdit = 49;
inline constexpr int kOptions = 50;           // the menu
inline constexpr int kCheckAll = 71;
inline constexpr int kUncheckAll = 73;
inline constexpr int kFinish = 75;
inline constexpr int kFinishTip = 76;
inline constexpr int kStatistics = 78;        // the final report's heading
inline constexpr int kExit = 157;
inline constexpr int kCheckItem = 158;
inline constexpr int kUncheckItem = 159;
inline constexpr int kRestoreChecked = 160;
inline constexpr int kRestoreManager = 1010;  // the window caption

// List columns.
inline constexpr int kColumnRisk = 110;
inline constexpr int kColumnRoot = 111;
inline constexpr int kColumnSubKey = 112;
inline constexpr int kColumnValueName = 113;
inline constexpr int kColumnValueData = 114;
inline constexpr int kColumnDescription = 115;

// Row marks of the restore.
inline constexpr int kNotChecked = 117;
inline constexpr int kRestored = 1039;
inline constexpr int kNotRestored = 1040;

// Final report.
inline constexpr int kTotalItems = 161;
inline constexpr int kIgnoredItems = 162;
inline constexpr int kFailedItems = 163;
inline constexpr int kRestoredItems = 164;
inline constexpr int kNotRestoredItems = 165;

// Messages.
inline constexpr int kActionDone = 126;
inline constexpr int kNothingChecked = 132;
inline constexpr int kBackupUnreadable = 144;
inline constexpr int kNothingToRestore = 145;
inline constexpr int kNothingToDelete = 146;
inline constexpr int kSomeNotRestored = 1481;  // followed by the count
inline constexpr int kSomeNotDeleted = 1482;   // followed by the count
inline constexpr int kRewriteFailed = 1483;

// Tips.
inline constexpr int kRestoreTip = 1484;
inline constexpr int kExitTip = 1485;

}  // namespace restore::texts
