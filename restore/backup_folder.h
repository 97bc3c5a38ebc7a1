#pragma once
// The backup pairs in the backup folder, until the backup list shows them all: the newest pair
// is the one the Restore button opens.
#include <windows.h>

#include <string>

namespace restore {

// The ".reg" file name (without folder) of the newest pair in folder: the latest written ".reg"
// file that has its ".rvreg" partner; empty when there is none.
std::wstring NewestBackupFile(const std::wstring& folder);

// Opens the newest pair in the Restore Manager, modal over owner; with none, says there is no
// backup yet and opens nothing.
void OpenNewestBackup(HWND owner);

}  // namespace restore
