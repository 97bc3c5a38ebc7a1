#include "engine/scan_file_ext.h"

#include <new>

#include "engine/scan_ignore_list.h"
#include "engine/scan_walker.h"
#include "platform/reg_key.h"

namespace engine {

namespace {
const wchar_t kRootName[] = L"HKEY_CURRENT_USER";
const wchar_t kListKey[] = L"\\OpenWithList";
}  // namespace

void RegVelmora_FileExtCM::StartMission() {
  ScanFileExts();
  if (stopCode_ == kStopRequested)
    Terminated();
  else
    owner_->ScanFinished(true);
}

void RegVelmora_FileExtCM::ScanFileExts() {
  const std::wstring root = kRootName;
  if (IsIgnoredSubKey(root + L'\\' + subKey_)) return;
  if (stopCode_ != 0) return Terminated();
  platform::RegKey extensions;
  if (extensions.Open(HKEY_CURRENT_USER, subKey_, KEY_READ) != ERROR_SUCCESS) return;
  try {
    double position = 0;
    for (DWORD index = 0;; ++index) {
      if (stopCode_ == kStopRequested) return Terminated();
      if (buffers_.EnumKey(extensions.get(), index) != ERROR_SUCCESS) return;
      const std::wstring name = buffers_.Name();
      const std::wstring extPath = subKey_.empty() ? name : subKey_ + L'\\' + name;
      ++position;
      owner_->MainKeysCount(position);
      if (stopCode_ == 0) owner_->SearchKeyChanged(root + L'\\' + extPath);
      const std::wstring listPath = extPath + kListKey;
      if (IsOpenWithListEmpty(extensions.get(), name + kListKey, listPath))
        owner_->SearchFound(std::wstring(), std::wstring(), listPath, root);
      yield_->Tick();
    }
  } catch (const std::bad_alloc&) {
    Fail(kStopOutOfMemory);
  } catch (...) {
    Fail(kStopFailed);
  }
}

bool RegVelmora_FileExtCM::IsOpenWithListEmpty(HKEY extensions, const std::wstring& relPath,
                                               const std::wstring& listPath) {
  if (IsIgnoredSubKey(std::wstring(kRootName) + L'\\' + listPath)) return false;
  if (stopCode_ != 0) {
    Terminated();
    return false;
  }
  platform::RegKey list;
  if (list.Open(extensions, relPath, KEY_READ) != ERROR_SUCCESS) return false;
  try {
    for (DWORD index = 0;; ++index) {
      if (stopCode_ != 0) {
        Terminated();
        return false;
      }
      // Only the true end of the list makes it empty: an entry that cannot be read is still an entry.
      const LSTATUS rc = buffers_.EnumValue(list.get(), index, false);
      if (rc == ERROR_NO_MORE_ITEMS) return !HoldsIgnoredSubKey(list.get(), listPath);
      if (rc != ERROR_SUCCESS) return false;
      // Any named value keeps the key, one the ignore list names too: the repair deletes such a
      // key whole, and with it the value the user told the scan to keep.
      if (buffers_.Name()[0] != L'\0') return false;
      // The default value: data the ignore list names keeps the key as well, since the walk never
      // reports such a value and the repair would delete it with the key.
      if (buffers_.EnumValue(list.get(), index, true) == ERROR_SUCCESS &&
          IsIgnoredValueData(buffers_.Type(), buffers_.Data(), buffers_.DataSize()))
        return false;
      yield_->Tick();
    }
  } catch (const std::bad_alloc&) {
    Fail(kStopOutOfMemory);
  } catch (...) {
    Fail(kStopFailed);
  }
  return false;
}

// The repair deletes the list key with its sub keys: one the ignore list names keeps it.
bool RegVelmora_FileExtCM::HoldsIgnoredSubKey(HKEY list, const std::wstring& listPath) {
  const std::wstring prefix = std::wstring(kRootName) + L'\\' + listPath + L'\\';
  for (DWORD index = 0; buffers_.EnumKey(list, index) == ERROR_SUCCESS; ++index)
    if (IsIgnoredSubKey(prefix + buffers_.Name())) return true;
  return false;
}

}  // namespace engine
