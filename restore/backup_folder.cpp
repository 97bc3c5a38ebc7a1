/*
 * Finds the newest complete backup pair in the backup folder and opens it in the Restore Manager.
 * The search reads the folder once, keeping the best match so far. The opener stores the found
 * name in the application globals before showing the manager modal over the owner.
 */
#include "restore/backup_folder.h"

#include "engine/app_globals.h"
#include "platform/language.h"
#include "platform/services.h"
#include "restore/backup_reader.h"
#include "restore/res_list_form.h"
#include "restore/restore_texts.h"

namespace restore {

std::wstring NewestBackupFile(const std::wstring& folder) {
  std::wstring newest;
  FILETIME newestTime{};
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return newest;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::wstring name = found.cFileName;
    // Names of four characters or fewer, such as ".reg" itself, are skipped; the suffix test
    // ignores case.
    if (name.size() <= 4 || _wcsicmp(name.c_str() + name.size() - 4, L".reg") != 0) continue;
    // A ".reg" file counts only when its OwnFormatPath partner exists as a file.
    const DWORD partner = GetFileAttributesW(OwnFormatPath(folder, name).c_str());
    if (partner == INVALID_FILE_ATTRIBUTES || (partner & FILE_ATTRIBUTE_DIRECTORY)) continue;
    // newestTime starts zeroed, and the first pair wins through newest.empty() whatever its time.
    const LONG order = CompareFileTime(&found.ftLastWriteTime, &newestTime);
    // Equal times: the later name, which for the repair's dated names is the later pair.
    if (newest.empty() || order > 0 || (order == 0 && name > newest)) {
      newest = name;
      newestTime = found.ftLastWriteTime;
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return newest;
}

void OpenNewestBackup(HWND owner) {
  engine::AppGlobals& g = engine::App();
  const std::wstring newest = NewestBackupFile(g.RegBackupsPath);
  if (newest.empty()) {
    platform::Services().ShowMessage(owner, platform::Lang(texts::kNoBackupYet), g.AppTitle, MB_OK | MB_ICONINFORMATION);
    return;
  }
  g.SelectedBackupFile = newest;
  ResListForm::ShowModalOver(owner);
}

}  // namespace restore
