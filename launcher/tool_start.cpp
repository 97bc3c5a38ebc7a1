#include "launcher/tool_start.h"

#include <windows.h>

#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"

namespace launcher {

std::wstring ToolPath(const std::wstring& file) { return platform::ProgramFolder() + L"\\" + file; }

bool StartTool(const ToolStart& start) {
  if (start.sound == Sound::Load) platform::PlayFormLoadSound();
  if (start.sound == Sound::Click) platform::PlayClickSound();
  std::wstring file = start.file, args = start.args ? start.args : L"";
  // The suite ships its cleaner as Clerovan.exe; the older names still win where installed.
  if ((file == kCleaner2009 || file == kCleaner2007) && !platform::CheckPathExist(ToolPath(file))) {
    file = kCleaner;
    args = kCleanerArgs;
  }
  const HINSTANCE result = platform::Services().ShellOpen(nullptr, L"", ToolPath(file), args, L"", SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void OpenAddress(const std::wstring& address) { platform::ShellOpen(address, L""); }

}  // namespace launcher
