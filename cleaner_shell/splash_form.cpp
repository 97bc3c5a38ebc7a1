/*
 * Shows the start-up splash: a centred, slightly transparent popup scaled to the screen's DPI. Its
 * procedure paints a gradient, the icon and the texts on each paint. ShowSplash starts the tick
 * timer before the hidden main form loads. After kSplashTicks ticks, OnTimer1 destroys the splash
 * and shows the main form, unless a switch keeps it hidden. The splash global tracks the live
 * window and is cleared when that window is destroyed.
 */
#include "cleaner_shell/splash_form.h"

#include "cleaner_shell/command_line.h"
#include "cleaner_shell/main_form.h"
#include "cleaner_shell/shell_util.h"
#include "engine/sounds.h"
#include "engine/window_utils.h"
#include "cleaner_shell/start_application.h"
#include "engine/app_globals.h"
#include "engine/language.h"

namespace cleaner {

namespace {

constexpr const wchar_t* kSplashClass = L"ClerovanSplash";
constexpr UINT_PTR kTimer1 = 1;
constexpr int kWidth = 420, kHeight = 260;  // pixels at 96 dpi

// The live splash window, or null once it is gone; SplashWindow reports it.
HWND splash = nullptr;
int splashTicks = 0;

void Gradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  const int h = r.bottom - r.top;
  // Fills one row at a time with its own brush, deleting each brush once the row is drawn.
  for (int y = 0; y < h; ++y) {
    // The top row gets t = 0 and the last row t = 255. A height of 1 takes 0 and avoids dividing
    // by zero. With h = 260, row 129 gives t = 127, so red mixes 36 towards 12 as 36 +
    // (-24·127)/255 = 25.
    const int t = h > 1 ? y * 255 / (h - 1) : 0;
    auto mix = [t](int a, int b) { return a + (b - a) * t / 255; };
    HBRUSH b = CreateSolidBrush(RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                                    mix(GetBValue(top), GetBValue(bottom))));
    RECT line{r.left, r.top + y, r.right, r.top + y + 1};
    FillRect(dc, &line, b);
    DeleteObject(b);
  }
}

HFONT Font(int pt, bool bold) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A negative height asks for that character height in pixels: 20 pt at 96 dpi is -MulDiv(20, 96,
  // 72) = -27.
  return CreateFontW(-MulDiv(pt, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

// The splash picture, drawn: a blue field with the icon, the product's name, its tagline and the maker.
void PaintSplash(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  Gradient(dc, r, RGB(36, 86, 160), RGB(12, 36, 82));
  // A 46-pixel white band along the bottom edge holds the company name.
  RECT band{r.left, r.bottom - 46, r.right, r.bottom};
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(dc, &band, white);
  // The icon is shared (LR_SHARED), so it is not destroyed after drawing.
  DrawIconEx(dc, 24, 34, ProgramIconOfSize(48), 48, 48, 0, nullptr, DI_NORMAL);
  SetBkMode(dc, TRANSPARENT);
  HFONT big = Font(20, true), small = Font(9, false);
  HGDIOBJ old = SelectObject(dc, big);
  SetTextColor(dc, RGB(170, 215, 66));
  RECT title{88, 30, r.right - 16, 90};
  DrawTextW(dc, engine::App().AppName.c_str(), -1, &title, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, small);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT tagline{88, 96, r.right - 16, 150};
  // Entry 1426 is the same number as the shell table's tagline.
  DrawTextW(dc, engine::Lang(1426).c_str(), -1, &tagline, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  SetTextColor(dc, RGB(64, 64, 64));
  RECT maker{16, band.top, r.right - 16, band.bottom};
  DrawTextW(dc, engine::App().CompanyName.c_str(), -1, &maker, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The old font is selected back before the two new fonts are deleted, because a font still
  // selected into a DC must not be deleted.
  SelectObject(dc, old);
  DeleteObject(big);
  DeleteObject(small);
  EndPaint(hwnd, &ps);
}

void OnTimer1(HWND hwnd) {
  // Counts ticks until kSplashTicks is reached, then resets the count so a later splash starts
  // again from zero.
  if (++splashTicks < kSplashTicks) return;
  splashTicks = 0;
  KillTimer(hwnd, kTimer1);
  DestroyWindow(hwnd);
  MainForm* main = MainForm::Load();
  // The main form becomes visible only if neither /HideMain nor a tray start is in effect;
  // otherwise it stays hidden.
  if (main && !Cmd().HideMain && !Cmd().StartInTray) main->SetVisible(true);
}

LRESULT CALLBACK SplashProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // No exception may leave the window procedure; one caught here falls through to DefWindowProcW.
  try {
    switch (msg) {
      case WM_PAINT:
        PaintSplash(hwnd);
        return 0;
      case WM_TIMER:
        if (wp == kTimer1) OnTimer1(hwnd);
        return 0;
      case WM_DESTROY:
        // Clears the global only if it still names this window, so it never forgets a newer
        // splash.
        if (splash == hwnd) splash = nullptr;
        return 0;
      default:
        break;
    }
  } catch (...) {
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

HWND SplashWindow() { return splash; }

HWND ShowSplash() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  RegisterShellClass(kSplashClass, SplashProc, IDC_APPSTARTING);
  HDC screen = GetDC(nullptr);
  // Scales the 96-dpi size to the screen: at 144 dpi, the width becomes MulDiv(420, 144, 96) =
  // 630.
  const int w = MulDiv(kWidth, GetDeviceCaps(screen, LOGPIXELSX), 96);
  const int h = MulDiv(kHeight, GetDeviceCaps(screen, LOGPIXELSY), 96);
  ReleaseDC(nullptr, screen);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  // A tool window stays out of the taskbar.
  splash = CreateWindowExW(WS_EX_TOOLWINDOW, kSplashClass, L"", WS_POPUP, x, y, w, h, nullptr, nullptr, inst, nullptr);
  if (!splash) return nullptr;
  HWND self = splash;
  splashTicks = 0;
  // The timer runs before the main form loads, so the splash can end while the load is still
  // running.
  SetTimer(self, kTimer1, kSplashTickMs, nullptr);
  engine::SetWindowAlpha(self, 230);
  engine::SetFormOnTop(self, true);
  // The load can take long enough for the timer to destroy the splash. That is why the window is
  // shown and returned only if IsWindow still finds it.
  MainForm::Load();  // hidden; an automatic scan runs inside
  if (IsWindow(self)) {
    ShowWindow(self, SW_SHOWNORMAL);
    UpdateWindow(self);
  }
  return IsWindow(self) ? self : nullptr;
}

}  // namespace cleaner
