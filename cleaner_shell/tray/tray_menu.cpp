/*
 * Draws and runs the tray icon's own popup menu: a top-most tool window with kMenuItems picture
 * items, placed near the cursor on its monitor. Open closes any menu already open, refuses while a
 * modal window is open, creates the window and has Load set pictures, position, items, captions
 * and timers. Four timers drive the menu: closing once the cursor has left it, the scan caption
 * and tip, the busy wheel's rotation, and the highlight fade. Choosing an item destroys the menu
 * first and then runs RunCommand. g_open names the live menu and is cleared on WM_DESTROY.
 */
#include "cleaner_shell/tray/tray_menu.h"

#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/scan/scan_window_host.h"
#include "cleaner_shell/start/shell_globals.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/modal.h"
#include "ui/twips.h"
#include "wizard/shell_services.h"

namespace cleaner {

namespace {

// At 15 twips per pixel (96 dpi), 3210 by 5940 twips is 214 by 396 pixels.
constexpr int kWidthTwips = 3210;
constexpr int kHeightTwips = 5940;
// The background picture starts this far left of and above the client origin: about 5 and 4 pixels
// at 96 dpi.
constexpr int kBackLeftTwips = -80, kBackTopTwips = -60;
constexpr int kGapBelowTwips = 20;  // from the icon, the bottom edge lies this far above the cursor

// Item i covers rows 40 + 32i to 70 + 32i, leaving a 2-pixel gap between items. Item 10, for
// example, spans rows 360 to 390.
constexpr int kFirstItemTop = 40;   // pixels below the title band
constexpr int kItemPitch = 32;
constexpr int kItemHeight = 30;
constexpr int kItemLeft = 5;
constexpr int kIconLeft = 12;
constexpr int kCaptionLeft = 46;

// Numbered in order from 1, so kTimerTip is 2, kTimerRotate is 3 and kTimerFade is 4.
enum Timer : UINT_PTR { kTimerClose = 1, kTimerTip, kTimerRotate, kTimerFade };
// The close check runs every 150 ms, the progress caption every 500 ms and the wheel every 60 ms.
constexpr UINT kCloseMs = 150, kTipMs = 500, kRotateMs = 60;
// Items 2 (speed up) and 8 (startup monitor) name no window of this program.
constexpr const wchar_t* kIconFiles[kMenuItems] = {
    L"MenuHome.png",   L"Quick Scan Small.png", L"OptWin.png", L"AdvTools.png",      L"Restore.png",
    L"Ignore.png",     L"Main Settings.png",    L"Schedule Scan.png", nullptr, L"About.png", L"MenuExit.png"};

// The one open menu, or nullptr. Only Open sets it, and only WM_DESTROY clears it.
TrayMenu* g_open = nullptr;

std::wstring Picture(const wchar_t* name) { return platform::ProgramFolder() + L"\\Graphics\\" + name; }

ui::FontSpec CaptionFont() {
  ui::FontSpec f;
  f.name = L"Tahoma";
  f.points = 8.25;
  return f;
}

// nullptr when no main form exists, so dialogs opened with it have no owner.
HWND MainWindowHandle() {
  MainForm* main = MainForm::Instance();
  return main ? main->Handle() : nullptr;
}

// The commands; they run after the menu is gone and touch no menu object.
void RunCommand(int item) {
  MainForm* main = MainForm::Instance();
  // Item numbers follow the order of captions_. kNoItem and items 2 and 8 fall through to the
  // default case and do nothing.
  switch (item) {
    case 0:  // MainWindow
      if (main) main->RestoreFromTray();
      break;
    case 1:  // RegScan
      // While a quick scan runs, the scan window is brought back. While no scan runs, the main
      // window is restored, shown and a registry scan is started. In any other scan mode the item
      // does nothing.
      if (engine::Scan().ScanMode == engine::kScanQuick) {
        ScanWindow().BringBack();
      } else if (engine::Scan().ScanMode == engine::kScanNone && main) {
        ShowWindow(main->Handle(), SW_RESTORE);
        main->SetVisible(true);
        main->RegScan();
      }
      break;
    case 3:  // the main window's buttons of the same names
      if (main) main->OnCommand(kBtnAdvTools);
      break;
    case 4:
      // Checked again here because Return can reach an item by its number: the restore list and
      // the ignore list open only while ScanCommandsAllowed holds.
      if (ScanCommandsAllowed()) Dialogs().ShowRestoreListModeless(MainWindowHandle());
      break;
    case 5:
      if (ScanCommandsAllowed()) Dialogs().ShowIgnoreListModeless(MainWindowHandle());
      break;
    case 6:
      // Without a main form, the dialog opens with no owner.
      if (main) main->OnCommand(kBtnSettings); else Dialogs().ShowSettings(nullptr);
      break;
    case 7:
      if (main) main->OnCommand(kBtnSchScan); else Dialogs().ShowSchedule(nullptr);
      break;
    case 9:
      Dialogs().ShowAbout(MainWindowHandle());
      break;
    case 10:
      MainForm::ExitWhenIdle();
      break;
    default:  // no item, items 2 and 8
      break;
  }
}

}  // namespace

TrayMenu::TrayMenu() = default;

ui::WindowClass TrayMenu::Class() {
  ui::WindowClass cls{kClassName};
  cls.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  return cls;
}

TrayMenu* TrayMenu::Current() { return g_open; }

void TrayMenu::CloseCurrent() {
  // Destroying the window runs WM_DESTROY, which clears g_open.
  if (g_open && g_open->hwnd_) DestroyWindow(g_open->hwnd_);
}

TrayMenu* TrayMenu::Open(POINT screen) {
  // The previous menu is closed first, even when a modal window then stops this one from opening,
  // so at most one menu exists.
  CloseCurrent();
  // A modal window or a box waits for the user: the icon's menu would open a second one over it.
  if (ui::OpenModalCount() > 0) return nullptr;
  const SIZE size{ui::TwipsToPixelsX(kWidthTwips), ui::TwipsToPixelsY(kHeightTwips)};
  ui::Placement at{nullptr, 0, 0, 0, size.cx, size.cy, WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW};
  TrayMenu* menu = Create(std::unique_ptr<TrayMenu>(new TrayMenu()), at);
  if (!menu) return nullptr;
  // Set before Load, so Current() already returns the new menu while it loads.
  g_open = menu;
  menu->Load(screen);
  ShowWindow(menu->hwnd_, SW_SHOW);
  // Activation and focus send the keys to the menu; losing activation later unloads it.
  SetForegroundWindow(menu->hwnd_);
  SetActiveWindow(menu->hwnd_);
  SetFocus(menu->hwnd_);
  return menu;
}

void TrayMenu::Load(POINT screen) {
  // The pictures: a missing one draws nothing.
  back_.LoadFile(Picture(L"PopMenuBack.png"));
  highlight_.LoadFile(Picture(L"PopMenuHighlight.png"));
  monitorOnPic_.LoadFile(Picture(L"MonitorOn.png"));
  monitorOffPic_.LoadFile(Picture(L"MonitorOff.png"));
  busyPic_.LoadFile(Picture(L"ScanBusy.png"));
  for (int i = 0; i < kMenuItems; ++i)
    if (kIconFiles[i]) icons_[static_cast<size_t>(i)].LoadFile(Picture(kIconFiles[i]), 24, 24);

  // Placed at the cursor (or the given point), then kept on the cursor's monitor.
  UpdateCursorPos();
  const POINT cursor = CursorPos();
  // (-1, -1) is the point the icon's right click passes in. The menu then goes to the cursor and
  // PlaceMenu keeps the gap below it; any other point is used as given.
  const bool fromIcon = screen.x == -1 && screen.y == -1;
  MONITORINFO mi{};
  mi.cbSize = sizeof(mi);
  RECT work = platform::ScreenRect();
  // If the monitor's information cannot be read, the whole screen rectangle serves as the work
  // area.
  if (GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &mi)) work = mi.rcWork;
  RECT rc;
  GetWindowRect(hwnd_, &rc);
  const SIZE size{rc.right - rc.left, rc.bottom - rc.top};
  const POINT at = PlaceMenu(fromIcon ? cursor : screen, fromIcon, size, ui::TwipsToPixelsY(kGapBelowTwips), work);
  SetWindowPos(hwnd_, HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

  // The flag chooses item 8's picture and its caption, which names the opposite action: "off"
  // while the monitor is on.
  monitorOn_ = Globals().MonitorActive;
  const bool commandsAllowed = ScanCommandsAllowed();
  for (int i = 0; i < kMenuItems; ++i) {
    ui::ImageItem& item = items_[static_cast<size_t>(i)];
    item.SetPicture(&highlight_);
    // Every highlight starts transparent; MakeCurrent fades one of them in.
    item.SetOpacity(0);
    item.SetLeft(kItemLeft);
    item.SetTop(kFirstItemTop + i * kItemPitch);
    // Like the main window's buttons: no backup list or ignore list while work runs.
    item.SetEnabled(!((i == 4 || i == 5) && !commandsAllowed));
  }

  const engine::ScanState& scan = engine::Scan();
  captions_ = {platform::Lang(texts::kMenuMainWindow),
               scan.ScanMode != engine::kScanNone ? ScanItemCaptionAtLoad(platform::Lang(texts::kScanning), scan.ScanPercent)
                                                  : platform::Lang(texts::kMenuScanRegistry),
               platform::Lang(texts::kSpeedUpWindows),
               platform::Lang(texts::kAdvancedTools),
               platform::Lang(texts::kRestoreManager),
               platform::Lang(texts::kIgnoreList),
               platform::Lang(texts::kSettings),
               platform::Lang(texts::kScheduleScan),
               platform::Lang(monitorOn_ ? texts::kMenuMonitorOff : texts::kMenuMonitorOn),
               platform::Lang(texts::kMenuAbout),
               platform::Lang(texts::kMenuExit)};
  // No item is current until the mouse or the arrow keys choose one.
  current_ = kNoItem;

  busy_.SetPicture(&busyPic_);
  const RECT scanRow = ItemRect(1);
  busy_.SetLeft(scanRow.right - 30);
  busy_.SetTop(scanRow.top + 3);
  busy_.SetOpacity(100);

  // The close timer always runs. The tip and rotate timers start only if a scan is running at
  // load, so a scan that starts later gets neither.
  SetTimer(hwnd_, kTimerClose, kCloseMs, nullptr);
  if (scan.ScanMode != engine::kScanNone) {
    // tipRunning_ records whether the timer was actually created.
    tipRunning_ = SetTimer(hwnd_, kTimerTip, kTipMs, nullptr) != 0;
    SetTimer(hwnd_, kTimerRotate, kRotateMs, nullptr);
  }
}

RECT TrayMenu::ItemRect(int item) const {
  const int top = kFirstItemTop + item * kItemPitch;
  // The width comes from the highlight picture, or 204 pixels without it: item 0 then spans x = 5
  // to 209.
  return RECT{kItemLeft, top, kItemLeft + (highlight_.Empty() ? 204 : highlight_.Width()), top + kItemHeight};
}

RECT TrayMenu::CaptionRect(int item) const {
  const RECT r = ItemRect(item);
  RECT cap{kCaptionLeft, r.top, r.right - 6, r.bottom};
  // The 30 pixels match the wheel's left edge, which Load sets 30 pixels inside the row's right
  // edge.
  if (item == 1 && engine::Scan().ScanMode != engine::kScanNone) cap.right -= 30;  // room for the wheel
  return cap;
}

bool TrayMenu::CaptionFits(int item) const {
  const RECT room = CaptionRect(item);
  ui::WindowDC window(hwnd_);
  ui::SelectScope withFont(window.dc(), fonts_.Get(CaptionFont()));
  RECT need{0, 0, 0, 0};
  const std::wstring& text = captions_[static_cast<size_t>(item)];
  // DT_CALCRECT measures the text with the caption font without drawing it. The caption fits when
  // its width is no more than the room's width.
  DrawTextW(window.dc(), text.c_str(), -1, &need, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  return need.right - need.left <= room.right - room.left;
}

int TrayMenu::ItemAt(POINT client) const {
  for (int i = 0; i < kMenuItems; ++i) {
    const RECT r = ItemRect(i);
    // PtInRect excludes the bottom edge, so row 70 and the gaps between items or above item 0 give
    // kNoItem.
    if (PtInRect(&r, client)) return i;
  }
  return kNoItem;
}

void TrayMenu::TransAllButtons() {
  for (ui::ImageItem& item : items_) item.FadeInOut(0);
  StartFade();
}

void TrayMenu::MakeCurrent(int item) {
  TransAllButtons();
  current_ = item;
  // An index outside 0 to kMenuItems - 1, such as kNoItem, only fades every item out.
  if (item >= 0 && item < kMenuItems) items_[static_cast<size_t>(item)].FadeInOut(100);
  StartFade();
}

void TrayMenu::StartFade() {
  // Setting the same timer ID again restarts its interval. The repaint shows the first fade step
  // without waiting for the timer.
  SetTimer(hwnd_, kTimerFade, ui::ImageItem::kFadeDelayMs, nullptr);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TrayMenu::OnKey(WPARAM key) {
  // NextMenuItem receives every item's enabled state together with current_ and the direction.
  std::array<bool, kMenuItems> enabled{};
  for (int i = 0; i < kMenuItems; ++i) enabled[static_cast<size_t>(i)] = items_[static_cast<size_t>(i)].Enabled();
  switch (key) {
    case VK_DOWN:
      MakeCurrent(NextMenuItem(current_, +1, enabled));
      break;
    case VK_UP:
      MakeCurrent(NextMenuItem(current_, -1, enabled));
      break;
    case VK_RETURN:
      // Return with no current item passes kNoItem: the click sounds and the menu closes, but
      // RunCommand does nothing.
      DoCommand(current_);
      break;
    case VK_ESCAPE:  // closes it, as any menu
      Unload();
      break;
    default:  // Left, Right and the rest: nothing
      break;
  }
}

void TrayMenu::OnCloseTick() {
  UpdateCursorPos();
  RECT rc;
  GetWindowRect(hwnd_, &rc);
  // The menu opens with the cursor just outside it: only a cursor that has been inside counts.
  if (CursorInside(CursorPos(), rc)) {
    cursorWasInside_ = true;
    return;
  }
  // Once the cursor has been inside, the first tick that finds it outside stops the timer and
  // unloads the menu. A cursor that never enters leaves the menu open until Escape or deactivation
  // closes it.
  if (cursorWasInside_) {
    KillTimer(hwnd_, kTimerClose);
    Unload();
  }
}

void TrayMenu::OnTipTick() {
  const engine::ScanState& scan = engine::Scan();
  // ProgressTipTick decides from the scan mode and percentage whether to show progress and whether
  // to stop the timer.
  const TipTick tick = ProgressTipTick(scan.ScanMode, scan.ScanPercent);
  if (tick.show) {
    const std::wstring& entry = platform::Lang(tick.entry);
    captions_[1] = ScanItemCaptionOnTick(entry, scan.ScanPercent);
    // The same entry text feeds both the scan item's caption and the tray icon's tip.
    ModifyTrayTip(wizard::Shell().MainWindowIcon(), ScanProgressTip(entry, scan.ScanPercent), TrayWindow());
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
  if (tick.stop) {
    KillTimer(hwnd_, kTimerTip);
    tipRunning_ = false;
  }
}

void TrayMenu::DoCommand(int item) {
  platform::PlayClickSound();
  // The menu goes first, so a long command does not keep it on the screen.
  DestroyWindow(hwnd_);
  // The item is passed by value, so the command needs nothing from the destroyed menu.
  RunCommand(item);
}

void TrayMenu::Unload() {
  // Escape, deactivation and the close tick can all ask to unload; the flag lets only the first
  // request post the unload.
  if (unloading_) return;
  unloading_ = true;
  PostUnload();
}

void TrayMenu::OnPaint(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  // Drawn off screen first: the fade repaints often.
  ui::BufferedPaint mem(dc, client);
  // When the off-screen buffer cannot be set up, nothing is drawn.
  if (!mem) return;
  FillRect(mem, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The picture is drawn at 3375 by 6015 twips, about 225 by 401 pixels at 96 dpi, which is larger
  // than the window.
  back_.Render(mem, ui::TwipsToPixelsX(kBackLeftTwips), ui::TwipsToPixelsY(kBackTopTwips),
               ui::TwipsToPixelsX(3375), ui::TwipsToPixelsY(6015));

  ui::SelectScope withFont(mem, fonts_.Get(CaptionFont()));
  SetBkMode(mem, TRANSPARENT);
  // The title band.
  ui::FontSpec bold = CaptionFont();
  bold.weight = FW_BOLD;
  bold.points = 9;
  {
    ui::SelectScope titleFont(mem, fonts_.Get(bold));
    SetTextColor(mem, RGB(255, 255, 255));
    RECT title{12, 0, client.right - 8, 34};
    const std::wstring text = engine::Product().AppName;
    DrawTextW(mem, text.c_str(), -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  for (int i = 0; i < kMenuItems; ++i) {
    const ui::ImageItem& item = items_[static_cast<size_t>(i)];
    item.Paint(mem);
    const RECT r = ItemRect(i);
    // Item 8 shows the monitor picture that matches monitorOn_; every other item shows its own
    // icon.
    const ui::Image32& icon = i == 8 ? (monitorOn_ ? monitorOnPic_ : monitorOffPic_) : icons_[static_cast<size_t>(i)];
    // Icons are centred in the 30-pixel row and drawn at 40 percent opacity when their item is
    // disabled.
    icon.Render(mem, kIconLeft, r.top + (kItemHeight - 24) / 2, 24, 24, item.Enabled() ? 100 : 40);
    SetTextColor(mem, item.Enabled() ? RGB(20, 30, 60) : GetSysColor(COLOR_GRAYTEXT));
    RECT cap = CaptionRect(i);
    DrawTextW(mem, captions_[static_cast<size_t>(i)].c_str(), -1, &cap,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (engine::Scan().ScanMode != engine::kScanNone) busy_.Paint(mem);
}

LRESULT TrayMenu::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Asking for all keys lets the arrows, Return and Escape reach OnKey.
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      OnKey(wp);
      return 0;
    case WM_MOUSEMOVE: {
      // The casts to short keep negative client coordinates signed.
      const int item = ItemAt(POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
      // Moving within the current item does nothing, so its fade is not restarted on every mouse
      // move.
      if (item != kNoItem && item != current_ && items_[static_cast<size_t>(item)].Enabled()) MakeCurrent(item);
      return 0;
    }
    case WM_LBUTTONUP: {
      const int item = ItemAt(POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
      // The command runs on button release, and only over an enabled item.
      if (item != kNoItem && items_[static_cast<size_t>(item)].Enabled()) DoCommand(item);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The menu closes as soon as another window is activated.
      if (LOWORD(wp) == WA_INACTIVE) Unload();
      return 0;
    case WM_TIMER:
      switch (wp) {
        case kTimerClose:
          OnCloseTick();
          break;
        case kTimerTip:
          OnTipTick();
          break;
        case kTimerRotate:
          if (engine::Scan().ScanMode != engine::kScanNone) {
            // The wheel turns 5 units every 60 ms tick and stops its own timer once the scan ends.
            busy_.SetRotation(busy_.Rotation() + 5);
            InvalidateRect(hwnd_, nullptr, FALSE);
          } else {
            KillTimer(hwnd_, kTimerRotate);
          }
          break;
        case kTimerFade: {
          bool changed = false;
          // Advance comes first in the expression, so every item advances even after one has
          // already reported a change.
          for (ui::ImageItem& item : items_) changed = item.Advance() || changed;
          if (changed)
            InvalidateRect(hwnd_, nullptr, FALSE);
          else
            KillTimer(hwnd_, kTimerFade);
          break;
        }
        default:
          break;
      }
      return 0;
    case WM_DESTROY:
      // All four timers are killed, including ones that were never started.
      for (UINT_PTR t : {kTimerClose, kTimerTip, kTimerRotate, kTimerFade}) KillTimer(hwnd_, t);
      tipRunning_ = false;
      // g_open is cleared only if it still names this menu.
      if (g_open == this) g_open = nullptr;
      return 0;
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace cleaner
