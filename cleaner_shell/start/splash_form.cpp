/*
 * Shows a centred, semi-transparent, top-most popup that paints a gradient with the program's
 * icon, name, tagline and maker, then hands over to the main window. ShowSplash creates the popup,
 * starts its timer and loads the main window hidden before showing the splash. Each timer tick is
 * counted until kSplashTicks; the splash then destroys itself and shows the main window according
 * to the command-line switches. The file-level handle splash follows the live window and is
 * cleared on WM_DESTROY.
 */
#include "cleaner_shell/start/splash_form.h"

#include <memory>

#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/common/shell_windows.h"
#include "cleaner_shell/start/command_line.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/sounds.h"
#include "platform/window_utils.h"
#include "ui/fonts.h"
#include "ui/gdi.h"
#include "ui/twips.h"
#include "ui/window.h"

namespace cleaner {

namespace {

constexpr const wchar_t* kSplashClass = L"ClerovanSplash";
constexpr UINT_PTR kTimer1 = 1;
constexpr int kWidth = 420, kHeight = 260;  // pixels at 96 dpi

// The splash's handle while it exists. SplashWindow returns it, and WM_DESTROY resets it to
// nullptr.
HWND splash = nullptr;

// Fills r one pixel row at a time, blending top into bottom. t runs from 0 on the first row to 255
// on the last, so a rectangle 3 rows high gets t = 0, 127 and 255.
void Gradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  const int h = r.bottom - r.top;
  for (int y = 0; y < h; ++y) {
    // A rectangle one row high would divide by zero, so it gets the top colour alone.
    const int t = h > 1 ? y * 255 / (h - 1) : 0;
    auto mix = [t](int a, int b) { return a + (b - a) * t / 255; };
    ui::Brush b = ui::SolidBrush(RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                                     mix(GetBValue(top), GetBValue(bottom))));
    RECT line{r.left, r.top + y, r.right, r.top + y + 1};
    FillRect(dc, &line, b);
  }
}

ui::FontSpec Font(double points, bool bold) {
  ui::FontSpec f;
  f.points = points;
  f.weight = bold ? FW_BOLD : FW_NORMAL;
  f.quality = CLEARTYPE_QUALITY;
  f.pitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  return f;
}

// After the last tick the splash is gone and the main window takes over.
void ShowMainWindow() {
  // Passes true only when neither HideMain nor StartInTray is set. In either of those cases the
  // main window stays hidden.
  LoadMainWindow(!Cmd().HideMain && !Cmd().StartInTray);
}

class SplashForm : public ui::Window<SplashForm> {
 public:
  static ui::WindowClass Class() { return ShellClass(kSplashClass, IDC_APPSTARTING); }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_TIMER:
        if (wp == kTimer1) OnTimer1();
        return 0;
      case WM_DESTROY:
        // Clears the global only while it still names this window, so destroying an older splash
        // cannot wipe the handle of a newer one.
        if (splash == hwnd_) splash = nullptr;
        return 0;
      default:
        return Default(msg, wp, lp);
    }
  }

  // The splash picture, drawn: a blue field with the icon, the product's name, its tagline and the maker.
  void OnPaint(HDC dc) {
    RECT r;
    GetClientRect(hwnd_, &r);
    Gradient(dc, r, RGB(36, 86, 160), RGB(12, 36, 82));
    // A white band over the bottom 46 pixels; the maker's name is later centred vertically inside
    // it.
    RECT band{r.left, r.bottom - 46, r.right, r.bottom};
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 24, 34, ProgramIconOfSize(48), 48, 48, 0, nullptr, DI_NORMAL);
    SetBkMode(dc, TRANSPARENT);
    {
      // The braces end the large font's selection before the small font is selected.
      ui::SelectScope big(dc, fonts_.Get(Font(20, true)));
      SetTextColor(dc, RGB(170, 215, 66));
      RECT title{88, 30, r.right - 16, 90};
      DrawTextW(dc, engine::Product().AppName.c_str(), -1, &title, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
    ui::SelectScope small(dc, fonts_.Get(Font(9, false)));
    SetTextColor(dc, RGB(255, 255, 255));
    RECT tagline{88, 96, r.right - 16, 150};
    DrawTextW(dc, platform::Lang(texts::kTagline).c_str(), -1, &tagline, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SetTextColor(dc, RGB(64, 64, 64));
    RECT maker{16, band.top, r.right - 16, band.bottom};
    DrawTextW(dc, engine::Product().CompanyName.c_str(), -1, &maker, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

 private:
  void OnTimer1() {
    // Earlier ticks only count. With 4 ticks of 400 ms, the splash closes about 1.6 s after its
    // timer starts.
    if (++ticks_ < kSplashTicks) return;
    KillTimer(hwnd_, kTimer1);
    DestroyWindow(hwnd_);  // deletes this
    // Runs after the window and its object are gone, so it reads only global state.
    ShowMainWindow();
  }

  int ticks_ = 0;
  ui::FontCache fonts_;
};

}  // namespace

HWND SplashWindow() { return splash; }

HWND ShowSplash() {
  // Scales the 96-dpi size to the screen: at 144 dpi, 420 by 260 becomes 630 by 390.
  const int w = MulDiv(kWidth, ui::ScreenDpi(LOGPIXELSX), 96);
  const int h = MulDiv(kHeight, ui::ScreenDpi(LOGPIXELSY), 96);
  const auto [x, y] = platform::CentredOnScreen(w, h);
  // A tool window stays out of the taskbar.
  ui::Placement at{nullptr, 0, x, y, w, h, WS_POPUP, WS_EX_TOOLWINDOW};
  SplashForm* form = SplashForm::Create(std::make_unique<SplashForm>(), at);
  // On failure no timer is set and the main window is not loaded here.
  if (!form) return nullptr;
  splash = form->hwnd();
  HWND self = splash;
  SetTimer(self, kTimer1, kSplashTickMs, nullptr);
  // Alpha 230 of 255 leaves the splash slightly see-through.
  platform::SetWindowAlpha(self, 230);
  platform::SetFormOnTop(self, true);
  // The load may take long enough for the splash to be destroyed meanwhile. That is why the window
  // is checked before it is shown and again before it is returned.
  LoadMainWindow(false);  // hidden; an automatic scan runs inside
  if (IsWindow(self)) {
    ShowWindow(self, SW_SHOWNORMAL);
    UpdateWindow(self);
  }
  return IsWindow(self) ? self : nullptr;
}

}  // namespace cleaner
