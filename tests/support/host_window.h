#pragma once
// A top-level window to hold the controls under test, and a message loop that runs for a while.
#include <windows.h>

#include <memory>

#include "ui/pump.h"
#include "ui/window.h"

namespace testsupport {

// A top-level window of that class made by this test's thread. FindWindow would also find the
// windows of test programs running beside it on the same display.
inline HWND OwnWindowOfClass(const wchar_t* className) {
  struct Search {
    const wchar_t* name;
    HWND found;
  } search{className, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        wchar_t name[256] = {};
        GetClassNameW(hwnd, name, 256);
        if (lstrcmpW(name, s->name) != 0) return TRUE;
        s->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Every message goes to the test's procedure (DefWindowProcW when it has none); the background
// is erased in a system colour (-1: not at all).
class HostWindow : public ui::Window<HostWindow> {
 public:
  HostWindow(WNDPROC proc, int background) : proc_(proc), background_(background) {}
  static ui::WindowClass Class() { return ui::WindowClass{L"SuiteTestHost"}; }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND && background_ >= 0) {
      RECT rc;
      GetClientRect(hwnd_, &rc);
      FillRect(reinterpret_cast<HDC>(wp), &rc, GetSysColorBrush(background_));
      return 1;
    }
    return proc_(hwnd_, msg, wp, lp);
  }

 private:
  WNDPROC proc_;
  int background_;
};

inline HWND MakeHostWindow(const ui::Placement& at, WNDPROC proc = DefWindowProcW, int background = COLOR_BTNFACE) {
  HostWindow* host = HostWindow::Create(std::make_unique<HostWindow>(proc, background), at);
  return host ? host->hwnd() : nullptr;
}

inline HWND MakeHostWindow(const wchar_t* title, int width, int height, WNDPROC proc = DefWindowProcW) {
  ui::Placement at{nullptr, 0, 0, 0, width, height, WS_POPUP | WS_VISIBLE};
  at.text = title;
  return MakeHostWindow(at, proc);
}

// Runs the message loop for about `ms` milliseconds.
inline void PumpFor(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    ui::DoEvents();
  }
}

}  // namespace testsupport
