#pragma once
// The repair of the checked result rows, apart from the window: the backup pair is written with
// every checked row first and both files are checked; only then are the rows deleted, each as a
// whole key or as a value by its category. No pair, no deletion.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/detected_error.h"

namespace wizard {

enum class RowOutcome { None, Deleted, LeftUnchecked, Failed };

struct RepairReport {
  bool backupWritten = false;  // false: nothing was deleted
  std::wstring basePath;       // the pair's path without extension
  std::vector<RowOutcome> outcomes;  // one per row
  std::int32_t fixed = 0, ignored = 0, failed = 0;
};

// folder + "\Backup (YYYY-MM-DD HH,MM,SS)": the 24-hour clock, two digits each, four for the year.
std::wstring BackupBaseName(const std::wstring& folder, const SYSTEMTIME& now);

// True when both files of the pair exist and are not empty.
bool BackupPairExists(const std::wstring& basePath);

// Writes the pair (basePath + ".reg" and ".rvreg") with every checked row and the registry's
// current type and data of each, then deletes the checked rows. rows and checked are of equal
// length. The backup folder is created when it is missing.
RepairReport RepairRows(const std::vector<engine::DetectedError>& rows, const std::vector<bool>& checked,
                        const std::wstring& basePath);

// Deletes one row: a whole key for the file-extension category, a value otherwise.
bool DeleteRow(const engine::DetectedError& row);

}  // namespace wizard
