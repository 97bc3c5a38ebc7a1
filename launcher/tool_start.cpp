#include "launcher/tool_start.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"

namespace launcher {

std::wstring ToolPath(const std::wstring& file) { return platform::ProgramFolder() + L"\\" + file; }

bool StartTool(const ToolStart& start, HWND owner) {
  if (start.sound == Sound::Load) platform::PlayFormLoadSound();
  if (start.sound == Sound::Click) platform::PlayClickSound();
  std::wstring file = start.file, args = start.args ? start.args : L"";
  // The suite ships its cleaner as Clerovan.exe; the older names still win where installed.
  if ((file == kCleaner2009 || file == kCleaner2007) && !platform::CheckPathExist(ToolPath(file))) {
    file = kCleaner;
    args = kCleanerArgs;
  }
  const std::wstring path = ToolPath(file);
  // The shell's execute with its own error box allowed (a missing tool is told so by the system);
  // an empty argument is an empty text, never none.
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.hwnd = owner;
  info.lpFile = path.c_str();
  info.lpParameters = args.c_str();
  info.nShow = SW_SHOWNORMAL;
  const BOOL ok = platform::Services().ShellOpenEx(&info);
  return ok && reinterpret_cast<INT_PTR>(info.hInstApp) > 32;
}

void OpenAddress(const std::wstring& address) { platform::ShellOpen(address, L""); }

}  // namespace launcher
