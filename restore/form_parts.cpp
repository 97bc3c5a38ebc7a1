#include "restore/form_parts.h"

#include <map>
#include <string>
#include <utility>

#include "platform/program_folder.h"

namespace restore {

HICON FormIcon(const wchar_t* fileName, int size) {
  // Windows keep the icon they are given while they live, so each is loaded once and kept.
  static std::map<std::pair<std::wstring, int>, HICON> icons;
  const std::wstring path = platform::ProgramFolder() + L"\\Graphics\\" + fileName;
  const auto key = std::make_pair(path, size);
  auto found = icons.find(key);
  if (found != icons.end()) return found->second;
  HICON icon = static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
  if (icon) icons.emplace(key, icon);
  return icon;
}

void SetFormIcon(HWND window, const wchar_t* fileName) {
  if (HICON big = FormIcon(fileName, 32)) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  if (HICON little = FormIcon(fileName, 16)) SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little));
}

void ActivateOpenWindow(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

}  // namespace restore
