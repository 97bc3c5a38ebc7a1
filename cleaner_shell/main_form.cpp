/*
 * Runs the program's main window. Load registers the class, sizes and centres the window from twip
 * constants, and creates it with the form as creation data. It then fills in captions, positions
 * and statistics, and may start an automatic scan. Proc sends messages to Handle for the one live
 * form, held in a file-level pointer; WM_DESTROY clears that pointer, deletes the form and ends
 * the program. While ExitMustWait holds, a close or exit is only flagged, and the idle handler
 * OnIdle finishes it later.
 */
#include "cleaner_shell/main_form.h"

#include <windowsx.h>

#include "cleaner_shell/command_line.h"
#include "cleaner_shell/dialog_host.h"
#include "cleaner_shell/main_settings.h"
#include "cleaner_shell/scan_window_host.h"
#include "cleaner_shell/shell_util.h"
#include "cleaner_shell/start_application.h"
#include "cleaner_shell/startup.h"
#include "cleaner_shell/tray.h"
#include "engine/app_exit.h"
#include "engine/app_globals.h"
#include "engine/busy_guard.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

constexpr const wchar_t* kMainClass = kMainWindowClass;
// Client size in twips. Load converts it to pixels, and AdjustWindowRectEx grows it to the outer
// size, so these measures apply to the client area rather than the frame.
constexpr int kClientWidthTwips = 11850;
constexpr int kClientHeightTwips = 8475;
// Bottom of the header band painted in kHeaderColor; the left panel starts below it and ends at
// kLeftPanelRightTwips.
constexpr int kHeaderBottomTwips = 1440;
constexpr int kLeftPanelRightTwips = 2520;
constexpr COLORREF kHeaderColor = RGB(24, 58, 112);
constexpr COLORREF kPanelColor = RGB(233, 239, 248);

// The one live form. Load sets it before the window exists, WM_DESTROY clears it, and Proc and
// Instance read it.
MainForm* instance = nullptr;

// The two labels that sit on the header band; WM_CTLCOLORSTATIC gives them the header brush
// instead of white.
bool IsHeaderLabel(int id) { return id == kLabel58 || id == kLabel59; }

}  // namespace

// Static rather than per form, so the static OnIdle can still act on it after the form is gone.
bool MainForm::exitPending_ = false;

MainForm* MainForm::Instance() { return instance; }

// Exits now, or, while ExitMustWait holds, marks the exit so OnIdle runs it once that work has
// ended.
void MainForm::ExitWhenIdle() {
  if (engine::ExitMustWait()) {
    exitPending_ = true;
    engine::SetIdleHandler(&MainForm::OnIdle);
    return;
  }
  engine::ExitApplication();
}

MainForm* MainForm::Load() {
  // A second call returns the existing form instead of making another window.
  if (instance) return instance;
  HINSTANCE inst = GetModuleHandleW(nullptr);
  RegisterShellClass(kMainClass, Proc, IDC_ARROW);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // Client rectangle first; AdjustWindowRectEx adds the caption and borders for this style, and x
  // and y centre the outer rectangle on the screen. For example, a 900-pixel-wide window on a
  // 1920-pixel screen starts at x = 510.
  RECT r{0, 0, ui::TwipsToPixelsX(kClientWidthTwips), ui::TwipsToPixelsY(kClientHeightTwips)};
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;

  // The form and its brushes exist before CreateWindowExW because WM_CREATE (CreateControls) and
  // WM_CTLCOLORSTATIC can arrive inside that call.
  instance = new MainForm();
  instance->white_ = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  instance->header_ = CreateSolidBrush(kHeaderColor);
  instance->panel_ = CreateSolidBrush(kPanelColor);
  HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kMainClass, L"", style, x, y, w, h, nullptr, nullptr, inst, instance);
  // On failure the form is freed and instance cleared, so a later Load starts again from scratch.
  if (!hwnd) {
    delete instance;
    instance = nullptr;
    return nullptr;
  }
  engine::SetIdleHandler(&MainForm::OnIdle);

  // Load steps; each goes on past a failure of the one before.
  instance->LangMainForm();
  instance->PutPos();
  instance->PutStatic();
  // This can run a whole quick scan before Load returns, so instance is tested again afterwards,
  // since WM_DESTROY clears it.
  StartAutoScan();
  if (instance && Dialogs().ScheduleEnabled()) TrayWindow();
  if (instance) {
    // Alpha 250 of 255 leaves the window almost opaque.
    platform::SetWindowAlpha(instance->hwnd_, 250);
    SetWindowTextW(instance->hwnd_, (engine::App().CompanyName + L" " + engine::App().AppName).c_str());
  }
  return instance;
}

