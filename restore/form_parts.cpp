/*
 * Loads window icons from the Graphics folder beside the program and hands them back for the
 * window's object to hold. It also brings an already open window forward.
 */
#include "restore/form_parts.h"

#include <string>

#include "platform/program_folder.h"

namespace restore {

ui::Icon FormIcon(const wchar_t* fileName, int size) {
  const std::wstring path = platform::ProgramFolder() + L"\\Graphics\\" + fileName;
  // ui::Icon wraps whatever LoadImageW returns, so a missing or unreadable file gives an empty
  // icon rather than a failure.
  return ui::Icon(static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
}

FormIcons SetFormIcon(HWND window, const wchar_t* fileName) {
  FormIcons icons{FormIcon(fileName, 32), FormIcon(fileName, 16)};
  // Each size is sent only when it loaded, so a missing file leaves the window's class icon in
  // place.
  if (icons.big) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.big.get()));
  if (icons.little) SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.little.get()));
  return icons;
}

void ActivateOpenWindow(HWND window) {
  // A minimised window is restored before activation, since activating it alone would leave it as
  // a taskbar button.
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

}  // namespace restore
