/*
 * Checks the window helpers on real windows. TestWindow makes a hidden popup painted white with a
 * black block, used for the alpha, style, topmost and region tests; ListViewTest makes a
 * report-mode list view for column sizing. SetWindowAlpha and SetFormAlpha are checked for return
 * codes and the extended styles they leave, SetFormStyle for both styles it rebuilds from a border
 * style and flags, and TransparencyCM for the region it cuts from the painted pixels. The cursor,
 * centring and on-screen placement helpers are checked last.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/mouse_position.h"
#include "platform/window_shape.h"
#include "platform/window_utils.h"
#include "support/host_window.h"
#include "ui/pump.h"

namespace {

// A top-level window, painted white with a black block at (20,10)-(60,30).
LRESULT CALLBACK PaintProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Only painting is handled here: the whole client area white, then the black block, which the
  // region test reads back pixel by pixel.
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT all;
    GetClientRect(h, &all);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT block{20, 10, 60, 30};
    FillRect(dc, &block, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

class TestWindow {
 public:
  // Hidden unless asked: under Wine without a window manager an activated window takes seconds to go.
  explicit TestWindow(DWORD exStyle = 0, DWORD style = WS_POPUP) {
    ui::Placement at{nullptr, 0, 100, 120, 200, 80, style, exStyle};
    at.text = L"utils test";
    hwnd_ = testsupport::MakeHostWindow(at, PaintProc, -1);
    // Lets pending messages be handled so the new window is fully set up before the test reads or
    // paints it.
    ui::DoEvents();
  }
  // Destroying in the destructor lets a test end a window with a closing brace and keep its now
  // invalid handle.
  ~TestWindow() { if (hwnd_) DestroyWindow(hwnd_); }
  HWND get() const { return hwnd_; }
  LONG_PTR Style() const { return GetWindowLongPtrW(hwnd_, GWL_STYLE); }
  LONG_PTR ExStyle() const { return GetWindowLongPtrW(hwnd_, GWL_EXSTYLE); }

 private:
  HWND hwnd_;
};

// Reads the window's layered alpha; a window that is not layered leaves the value at its starting
// 0.
BYTE Alpha(HWND h) {
  BYTE alpha = 0;
  DWORD flags = 0;
  GetLayeredWindowAttributes(h, nullptr, &alpha, &flags);
  return alpha;
}

// Alpha outside 0 to 255 gives code 1 and leaves the extended style alone; alpha inside gives code
// 0 and adds WS_EX_LAYERED to the bits already set.
TEST(SetWindowAlpha, RangeCodeAndLayeredStyleAddedToTheRest) {
  struct Case { int alpha; std::int32_t code; bool layered; };
  const Case cases[] = {{-1, 1, false}, {256, 1, false}, {32767, 1, false},
                        {0, 0, true},   {128, 0, true},  {255, 0, true}};
  for (const auto& c : cases) {
    // A new window per case, so a layered style set by one case cannot carry into the next.
    TestWindow w(WS_EX_TOOLWINDOW);
    ASSERT_TRUE(w.get());
    EXPECT_EQ(platform::SetWindowAlpha(w.get(), c.alpha), c.code) << c.alpha;
    EXPECT_EQ((w.ExStyle() & WS_EX_LAYERED) != 0, c.layered) << c.alpha;
    EXPECT_NE(w.ExStyle() & WS_EX_TOOLWINDOW, 0) << c.alpha;  // the other bits stay
    if (c.layered) EXPECT_EQ(Alpha(w.get()), c.alpha);
  }
}

TEST(SetWindowAlpha, FailedStepsGiveCodeTwo) {
  HWND gone;
  {
    TestWindow w;
    gone = w.get();
  }
  // The handle belongs to a window already destroyed, so the steps fail and the code is 2.
  EXPECT_EQ(platform::SetWindowAlpha(gone, 100), 2);
}

TEST(SetFormAlpha, ReplacesTheExtendedStyleByTheLayeredStyle) {
  for (DWORD ex : {DWORD(WS_EX_APPWINDOW), DWORD(WS_EX_TOOLWINDOW), DWORD(WS_EX_APPWINDOW | WS_EX_TOPMOST)}) {
    TestWindow w(ex);
    EXPECT_TRUE(platform::SetFormAlpha(w.get(), 77));
    // Unlike SetWindowAlpha, the whole extended style becomes WS_EX_LAYERED; WS_EX_TOPMOST is
    // masked because it follows the window's z-order band.
    EXPECT_EQ(w.ExStyle() & ~WS_EX_TOPMOST, WS_EX_LAYERED) << std::hex << ex;
    EXPECT_EQ(Alpha(w.get()), 77);
  }
  HWND gone;
  {
    TestWindow w;
    gone = w.get();
  }
  EXPECT_FALSE(platform::SetFormAlpha(gone, 10));
}

TEST(SetFormStyle, RebuildsBothStylesFromTheBorderStyleAndFlags) {
  constexpr DWORD VS = WS_VISIBLE | WS_CLIPSIBLINGS, CAP = VS | WS_CAPTION;
  struct Case {
    int border;
    bool clip, box, max, min, task, help;
    DWORD style, ex;
  };
  // Each row gives the border style and the six flags, then the exact style and extended style
  // expected; border 9 is outside the known styles and gets no border bits, only the flag bits.
  const Case cases[] = {
      {0, false, false, false, false, false, false, VS, 0},
      {1, false, false, false, false, false, false, CAP, WS_EX_WINDOWEDGE},
      {2, false, true, true, true, false, false, CAP | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX,
       WS_EX_WINDOWEDGE},
      {3, true, true, false, false, false, true, CAP | DS_MODALFRAME | WS_CLIPCHILDREN | WS_SYSMENU,
       WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTEXTHELP},
      {4, false, true, false, false, true, false, CAP | WS_SYSMENU, WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_APPWINDOW},
      {5, false, false, false, false, false, false, CAP | WS_THICKFRAME, WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE},
      {9, false, false, true, false, true, false, WS_MAXIMIZEBOX, WS_EX_APPWINDOW},  // unknown: no border bits
  };
  TestWindow w;  // one window for all: each one the style shows costs seconds to destroy under Wine
  for (const auto& c : cases) {
    // Start from bits that must all go.
    SetWindowLongPtrW(w.get(), GWL_STYLE, WS_POPUP | WS_BORDER | WS_DISABLED);
    SetWindowLongPtrW(w.get(), GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_ACCEPTFILES);
    platform::SetFormStyle(w.get(), c.border, c.clip, c.box, c.max, c.min, c.task, c.help);
    // The system keeps WS_CLIPSIBLINGS on every top-level window whatever is asked.
    EXPECT_EQ(static_cast<DWORD>(w.Style()) & ~WS_CLIPSIBLINGS, c.style & ~WS_CLIPSIBLINGS) << "border " << c.border;
    // WS_EX_TOPMOST is masked: it follows the z-order rather than the requested style, and the
    // start state set it.
    EXPECT_EQ(static_cast<DWORD>(w.ExStyle()) & ~WS_EX_TOPMOST, c.ex) << "border " << c.border;
  }
}

TEST(SetFormOnTop, EntersAndLeavesTheTopmostBandInPlace) {
  TestWindow w;
  RECT before{}, after{};
  GetWindowRect(w.get(), &before);
  platform::SetFormOnTop(w.get(), true);
  EXPECT_NE(w.ExStyle() & WS_EX_TOPMOST, 0);
  platform::SetFormOnTop(w.get(), false);
  EXPECT_EQ(w.ExStyle() & WS_EX_TOPMOST, 0);
  GetWindowRect(w.get(), &after);
  // Entering and leaving the topmost band neither moves nor resizes the window.
  EXPECT_TRUE(EqualRect(&before, &after));
}

// Each test gets a fresh report-mode list view; AddColumns inserts n columns 10 pixels wide and
// one row whose cell texts are long enough to need more than 60 pixels.
class ListViewTest : public testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    lv_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 600, 200, nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(lv_);
  }
  void TearDown() override { DestroyWindow(lv_); }
  void AddColumns(int n) {
    for (int i = 0; i < n; ++i) {
      LVCOLUMNW col{};
      col.mask = LVCF_WIDTH | LVCF_TEXT;
      col.cx = 10;
      col.pszText = const_cast<wchar_t*>(L"C");
      ListView_InsertColumn(lv_, i, &col);
    }
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"a rather long first cell");
    ListView_InsertItem(lv_, &item);
    for (int i = 1; i < n; ++i) ListView_SetItemText(lv_, 0, i, const_cast<wchar_t*>(L"another long cell text"));
  }
  int Width(int col) const { return ListView_GetColumnWidth(lv_, col); }
  HWND lv_ = nullptr;
};

TEST_F(ListViewTest, AutoSizesEveryColumnOrOnlyTheOneGiven) {
  AddColumns(3);
  // Given an index only that column is sized; without one every column is.
  platform::AutoSizeColumns(lv_, 1);
  EXPECT_EQ(Width(0), 10);
  EXPECT_GT(Width(1), 60);
  EXPECT_EQ(Width(2), 10);
  platform::AutoSizeColumns(lv_);
  EXPECT_GT(Width(0), 60);
  EXPECT_GT(Width(2), 60);
}

TEST_F(ListViewTest, RepaintsAtOnceEvenWithNothingToSize) {
  ShowWindow(lv_, SW_SHOWNOACTIVATE);
  UpdateWindow(lv_);
  InvalidateRect(lv_, nullptr, TRUE);
  // The invalidation leaves an update region, so its absence later means the list was painted
  // synchronously.
  ASSERT_TRUE(GetUpdateRect(lv_, nullptr, FALSE));
  platform::AutoSizeColumns(lv_);  // no columns
  EXPECT_FALSE(GetUpdateRect(lv_, nullptr, FALSE)) << "the list was not drawn again";

  AddColumns(2);
  UpdateWindow(lv_);
  InvalidateRect(lv_, nullptr, TRUE);
  // An index past the last column changes no width, yet the list is still redrawn at once.
  platform::AutoSizeColumns(lv_, 5);  // no such column: the widths stay
  EXPECT_FALSE(GetUpdateRect(lv_, nullptr, FALSE));
  EXPECT_EQ(Width(0), 10);
  EXPECT_EQ(Width(1), 10);
}

// The region keeps only pixels whose colour differs from the key; pixels in column 0 and row 0 are
// always left out.
TEST(TransparencyCM, KeepsOnlyPixelsOfAnotherColourOutsideColumnAndRowZero) {
  TestWindow w;
  ShowWindow(w.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(w.get());
  platform::TransparencyCM shaper;
  ASSERT_TRUE(shaper.DoTransparency(w.get(), RGB(255, 255, 255)));
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(w.get(), rgn), ERROR);
  RECT box{};
  GetRgnBox(rgn, &box);
  // Keyed on white, only the black block remains, so the region's box is exactly the block's
  // rectangle (20,10)-(60,30).
  EXPECT_EQ(box.left, 20);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 60);
  EXPECT_EQ(box.bottom, 30);
  EXPECT_TRUE(PtInRegion(rgn, 40, 20));
  EXPECT_FALSE(PtInRegion(rgn, 5, 5));
  DeleteObject(rgn);

  // Keyed on black instead: everything but the block, except column 0 and row 0.
  ASSERT_TRUE(shaper.DoTransparency(w.get(), RGB(0, 0, 0)));
  rgn = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(w.get(), rgn);
  EXPECT_TRUE(PtInRegion(rgn, 5, 5));
  EXPECT_TRUE(PtInRegion(rgn, 199, 79));
  EXPECT_FALSE(PtInRegion(rgn, 40, 20));
  // Points on column 0 and row 0 are outside the region even though their white differs from the
  // black key.
  EXPECT_FALSE(PtInRegion(rgn, 0, 40));
  EXPECT_FALSE(PtInRegion(rgn, 100, 0));
  DeleteObject(rgn);
}

// Wine moves the X pointer asynchronously; give the server a moment under load.
static bool CursorReaches(platform::MousePositionCM& mouse, int x, int y) {
  for (int i = 0; i < 200; ++i) {
    if (mouse.x() == x && mouse.y() == y) return true;
    Sleep(10);
  }
  return false;
}

TEST(MousePositionCM, SettingACoordinateKeepsTheOther) {
  platform::MousePositionCM mouse;
  mouse.set_x(300);
  mouse.set_y(200);
  EXPECT_TRUE(CursorReaches(mouse, 300, 200));
  mouse.set_x(310);
  // Setting x alone moves the cursor to 310 while y stays at 200.
  EXPECT_TRUE(CursorReaches(mouse, 310, 200));
}

// The position is the area's left and top plus half of what is left over: (800-200)/2 gives 300
// and (600-100)/2 gives 250; in the second row (401-100)/2 is 150, so x is 100+150 = 250.
TEST(CentredIn, PlacesTheWindowInTheMiddleOfTheArea) {
  struct Case {
    RECT around;
    int width, height;
    POINT expected;
  } cases[] = {
      {{0, 0, 800, 600}, 200, 100, {300, 250}},
      {{100, 50, 501, 351}, 100, 100, {250, 150}},   // odd remainders round towards zero
      {{0, 0, 300, 200}, 500, 400, {-100, -100}},    // larger than the area: overhangs evenly
      {{-800, 0, 0, 600}, 200, 200, {-500, 200}},    // a monitor left of the primary one
  };
  for (const Case& c : cases) {
    const POINT at = platform::CentredIn(c.around, c.width, c.height);
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
  }
  // The on-screen version centres on the primary screen's size from GetSystemMetrics.
  const POINT onScreen = platform::CentredOnScreen(100, 60);
  EXPECT_EQ(onScreen.x, (GetSystemMetrics(SM_CXSCREEN) - 100) / 2);
  EXPECT_EQ(onScreen.y, (GetSystemMetrics(SM_CYSCREEN) - 60) / 2);
}

}  // namespace
