#pragma once
// A top-level window to hold the controls under test, and a message loop that runs for a while.
#include <windows.h>

#include "ui/pump.h"

namespace wizardtest {

inline HWND MakeHostWindow(const wchar_t* cls, int width, int height, WNDPROC proc = DefWindowProcW) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = cls;
  RegisterClassW(&wc);
  return CreateWindowW(cls, cls, WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, wc.hInstance, nullptr);
}

// Runs the message loop for about `ms` milliseconds.
inline void PumpFor(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    ui::DoEvents();
  }
}

}  // namespace wizardtest
