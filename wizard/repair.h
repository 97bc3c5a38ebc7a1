#pragma once
// The repair of the checked result rows, apart from the window: each checked entry is read again
// and left alone when it is gone or changed since the scan; the backup pair is written with the
// others the writer can give back exactly and read back, and an entry that still does not come
// back stays and the pair is written again without it; only then are the rows deleted, each as a
// whole key or as the exact value found, by its category, each only while it still holds what the
// pair recorded. No pair, no deletion; and no pair is left that would hold no entry.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scan_detected_error.h"

namespace wizard {

enum class RowOutcome {
  None,
  Deleted,
  LeftUnchecked,
  Failed,
  LeftChanged,     // checked, but its data changed since the scan: left alone
  LeftGone,        // checked, but no longer there
  NotRestorable,   // checked, but the backup pair could not give it back exactly: left alone
};

struct RepairReport {
  bool backupWritten = false;  // the pair is in place; false: nothing was deleted
  // No checked row was left to back up, or none was deleted after all: no pair is left. Not a
  // failure: the rows carry their outcomes.
  bool nothingToBackUp = false;
  std::wstring basePath;       // the pair's path without extension; empty when no pair is left
  std::vector<RowOutcome> outcomes;  // one per row
  std::int32_t fixed = 0, ignored = 0, failed = 0;
  std::int32_t leftAlone = 0;  // checked rows left alone: changed, gone or not restorable
  // Where the repair's time went, in seconds: reading and recording the entries, writing the
  // pair, checking it, and the deletes with their last reads; of those, the last reads alone.
  struct Phases {
    double recorded = 0, written = 0, checked = 0, deleted = 0, compared = 0;
  } seconds;

  // Whether the repair went through: false only when its pair could not be written.
  bool Done() const { return backupWritten || nothingToBackUp; }
};

// The language entry of an outcome's row text, 0 for None.
int OutcomeTextEntry(RowOutcome outcome);
// The row text colour of an outcome.
COLORREF OutcomeColour(RowOutcome outcome);

// folder + "\Backup (YYYY-MM-DD HH,MM,SS)": the 24-hour clock, two digits each, four for the year.
std::wstring BackupBaseName(const std::wstring& folder, const SYSTEMTIME& now);

// True when both files of the pair exist and are not empty.
bool BackupPairExists(const std::wstring& basePath);

// Writes the pair (basePath + ".reg" and ".rvreg") with every checked row that is still as the
// scan saw it, with the registry's current type and data of each, then deletes those rows. rows
// and checked are of equal length. The backup folder is created when it is missing. When the pair
// would hold no entry, none is left and nothing is deleted.
RepairReport RepairRows(const std::vector<engine::DetectedError>& rows, const std::vector<bool>& checked,
                        const std::wstring& basePath);

// Deletes one row: a whole key for the file-extension category, otherwise the value of the row's
// exact name. A row whose key path holds a NUL is refused: the registry would take a parent key.
bool DeleteRow(const engine::DetectedError& row);

}  // namespace wizard
