#pragma once
// The language entries of the backup list, the ignore-list editor and the processing dialog.

namespace restore::listtexts {

// Shared captions.
inline constexpr int kFileMenu = 153;
inline constexpr int kClose = 44;

// Backup list.
inline constexpr int kBackupListCaption = 1009;
inline constexpr int kCheckItem = 158;
inline constexpr int kUncheckItem = 159;
inline constexpr int kCheckAll = 71;
inline constexpr int kUncheckAll = 73;
inline constexpr int kRestoreBackups = 154;
inline constexpr int kOpenInRestoreManager = 155;
inline constexpr int kDeleteBackups = 156;
inline constexpr int kColumnBackup = 166;
inline constexpr int kColumnDate = 167;
inline constexpr int kColumnSize = 168;
inline constexpr int kBackupRow = 551;          // followed by " #" and the row number
inline constexpr int kNoBackupChecked = 125;
inline constexpr int kDeleteWarning = 127;
inline constexpr int kDeleteQuestion = 128;
inline constexpr int kBackupUnreadable = 144;
inline constexpr int kBackupsRestored = 1330;
inline constexpr int kBackupsNotRestored = 1490;  // followed by the count
inline constexpr int kBackupsNotDeleted = 1491;   // followed by the count

// Ignore-list editor.
inline constexpr int kIgnoreCaption = 1007;
inline constexpr int kIgnoreInfo = 40;
inline constexpr int kColumnKind = 943;
inline constexpr int kColumnEntry = 950;
inline constexpr int kKindSubKey = 112;
inline constexpr int kKindValueName = 113;
inline constexpr int kKindValueData = 114;
inline constexpr int kEntryText = 1008;  // followed by ":"
inline constexpr int kRemove = 41;
inline constexpr int kAdd = 42;
inline constexpr int kApply = 43;
inline constexpr int kIgnoreNotSaved = 1492;

// Processing dialog.
inline constexpr int kProcessing = 64;
inline constexpr int kProcessingTooLong = 138;

}  // namespace restore::listtexts
