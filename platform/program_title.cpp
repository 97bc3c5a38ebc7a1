/*
 * Gives the title for message boxes. That is a title set at start-up if it is not empty; otherwise
 * it is the executable's file name without its extension, read again on each call.
 */
#include "platform/program_title.h"

#include <windows.h>

namespace platform {

namespace {
std::wstring& SetTitle() {
  static std::wstring title;
  return title;
}

std::wstring ExeBaseName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) { path.resize(n); break; }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of(L'.');
  // Example: "Tool.exe" gives "Tool". A dot at index 0 is not treated as an extension, so
  // ".hidden" stays whole.
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name;
}
}  // namespace

std::wstring ProgramTitle() {
  if (!SetTitle().empty()) return SetTitle();
  return ExeBaseName();
}

void SetProgramTitle(const std::wstring& title) { SetTitle() = title; }

}  // namespace platform
