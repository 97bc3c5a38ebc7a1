// The animated picture as a window: it plays on its own timer, stops, paints its frame and
// tells its parent about mouse clicks.
#include <gtest/gtest.h>

#include "controls/ani_gif.h"
#include "platform/program_folder.h"
#include "support/host_window.h"

using namespace controls;

namespace {

// These keep the last AGN_MOUSEUP notification and a count of them. The struct is copied, because
// it is read after SendMessageW has returned.
NMANIGIFMOUSE g_lastMouse{};
int g_mouseCount = 0;

// Only the control's mouse-up notification is recorded. Every WM_NOTIFY gets 0, and all other
// messages go to the default procedure.
LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NOTIFY) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(l);
    if (hdr->code == AGN_MOUSEUP) {
      g_lastMouse = *reinterpret_cast<const NMANIGIFMOUSE*>(l);
      ++g_mouseCount;
    }
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

class AniGifWindow : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = testsupport::MakeHostWindow(L"GifTestParent", 300, 200, ParentProc);
    ASSERT_TRUE(parent_);
  }
  void TearDown() override { DestroyWindow(parent_); }

  // Pumps messages for the given milliseconds, so the control's timer can fire.
  static void Pump(DWORD ms) { testsupport::PumpFor(ms); }
  static std::wstring Graphic(const wchar_t* name) { return platform::ProgramFolder() + L"\\Graphics\\" + name; }
  static SIZE Size(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }

  HWND parent_ = nullptr;
};

}  // namespace

TEST_F(AniGifWindow, PlaysOnItsTimerAndStops) {
  // Setting a file name alone loads nothing: Picture() stays 0 and the window keeps its 100-pixel
  // width. Only PlayGif loads the file, gives Picture() 8, starts the timer and resizes the window
  // to 32 x 32.
  AniGif gif = AniGif::Create(parent_, 11, 5, 5, 100, 100);
  ASSERT_TRUE(gif);
  gif.SetBackColor(RGB(255, 255, 255));
  gif.SetFileName(Graphic(L"loading.gif"));
  Pump(50);
  EXPECT_EQ(gif.Picture(), 0) << "the name alone loads nothing";
  EXPECT_EQ(Size(gif.hWnd()).cx, 100);

  gif.PlayGif();
  EXPECT_EQ(gif.Picture(), 8);
  EXPECT_TRUE(gif.TimerStatus());
  EXPECT_EQ(Size(gif.hWnd()).cx, 32) << "takes the picture's size";
  EXPECT_EQ(Size(gif.hWnd()).cy, 32);

  // 100 ms a frame: in 450 ms the timer has moved it on by several frames.
  Pump(450);
  const int shown = gif.CurrentFrame();
  EXPECT_GE(shown, 2);

  // A stop with both flags false keeps the current frame, and pumping afterwards must not move it.
  // A stop with both true goes back to frame 1, as checked further down.
  gif.StopAnimate(false, false);
  EXPECT_FALSE(gif.TimerStatus());
  const int stoppedAt = gif.CurrentFrame();
  Pump(300);
  EXPECT_EQ(gif.CurrentFrame(), stoppedAt) << "no frame after the stop";

  // RestartAnimate starts the timer again, so 300 ms of pumping moves the frame on from where it
  // stopped.
  gif.RestartAnimate();
  Pump(300);
  EXPECT_NE(gif.CurrentFrame(), stoppedAt);
  gif.StopAnimate(true, true);
  EXPECT_EQ(gif.CurrentFrame(), 1);
  EXPECT_FALSE(gif.TimerStatus());
}

TEST_F(AniGifWindow, FastFinishEndsOnFrameOne) {
  AniGif gif = AniGif::Create(parent_, 12, 5, 5, 10, 10);
  gif.SetFileName(Graphic(L"scan.gif"));
  gif.PlayGif();
  Pump(200);
  // FinishCycleFast lets the cycle run out quickly instead of cutting it off, and it ends with the
  // timer off on frame 1.
  gif.FinishCycleFast();
  Pump(500);  // the rest of the cycle at 1 ms a frame (the system's shortest timer is longer)
  EXPECT_FALSE(gif.TimerStatus());
  EXPECT_EQ(gif.CurrentFrame(), 1);
}