void MainForm::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

// Restores from minimised, shows the window again after SendToTray hid it, and brings it forward.
// MainWindow then plays a click and shows the centre buttons and their descriptions again.
void MainForm::RestoreFromTray() {
  ShowWindow(hwnd_, SW_RESTORE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  MainWindow();
}

// Unlike RestoreFromTray, this restores only when minimised and plays no sound; it answers the
// registered bring-to-front message.
void MainForm::BringToFront() {
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

// Goes through WM_CLOSE, so a close during a repair or restore is deferred like any other.
void MainForm::Close() { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }

void MainForm::MainWindow() {
  platform::PlayClickSound();
  for (int id : {kStartScanCB, kLabel8scan, kOptSpeedCB, kLabel2op, kBtnAdvTools, kLabel6in})
    ShowWindow(Control(id), SW_SHOW);
}

void MainForm::RegScan() { StartQuickScan(false); }

void MainForm::LoadRestoreForm() {
  if (!ScanCommandsAllowed()) return;
  platform::PlayFormLoadSound();
  Dialogs().ShowRestoreList(hwnd_);
}

// Sets the in-memory statistics and their registry copies together, with counts stored as the text
// "0", then redraws the panel. The reset operation text is neither empty nor "Error", so PutStatic
// shows it in green.
void MainForm::ResetCounter() {
  platform::AdvancedRegistryCM reg;
  engine::ScanStatics& s = engine::Statics();
  s.LastScanOperation = platform::Lang(22);
  s.LastDetectedErrors = 0;
  s.TotalDetectedErrors = 0;
  const std::wstring key = engine::SettingsKeyPath(engine::kScanStaticsSection);
  reg.CreateKey(key);
  reg.SetStringValue(key, L"Last Scan Operation", s.LastScanOperation);
  reg.SetStringValue(key, L"Last Detected Errors", L"0");
  reg.SetStringValue(key, L"Total Detected Errors", L"0");
  PutStatic();
}

void MainForm::OnCommand(int id) {
  // Read on every command, though only the advanced-tools and help cases use it.
  const std::wstring folder = platform::ProgramFolder();
  switch (id) {
    // While a quick scan runs, this button brings the scan window back instead of starting a
    // second scan; otherwise it starts one.
    case kStartScanCB:
      if (engine::Scan().ScanMode == engine::kScanQuick)
        ScanWindow().BringBack();
      else
        RegScan();
      break;
    case kStartScanPicCB:
    case kStartQuickScanCB:
      StartQuickScan(false);
      break;
    case kRestorePicCB:
      LoadRestoreForm();
      break;
    case kShowIgnoresListCB:
      if (!ScanCommandsAllowed()) break;
      platform::PlayClickSound();
      Dialogs().ShowIgnoreList(hwnd_);
      break;
    case kBtnAbout:
      platform::PlayFormLoadSound();
      Dialogs().ShowAbout(hwnd_);
      break;
    case kBtnSettings:
      Dialogs().ShowSettings(hwnd_);
      break;
    case kBtnSchScan:
      Dialogs().ShowSchedule(hwnd_);
      break;
    case kBtnAdvTools:
      // Opened minimised, with the program folder as its working directory.
      platform::Services().ShellOpen(hwnd_, L"open", folder + L"\\Hubrane.exe", L"", folder, SW_SHOWMINIMIZED);
      break;
    case kHelpLCB:
      platform::PlayFormLoadSound();
      // The help file is chosen by language name, in the Help folder under the program folder.
      platform::ShellOpen(folder + L"\\Help\\" + Globals().LangName + L".chm", L"");
      break;
    case kResetCounterL:
      platform::PlayClickSound();
      ResetCounter();
      break;
    case kLangCB:
      platform::PlayFormLoadSound();
      Dialogs().ShowLanguageChooser(hwnd_);
      break;
    // With neither setting on, this button does nothing.
    case kBtnCloseForm:
      if (Settings().MainEndClose)
        ExitWhenIdle();
      else if (Settings().MainTrayClose)
        SendToTray(false);
      break;
    case kBtnMinForm:
      if (Settings().MainTrayMin)
        SendToTray(true);
      else
        ShowWindow(hwnd_, SW_MINIMIZE);
      break;
    case kBackLCB:
      MainWindow();
      break;
    case kBarURLLCB:
      platform::ShellOpen(engine::App().CompanyWebSite, L"");
      break;
    default:  // Custom Scan, the speed-up button, Check for updates, full and custom scan: nothing
      break;
  }
}

// The flag is ignored, so minimising and closing to the tray behave the same.
void MainForm::SendToTray(bool /*minimise*/) {
  // The icon first, so the program stays reachable once the window is gone from view.
  EnsureTrayIcon();
  SetVisible(false);
}

// Each activation refreshes the statistics and enables the left-column commands only while
// ScanCommandsAllowed holds, so they grey out during a scan or other work.
void MainForm::OnActivate() {
  PutStatic();
  const BOOL enable = ScanCommandsAllowed();
  for (int id : {kStartScanPicCB, kOptionsPicCB, kRestorePicCB, kShowIgnoresListCB}) EnableWindow(Control(id), enable);
}

void MainForm::OnMouseDown(UINT msg, LPARAM) {
  // Only the left button drags: a move loop started by another button would wait for a left release.
  if (msg != WM_LBUTTONDOWN) return;
  // Capture is dropped, then a caption click is sent, so the system runs its move loop and
  // dragging the client area moves the window.
  ReleaseCapture();
  SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// The message gives client coordinates; the menu needs screen coordinates.
void MainForm::OnRightButtonUp(LPARAM lp) {
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(hwnd_, &pt);
  Dialogs().ShowTrayMenu(hwnd_, pt);
}

// Paints the header band, the left panel below it, the program icon, and the statistics rule and
// bullets; the child controls draw everything else.
void MainForm::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  RECT header{0, 0, client.right, ui::TwipsToPixelsY(kHeaderBottomTwips)};
  FillRect(dc, &header, header_);
  RECT panel{0, header.bottom, ui::TwipsToPixelsX(kLeftPanelRightTwips), client.bottom};
  FillRect(dc, &panel, panel_);
  DrawIconEx(dc, ui::TwipsToPixelsX(1500), ui::TwipsToPixelsY(240), ProgramIconOfSize(48), 48, 48, 0, nullptr, DI_NORMAL);
  // The statistics panel's rule and its three bullets.
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(68, 148, 244));
  // The previous pen and brush are kept and selected back in before the new ones are deleted,
  // because a GDI object must not be deleted while it is selected into a DC.
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const int lineY = ui::TwipsToPixelsY(6120);
  MoveToEx(dc, ui::TwipsToPixelsX(3360), lineY, nullptr);
  LineTo(dc, ui::TwipsToPixelsX(11520), lineY);
  HBRUSH bullet = CreateSolidBrush(RGB(82, 139, 235));
  HGDIOBJ oldBrush = SelectObject(dc, bullet);
  // No outline is drawn, so the bullets are filled by the brush alone.
  SelectObject(dc, GetStockObject(NULL_PEN));
  for (int top : {6240, 6600, 6960}) {
    // Centres sit 120 twips right of and below each row top, matching the statistics rows at 6240,
    // 6600 and 6960. Ellipse excludes its right and bottom edges, so the +1 makes a 7-pixel dot
    // for radius 3.
    const int cx = ui::TwipsToPixelsX(3360 + 120), cy = ui::TwipsToPixelsY(top + 120), rad = 3;
    Ellipse(dc, cx - rad, cy - rad, cx + rad + 1, cy + rad + 1);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(bullet);
  DeleteObject(pen);
  EndPaint(hwnd_, &ps);
}

// Runs from OnIdle and does nothing until a close was deferred and the blocking work has ended.
// The flag is cleared before posting, so later idle calls post no second WM_CLOSE.
void MainForm::RunDeferredClose() {
  if (!closePending_ || engine::ExitMustWait()) return;
  closePending_ = false;
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

// A pending exit wins over a pending close; instance may already be null once the window is
// destroyed.
void MainForm::OnIdle() {
  if (exitPending_) {
    exitPending_ = false;
    engine::ExitApplication();
    return;
  }
  if (instance) instance->RunDeferredClose();
}

LRESULT CALLBACK MainForm::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // instance is set before CreateWindowExW, but hwnd_ only at WM_NCCREATE from the creation
  // parameter. Messages arriving earlier fail the hwnd_ test and go to DefWindowProcW.
  MainForm* self = instance;
  if (msg == WM_NCCREATE) {
    self = static_cast<MainForm*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
  }
  if (!self || self->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
  // No exception may leave a window procedure; one thrown while handling falls back to default
  // processing.
  try {
    return self->Handle(msg, wp, lp);
  } catch (...) {
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

LRESULT MainForm::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      return 0;
    case WM_COMMAND:
      // Buttons send BN_CLICKED and SS_NOTIFY labels send STN_CLICKED; both carry the control ID
      // in the low word.
      if (HIWORD(wp) == BN_CLICKED || HIWORD(wp) == STN_CLICKED) OnCommand(LOWORD(wp));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) OnActivate();
      // break rather than return, so default activation handling still runs.
      break;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wp);
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
      SetTextColor(dc, TextColor(id));
      SetBkMode(dc, TRANSPARENT);
      // Label text is drawn transparent, and the returned brush paints the label's background.
      // Header labels get the header brush so they blend with the band; all others get white.
      if (IsHeaderLabel(id)) {
        SetBkColor(dc, kHeaderColor);
        return reinterpret_cast<LRESULT>(header_);
      }
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(white_);
    }
    case WM_SETCURSOR:
      // Only the reset link shows a hand; returning TRUE stops the default cursor from replacing
      // it.
      if (reinterpret_cast<HWND>(wp) == Control(kResetCounterL)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnMouseDown(msg, lp);
      return 0;
    case WM_MOUSEMOVE:
      Dialogs().HideTrayMenu();
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(lp);
      return 0;
    case WM_CLOSE:
      // A repair or restore must finish first: the close runs when it has.
      if (engine::ExitMustWait()) {
        closePending_ = true;
        return 0;
      }
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY: {
      // instance and the idle handler are cleared first, so no message or idle call reaches the
      // form after delete this. Only the created brushes and the cached fonts are deleted, not the
      // stock white brush.
      instance = nullptr;
      engine::SetIdleHandler(nullptr);
      for (auto& f : fonts_) DeleteObject(f.second);
      DeleteObject(header_);
      DeleteObject(panel_);
      delete this;
      // Unloading the main window ends the program.
      engine::ExitApplication();
      return 0;
    }
    default: {
      // Registered once on first use. RegisterWindowMessageW returns 0 on failure, and the second
      // test keeps message 0 from matching.
      static const UINT bringToFront = RegisterWindowMessageW(kBringToFrontMessage);
      if (msg == bringToFront && bringToFront != 0) {
        BringToFront();
        // This return value tells the sender the window answered.
        return kBroughtToFront;
      }
      break;
    }
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace cleaner
