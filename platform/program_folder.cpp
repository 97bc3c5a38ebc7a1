/*
 * Gives the running executable's folder, found once and cached. If SetProgramFolder stored an
 * override, that comes first on every call.
 */
#include "platform/program_folder.h"

#include <windows.h>

namespace platform {

static std::wstring g_override;

static std::wstring ExeFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L".";
    // A length equal to the buffer size means the path was cut short, so the buffer doubles and
    // the call repeats.
    if (n < path.size()) { path.resize(n); break; }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::wstring ProgramFolder() {
  if (!g_override.empty()) return g_override;
  static const std::wstring folder = ExeFolder();
  return folder;
}

void SetProgramFolder(const std::wstring& folder) {
  g_override = folder;
  while (!g_override.empty() && (g_override.back() == L'\\' || g_override.back() == L'/')) g_override.pop_back();
}

}  // namespace platform
