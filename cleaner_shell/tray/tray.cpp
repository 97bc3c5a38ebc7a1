#include "cleaner_shell/tray/tray.h"

#include <memory>

#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "platform/language.h"
#include "ui/tray_mouse.h"
#include "ui/window.h"

namespace cleaner {

namespace {

constexpr const wchar_t* kTrayClass = L"ClerovanTrayHost";
constexpr UINT_PTR kSchedulerTimer = 1;
constexpr UINT kSchedulerInterval = 900;

NotifyIconFn notifyIcon = nullptr;

// What the program's one tray icon holds for its life: the record as last sent, the hidden window,
// whether its scheduler timer runs, and the cursor as last read.
struct TrayIcon {
  NOTIFYICONDATAW record{};  // all zero until the first add or modify
  HWND window = nullptr;
  bool schedulerTimerOn = false;
  POINT cursor{};
};

TrayIcon& Tray() {
  static TrayIcon tray;
  return tray;
}

BOOL Notify(DWORD message, NOTIFYICONDATAW* data) {
  return notifyIcon ? notifyIcon(message, data) : Shell_NotifyIconW(message, data);
}

void FillRecord(HICON icon, const std::wstring& text, HWND window) {
  NOTIFYICONDATAW& record = Tray().record;
  record = NOTIFYICONDATAW{};
  record.cbSize = sizeof(NOTIFYICONDATAW);
  record.hWnd = window;
  record.uID = kTrayIconId;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = kTrayCallbackMessage;
  record.hIcon = icon;
  const std::wstring tip = text.substr(0, kTrayTipLength);
  tip.copy(record.szTip, tip.size());
  record.szTip[tip.size()] = L'\0';
}

void OnTrayMouse(LPARAM lParam) {
  switch (ui::TrayMouseMsg(lParam)) {
    case 3:  // left double click: the main window back, at its home view
      RestoreMainWindowFromTray();
      break;
    case 5:  // right button up
      Dialogs().ShowTrayMenu(nullptr, POINT{-1, -1});
      break;
    default:
      break;
  }
}

// The hidden window: the icon's messages, the shell's restart and the scheduler's timer.
class TrayHost : public ui::Window<TrayHost> {
 public:
  static ui::WindowClass Class() { return ShellClass(kTrayClass, IDC_ARROW); }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    // A restarted shell has forgotten the icon: add it again from the last record.
    if (msg == taskbarCreated && taskbarCreated != 0) {
      if (Tray().record.cbSize != 0 && TrayIconAdded()) Notify(NIM_ADD, &Tray().record);
      return 0;
    }
    switch (msg) {
      case kTrayCallbackMessage:
        OnTrayMouse(lp);
        return 0;
      case WM_TIMER:
        if (wp == kSchedulerTimer) Dialogs().SchedulerTick();
        return 0;
      default:
        return Default(msg, wp, lp);
    }
  }
};

}  // namespace

HWND TrayWindow() {
  HWND& window = Tray().window;
  if (window && IsWindow(window)) return window;
  // A top-level window that is never shown: a message-only window would get no shell broadcasts.
  TrayHost* host = TrayHost::Create(std::make_unique<TrayHost>(),
                                    ui::Placement{nullptr, 0, 0, 0, 0, 0, WS_POPUP, WS_EX_TOOLWINDOW});
  window = host ? host->hwnd() : nullptr;
  Tray().schedulerTimerOn = false;
  if (window && Dialogs().ScheduleEnabled()) SetSchedulerTimer(true);
  return window;
}

void SetSchedulerTimer(bool on) {
  HWND window = TrayWindow();
  if (!window) return;
  if (on)
    SetTimer(window, kSchedulerTimer, kSchedulerInterval, nullptr);
  else
    KillTimer(window, kSchedulerTimer);
  Tray().schedulerTimerOn = on;
}

bool SchedulerTimerRunning() { return Tray().schedulerTimerOn; }

bool TrayIconAdded() {
  wchar_t caption[8] = {};
  GetWindowTextW(TrayWindow(), caption, 8);
  return caption[0] != L'\0';
}

void AddTrayIcon(HICON icon, const std::wstring& text, HWND window) {
  FillRecord(icon, text, window);
  Notify(NIM_ADD, &Tray().record);
  SetWindowTextW(window, L"1");
}

void ModifyTrayTip(HICON icon, const std::wstring& text, HWND window) {
  FillRecord(icon, text, window);
  Notify(NIM_MODIFY, &Tray().record);
}

void RemoveTrayIcon() {
  if (Tray().record.cbSize == 0) return;  // no icon was ever added
  Notify(NIM_DELETE, &Tray().record);
}

std::wstring IdleTrayTip() { return engine::Product().CompanyName + L" - " + engine::Product().AppName; }

void EnsureTrayIcon() {
  if (!TrayIconAdded()) AddTrayIcon(ProgramIcon(true), IdleTrayTip(), TrayWindow());
}

std::wstring ScanProgressTip(const std::wstring& entry, int percent) {
  return IdleTrayTip() + L"  [ " + entry + L"  ( " + std::to_wstring(percent) + L" % )" + L" ]";
}

void SetScanProgressTip() {
  if (!TrayIconAdded()) return;
  ModifyTrayTip(ProgramIcon(true), ScanProgressTip(platform::Lang(texts::kScanning), engine::Scan().ScanPercent), TrayWindow());
}

void UpdateCursorPos() { GetCursorPos(&Tray().cursor); }
POINT CursorPos() { return Tray().cursor; }

void SetNotifyIconFunction(NotifyIconFn fn) { notifyIcon = fn; }
const NOTIFYICONDATAW& TrayIconData() { return Tray().record; }

}  // namespace cleaner
