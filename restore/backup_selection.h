#pragma once
// The backup the Restore Manager works on: the backup list picks it, the Restore Manager reads it.
#include <cstdint>
#include <string>

namespace restore {

struct BackupSelection {
  std::wstring SelectedBackupFile;  // file name of its ".reg" file, without folder
  std::int64_t BackupKeysCount = 0;
};

// The one instance for the process.
BackupSelection& Selection();

// Back to no selection (on the way out).
void ResetSelection();

}  // namespace restore
