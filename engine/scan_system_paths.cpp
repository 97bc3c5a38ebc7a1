/*
 * Fills the shared SystemFolders: the Windows folder from the system, its drive from it, and four
 * folders from the CurrentVersion registry key, with %SystemRoot% expanded in two of them.
 */
#include "engine/scan_system_paths.h"

#include <windows.h>

#include "platform/advanced_registry.h"
#include "platform/pstring.h"

namespace engine {

std::wstring GetWindowsDir() {
  std::wstring dir(1024, L'\0');
  UINT n = GetWindowsDirectoryW(dir.data(), static_cast<UINT>(dir.size()));
  if (n >= dir.size()) {  // the buffer was too small: n is the size needed
    dir.assign(n, L'\0');
    n = GetWindowsDirectoryW(dir.data(), static_cast<UINT>(dir.size()));
    // A second call that still does not fit yields an empty folder, as does a failed first call
    // returning 0.
    if (n >= dir.size()) n = 0;
  }
  dir.resize(n);
  return dir;
}

void LoadSystemPaths() {
  SystemFolders& f = SystemPaths();
  f.WindowsDir = GetWindowsDir();
  // An empty WindowsDir gives an empty drive, since substr clamps the length.
  f.WindowsDrive = f.WindowsDir.substr(0, 2);

  const std::wstring key = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  platform::AdvancedRegistryCM registry;
  f.CommonFilesFolder = registry.GetStringValue(key, L"CommonFilesDir");
  f.DeviceFolder = registry.GetStringValue(key, L"DevicePath");
  f.MediaFolder = registry.GetStringValue(key, L"MediaPath");
  f.WallPaperFolder = registry.GetStringValue(key, L"WallPaperDir");

  std::int32_t start = 1;
  f.DeviceFolder = platform::PReplace(f.DeviceFolder, L"%SystemRoot%", f.WindowsDir, start, 0, 0, false);
  start = 1;
  f.WallPaperFolder = platform::PReplace(f.WallPaperFolder, L"%SystemRoot%", f.WindowsDir, start, 0, 0, false);
}

}  // namespace engine