TEST_F(AniGifWindow, PaintsTheCurrentFrame) {
  AniGif gif = AniGif::Create(parent_, 13, 5, 5, 10, 10);
  gif.SetBackColor(RGB(250, 240, 200));
  gif.SetFileName(Graphic(L"CounterLoading.gif"));
  gif.PlayGif();
  gif.StopAnimate(true, true);  // frame 1: five pale blocks
  // The control is painted through WM_PRINTCLIENT into a 64 x 16 memory bitmap, so pixels are read
  // without showing anything on screen.
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 64, 16);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  SendMessageW(gif.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
  EXPECT_EQ(GetPixel(mem, 0, 0), RGB(250, 240, 200)) << "transparent corner shows the back colour";
  EXPECT_EQ(GetPixel(mem, 6, 8), RGB(0xD4, 0xE8, 0xD6)) << "first block, not yet filled";
  // Frames count from 1, so five NextFrame calls from frame 1 give frame 6.
  for (int i = 0; i < 5; ++i) gif.NextFrame();  // frame 6: the full row
  SendMessageW(gif.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
  EXPECT_EQ(GetPixel(mem, 6, 8), RGB(0x2E, 0x8B, 0x3E));
  EXPECT_EQ(GetPixel(mem, 54, 8), RGB(0x2E, 0x8B, 0x3E));
  // PixelAt reports the same colour as the painted output at that point.
  EXPECT_EQ(gif.PixelAt(54, 8), RGB(0x2E, 0x8B, 0x3E));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
}

TEST_F(AniGifWindow, MouseUpIsReportedToTheParent) {
  AniGif gif = AniGif::Create(parent_, 14, 5, 5, 40, 40);
  g_mouseCount = 0;
  // A right-button release with Shift held is reported as Button 2 and Shift 1, with the client
  // point (7, 9) given as floats. The header says it comes from control id 14 and its window.
  SendMessageW(gif.hWnd(), WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(7, 9));
  ASSERT_EQ(g_mouseCount, 1);
  EXPECT_EQ(g_lastMouse.hdr.idFrom, 14u);
  EXPECT_EQ(g_lastMouse.hdr.hwndFrom, gif.hWnd());
  EXPECT_EQ(g_lastMouse.Button, 2);
  EXPECT_EQ(g_lastMouse.Shift, 1);
  EXPECT_EQ(g_lastMouse.x, 7.0f);
  EXPECT_EQ(g_lastMouse.y, 9.0f);
  // A left-button release with no keys held is reported as Button 1 and Shift 0.
  SendMessageW(gif.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 2));
  EXPECT_EQ(g_lastMouse.Button, 1);
  EXPECT_EQ(g_lastMouse.Shift, 0);
}

// In the earlier control, LoadFile with true loads the picture but keeps it on frame 1, while
// false also starts the timer. An empty name unloads the picture (Picture() 0) and stops the
// timer.
TEST_F(AniGifWindow, EarlierRevisionLoadsByArgument) {
  AniGifEarly gif = AniGifEarly::Create(parent_, 15, 5, 5, 10, 10);
  ASSERT_TRUE(gif);
  gif.LoadFile(Graphic(L"loading.gif"), true);
  EXPECT_EQ(gif.Picture(), 8);
  EXPECT_EQ(gif.CurrentFrame(), 1);
  Pump(250);
  EXPECT_EQ(gif.CurrentFrame(), 1) << "not started";
  gif.LoadFile(Graphic(L"loading.gif"), false);
  Pump(250);
  EXPECT_GE(gif.CurrentFrame(), 1);
  EXPECT_TRUE(gif.TimerStatus());
  gif.LoadFile(L"", false);
  EXPECT_EQ(gif.Picture(), 0);
  EXPECT_FALSE(gif.TimerStatus());
  // Wrapping a window that is not an animated picture, here the parent, reports no running timer.
  EXPECT_FALSE(AniGif(parent_).TimerStatus()) << "not an animated picture: no state";
}
