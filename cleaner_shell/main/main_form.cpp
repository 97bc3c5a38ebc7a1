/*
 * Runs the cleaner's main window for this process. Load creates it once (Instance finds a live one
 * by class) and then sets its captions, positions and statistics, starts the automatic scan and
 * calls TrayWindow when a schedule is enabled. Clicks go from HandleMessage's WM_COMMAND into
 * OnCommand, which opens dialogs, starts scans or sends the window to the tray. While
 * platform::ExitMustWait reports running work, WM_CLOSE is held by close_, and ExitWhenIdle sets
 * exitPending_ for OnIdle. Destroying the window ends the program, and the free functions at the
 * end reach the window only through Instance.
 */
#include "cleaner_shell/main/main_form.h"

#include <windowsx.h>

#include "cleaner_shell/common/app_exit.h"
#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/scan/scan_window_host.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/main_settings.h"
#include "cleaner_shell/start/shell_globals.h"
#include "engine/product_info.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/shell_utils.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/background_drag.h"
#include "ui/gdi.h"
#include "ui/twips.h"

namespace cleaner {

namespace {

// Sizes are in twips (1440 per inch) and are turned into pixels by ui::TwipsToPixels. At 96 DPI
// (15 twips per pixel), the 11850 by 8475 client area is 790 by 565 pixels.
constexpr int kClientWidthTwips = 11850;
constexpr int kClientHeightTwips = 8475;
constexpr int kHeaderBottomTwips = 1440;
constexpr int kLeftPanelRightTwips = 2520;
constexpr COLORREF kHeaderColor = RGB(24, 58, 112);
constexpr COLORREF kPanelColor = RGB(233, 239, 248);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

// Set only by ExitWhenIdle when the exit has to wait; OnIdle clears it before it calls
// ExitApplication, so the exit runs once.
bool MainForm::exitPending_ = false;

MainForm::MainForm()
    : colours_(GetSysColor(COLOR_WINDOWTEXT), kWhite),
      header_(ui::SolidBrush(kHeaderColor)),
      panel_(ui::SolidBrush(kPanelColor)),
      // A close asked for while a repair or restore runs comes back as WM_CLOSE once it has ended.
      close_([this] { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }, &platform::ExitMustWait) {}

ui::WindowClass MainForm::Class() { return ShellClass(kMainWindowClass, IDC_ARROW); }

// Windows with no MainForm behind them, or with destroying_ set, are passed over, so a window that
// is being torn down is never returned or reused by Load.
MainForm* MainForm::Instance() {
  // The window of this process (a second start's window lives in another one).
  for (HWND h = platform::OwnTopWindow(kMainWindowClass); h; h = platform::OwnTopWindow(kMainWindowClass, h)) {
    MainForm* form = FromHandle(h);
    if (form && !form->destroying_) return form;
  }
  return nullptr;
}

void MainForm::ExitWhenIdle() {
  // The exit is not refused while work runs: it is recorded, and the idle handler carries it out
  // on a later idle call.
  if (platform::ExitMustWait()) {
    exitPending_ = true;
    platform::SetIdleHandler(&MainForm::OnIdle);
    return;
  }
  cleaner::ExitApplication();
}

MainForm* MainForm::Load() {
  if (MainForm* loaded = Instance()) return loaded;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // The client size goes in and AdjustWindowRectEx grows it to the outer size for this style; for
  // example, 790 by 565 pixels becomes that plus the caption bar and the borders.
  RECT r{0, 0, ui::TwipsToPixelsX(kClientWidthTwips), ui::TwipsToPixelsY(kClientHeightTwips)};
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const auto [x, y] = platform::CentredOnScreen(w, h);

  ui::Placement at;
  at.x = x;
  at.y = y;
  at.width = w;
  at.height = h;
  at.style = style;
  at.exStyle = WS_EX_CONTROLPARENT;
  MainForm* form = Create(std::unique_ptr<MainForm>(new MainForm()), at);
  // If creation fails, no load step runs and no idle handler is set.
  if (!form) return nullptr;
  // The idle handler is set before the load steps, so deferred closes and exits are also served
  // while the automatic scan runs.
  platform::SetIdleHandler(&MainForm::OnIdle);

  // Load steps; each goes on past a failure of the one before.
  form->LangMainForm();
  form->PutPos();
  form->PutStatic();
  StartAutoScan();
  // The automatic scan may have ended the program and its window with it.
  form = Instance();
  if (form && Dialogs().ScheduleEnabled()) TrayWindow();
  form = Instance();
  if (form) {
    // 250 of 255 leaves the window almost opaque.
    platform::SetWindowAlpha(form->hwnd_, 250);
    SetWindowTextW(form->hwnd_, (engine::Product().CompanyName + L" " + engine::Product().AppName).c_str());
  }
  return form;
}

void MainForm::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

void MainForm::RestoreFromTray() {
  // SW_RESTORE undoes a minimised state, and SW_SHOW is still needed because SendToTray hides the
  // window, which SW_RESTORE alone might not undo.
  ShowWindow(hwnd_, SW_RESTORE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  MainWindow();
}

void MainForm::BringToFront() {
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void MainForm::Close() { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }

void MainForm::MainWindow() {
  platform::PlayClickSound();
  // Shows the home view's six centre-column controls again.
  for (int id : {kStartScanCB, kLabel8scan, kOptSpeedCB, kLabel2op, kBtnAdvTools, kLabel6in})
    ShowWindow(Control(id), SW_SHOW);
}

void MainForm::RegScan() { StartQuickScan(false); }

void MainForm::LoadRestoreForm() {
  if (!ScanCommandsAllowed()) return;
  platform::PlayFormLoadSound();
  Dialogs().ShowRestoreList(hwnd_);
}

void MainForm::ResetCounter() {
  // The last-scan text is set to the current language's "never" text, both counts go to zero and
  // are saved, and PutStatic then redraws the panel.
  engine::ScanStatics& s = engine::Statics();
  s.LastScanOperation = platform::Lang(texts::kNever);
  s.LastDetectedErrors = 0;
  s.TotalDetectedErrors = 0;
  engine::SaveScanStatics(true);
  PutStatic();
}

void MainForm::OnCommand(int id) {
  const std::wstring folder = platform::ProgramFolder();
  switch (id) {
    case kStartScanCB:
      // In quick-scan mode the existing scan window is brought back instead of starting a second
      // scan.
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
      platform::Services().ShellOpen(hwnd_, L"open", folder + L"\\Hubrane.exe", L"", folder, SW_SHOWMINIMIZED);
      break;
    case kHelpLCB:
      platform::PlayFormLoadSound();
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
    case kBtnCloseForm:
      // MainEndClose is tested first, so it wins when both flags are set; with neither set, the
      // close button does nothing.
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
      platform::ShellOpen(engine::Product().CompanyWebSite, L"");
      break;
    default:  // Custom Scan, the speed-up button, Check for updates, full and custom scan: nothing
      break;
  }
}

// The argument is not used: minimising and closing to the tray both show the icon and hide the
// window.
void MainForm::SendToTray(bool /*minimise*/) {
  // The icon first, so the program stays reachable once the window is gone from view.
  EnsureTrayIcon();
  SetVisible(false);
}

void MainForm::ShowCurrentState() {
  PutStatic();
  // The statistics are refreshed, and the four left-column commands are enabled or greyed out
  // together according to ScanCommandsAllowed.
  const BOOL enable = ScanCommandsAllowed();
  for (int id : {kStartScanPicCB, kOptionsPicCB, kRestorePicCB, kShowIgnoresListCB}) EnableWindow(Control(id), enable);
}

void MainForm::OnMouseDown(UINT msg, LPARAM) {
  // Only the left button drags: a move loop started by another button would wait for a left release.
  if (msg == WM_LBUTTONDOWN) ui::DragByBackground(hwnd_);
}

void MainForm::OnRightButtonUp(LPARAM lp) {
  // GET_X_LPARAM keeps the sign, so a point left of or above a monitor's origin stays correct when
  // it is turned into screen coordinates for the menu.
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(hwnd_, &pt);
  Dialogs().ShowTrayMenu(hwnd_, pt);
}

void MainForm::OnPaint(HDC dc) {
  // Paints in layers: white all over, then the header band down to 1440 twips, then the left panel
  // from the header to the bottom, 2520 twips wide, then the program icon on the header.
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT header{0, 0, client.right, ui::TwipsToPixelsY(kHeaderBottomTwips)};
  FillRect(dc, &header, header_);
  RECT panel{0, header.bottom, ui::TwipsToPixelsX(kLeftPanelRightTwips), client.bottom};
  FillRect(dc, &panel, panel_);
  DrawIconEx(dc, ui::TwipsToPixelsX(1500), ui::TwipsToPixelsY(240), ProgramIconOfSize(48), 48, 48, 0, nullptr, DI_NORMAL);
  // The statistics panel's rule and its three bullets.
  const ui::Pen pen = ui::SolidPen(RGB(68, 148, 244));
  ui::SelectScope withPen(dc, pen);
  const int lineY = ui::TwipsToPixelsY(6120);
  MoveToEx(dc, ui::TwipsToPixelsX(3360), lineY, nullptr);
  LineTo(dc, ui::TwipsToPixelsX(11520), lineY);
  const ui::Brush bullet = ui::SolidBrush(RGB(82, 139, 235));
  ui::SelectScope withBrush(dc, bullet);
  ui::SelectScope noPen(dc, GetStockObject(NULL_PEN));
  // The three tops match the statistics label rows. Each centre is 120 twips into its 240-twip
  // row, and the extra +1 is needed because Ellipse leaves out the right and bottom edges, so each
  // bullet is 7 by 7 pixels.
  for (int top : {6240, 6600, 6960}) {
    const int cx = ui::TwipsToPixelsX(3360 + 120), cy = ui::TwipsToPixelsY(top + 120), rad = 3;
    Ellipse(dc, cx - rad, cy - rad, cx + rad + 1, cy + rad + 1);
  }
}

void MainForm::OnIdle() {
  // A pending exit comes before anything else; otherwise close_ is told that the work may have
  // ended, so a held WM_CLOSE can be posted again.
  if (exitPending_) {
    exitPending_ = false;
    cleaner::ExitApplication();
    return;
  }
  if (MainForm* form = Instance()) form->close_.WorkEnded();
}

LRESULT MainForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateControls();
      // The header's labels lie on its colour; every other label on white.
      for (int id : {kLabel58, kLabel59}) colours_.SetBack(Control(id), kHeaderColor);
      return 0;
    case WM_COMMAND:
      // STN_CLICKED is accepted too, so labels that report clicks act like buttons.
      if (HIWORD(wp) == BN_CLICKED || HIWORD(wp) == STN_CLICKED) OnCommand(LOWORD(wp));
      return 0;
    case WM_ACTIVATE:
      // Refreshing on every activation picks up changes made while a dialog or the scan window had
      // the focus.
      if (LOWORD(wp) != WA_INACTIVE) ShowCurrentState();
      break;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(colours_.Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_SETCURSOR:
      // TRUE stops the default handling from putting the class arrow cursor back over the Reset
      // Counter link.
      if (reinterpret_cast<HWND>(wp) == Control(kResetCounterL)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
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
      if (close_.Busy()) {
        close_.Request();
        return 0;
      }
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY: {
      // destroying_ is set first, so Instance ignores this window during the exit; the idle
      // handler is removed so OnIdle no longer reaches a dying form.
      destroying_ = true;
      platform::SetIdleHandler(nullptr);
      // Unloading the main window ends the program.
      cleaner::ExitApplication();
      return 0;
    }
    default: {
      // The message is registered once per process. The check against 0 stops a failed
      // registration from matching, and kBroughtToFront tells the sender that this window
      // answered.
      static const UINT bringToFront = RegisterWindowMessageW(kBringToFrontMessage);
      if (msg == bringToFront && bringToFront != 0) {
        BringToFront();
        return kBroughtToFront;
      }
      break;
    }
  }
  return Default(msg, wp, lp);
}

void LoadMainWindow(bool show) {
  // Load returns the existing window if there is one, so calling this again only shows that
  // window.
  MainForm* main = MainForm::Load();
  if (main && show) main->SetVisible(true);
}

void SetMainWindowVisible(bool visible) {
  if (MainForm* main = MainForm::Instance()) main->SetVisible(visible);
}

void ShowMainWindowState() {
  if (MainForm* main = MainForm::Instance()) main->ShowCurrentState();
}

void RestoreMainWindowFromTray() {
  if (MainForm* main = MainForm::Instance()) main->RestoreFromTray();
}

}  // namespace cleaner
