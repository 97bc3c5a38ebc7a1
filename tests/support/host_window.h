#pragma once
// A top-level window to hold the controls under test, and a message loop that runs for a while.
#include <windows.h>

#include <memory>

#include "ui/pump.h"
#include "ui/window.h"

namespace testsupport {

// Every message goes to the test's procedure (DefWindowProcW when it has none).
class HostWindow : public ui::Window<HostWindow> {
 public:
  explicit HostWindow(WNDPROC proc) : proc_(proc) {}
  static ui::WindowClass Class() {
    ui::WindowClass cls{L"SuiteTestHost"};
    cls.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    return cls;
  }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) { return proc_(hwnd_, msg, wp, lp); }

 private:
  WNDPROC proc_;
};

inline HWND MakeHostWindow(const wchar_t* title, int width, int height, WNDPROC proc = DefWindowProcW) {
  ui::Placement at{nullptr, 0, 0, 0, width, height, WS_POPUP | WS_VISIBLE};
  at.text = title;
  HostWindow* host = HostWindow::Create(std::make_unique<HostWindow>(proc), at);
  return host ? host->hwnd() : nullptr;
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
