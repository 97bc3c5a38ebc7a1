// A window of many controls shown with its first frame drawn off screen: what lies on the window
// the moment it is shown is what its own paint draws, controls included, not the display's black.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "support/host_window.h"
#include "support/offscreen_canvas.h"
#include "ui/first_frame.h"
#include "ui/window.h"

namespace {

constexpr int kW = 320, kH = 220;

// Paints a colour over its whole client area, as the kit's windows do (no erase of its own).
class Painted : public ui::Window<Painted> {
 public:
  explicit Painted(COLORREF colour) : colour_(colour) {}
  static ui::WindowClass Class() { return ui::WindowClass{L"SuiteTestFirstFramePainted"}; }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
  void OnPaint(HDC dc) {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    HBRUSH brush = CreateSolidBrush(colour_);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
  }

 private:
  COLORREF colour_;
};

HWND MakePainted(const ui::Placement& at, COLORREF colour) {
  Painted* w = Painted::Create(std::make_unique<Painted>(colour), at);
  return w ? w->hwnd() : nullptr;
}

HWND System(const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, int x, int y, int w, int h, HWND parent) {
  return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr, nullptr,
                         nullptr);
}

// The window's client area as it is on the window now (its drawing surface, not the screen).
void Capture(HWND hwnd, testsupport::OffscreenCanvas& into) {
  HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE);
  BitBlt(into.Dc(), 0, 0, kW, kH, dc, 0, 0, SRCCOPY);
  ReleaseDC(hwnd, dc);
}

int DifferentPixels(const testsupport::OffscreenCanvas& a, const testsupport::OffscreenCanvas& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

}  // namespace

// The system's own controls (a label, a check box, a bordered label, a list with a sunken edge),
// a control of the kit and a panel holding a label of its own, on a window without erase.
TEST(FirstFrame, IsOnTheWindowTheMomentItIsShownAndEqualsItsOwnPaint) {
  ui::Placement at{nullptr, 0, 40, 40, kW, kH, WS_POPUP | WS_CLIPCHILDREN};
  HWND window = MakePainted(at, RGB(220, 230, 245));
  ASSERT_TRUE(window);
  System(L"STATIC", L"A label on the window", SS_LEFT, 0, 10, 10, 180, 18, window);
  System(L"BUTTON", L"A check box", BS_AUTOCHECKBOX, 0, 10, 34, 150, 20, window);
  System(L"STATIC", L"Bordered", SS_CENTER | WS_BORDER, 0, 200, 10, 100, 40, window);
  HWND list = System(WC_LISTVIEWW, L"", LVS_REPORT, WS_EX_CLIENTEDGE, 10, 140, 300, 70, window);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.cx = 200;
  column.pszText = const_cast<wchar_t*>(L"Entry");
  ListView_InsertColumn(list, 0, &column);
  ui::Placement button{window, 7, 200, 60, 100, 30, WS_CHILD | WS_VISIBLE};
  ASSERT_TRUE(MakePainted(button, RGB(200, 60, 60)));
  ui::Placement panel{window, 8, 10, 60, 180, 70, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN};
  HWND inner = MakePainted(panel, RGB(255, 255, 255));
  ASSERT_TRUE(inner);
  System(L"STATIC", L"A label in a panel", SS_LEFT, 0, 20, 30, 150, 18, inner);

  ui::ShowDrawn(window, false);
  testsupport::OffscreenCanvas first(kW, kH);
  Capture(window, first);  // no message has run: nothing has painted itself yet

  EXPECT_TRUE(IsWindowVisible(window));
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testsupport::OffscreenCanvas painted(kW, kH);
  Capture(window, painted);
  EXPECT_EQ(DifferentPixels(first, painted), 0);

  ui::ShowDrawn(window, false);  // shown already: left as it is
  EXPECT_TRUE(IsWindowVisible(window));
  DestroyWindow(window);
}
