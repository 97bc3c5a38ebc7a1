#pragma once
// The system folders the path rules expand tokens into, read once at start-up from Windows
// and from HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion.
#include <string>

namespace engine {

struct SystemFolders {
  std::wstring WindowsDir;         // the Windows folder, no trailing backslash
  std::wstring WindowsDrive;       // its first two characters, e.g. "C:"
  std::wstring CommonFilesFolder;  // "CommonFilesDir"
  std::wstring DeviceFolder;       // "DevicePath", %SystemRoot% replaced by WindowsDir
  std::wstring MediaFolder;        // "MediaPath", as stored
  std::wstring WallPaperFolder;    // "WallPaperDir", %SystemRoot% replaced by WindowsDir
};

// The one instance for the process, kept in engine::State(). A registry value that cannot be
// read leaves the registry wrapper's failure text "Error" in its folder.
SystemFolders& SystemPaths();

// The Windows folder as the system reports it; empty when the call fails.
std::wstring GetWindowsDir();
// Fills the six folders; called once before any scan.
void LoadSystemPaths();

}  // namespace engine
