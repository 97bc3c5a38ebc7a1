/*
 * Tests of the kit's twips-to-pixels rounding and of its message pumps: DoEvents dispatches what
 * is queued but leaves a posted quit for the program's loop, and YieldPump dispatches on Tick only
 * once its slice has passed, or at once through PumpNow.
 */
#include <gtest/gtest.h>

#include "support/host_window.h"
#include "ui/pump.h"
#include "ui/twips.h"

TEST(Twips, RoundsHalfToEven) {
  // Pixels are twips times dpi over 1440; at 144 dpi, 25 twips give 2.5, which rounds to the even
  // 2.
  struct Case { long long twips; int dpi; int pixels; };
  const Case cases[] = {
      {0, 96, 0},      {15, 96, 1},     {1440, 96, 96},  {1440, 120, 120},
      {7, 96, 0},      // 0.4666 px
      {8, 96, 1},      // 0.5333 px
      {45, 96, 3},     // exactly 3
      {16, 96, 1},
      {30, 144, 3},    // exactly 3
      {5, 144, 0},     // 0.5 -> 0 (even)
      {15, 144, 2},    // 1.5 -> 2 (even)
      {25, 144, 2},    // 2.5 -> 2 (even)
      {35, 144, 4},    // 3.5 -> 4 (even)
      {-15, 144, -2},  // -1.5 -> -2 (even)
      {-5, 144, 0},    // -0.5 -> 0 (even)
  };
  for (const auto& c : cases) EXPECT_EQ(ui::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " @ " << c.dpi;
}

namespace {
// Counts the WM_APP messages dispatched to the test window.
int g_seen = 0;
LRESULT CALLBACK CountingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_APP) ++g_seen;
  return DefWindowProcW(h, m, w, l);
}
HWND MakeWindow() {
  return testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 0, 0, 10, 10, WS_OVERLAPPED}, CountingProc);
}
}  // namespace

TEST(Pump, DoEventsDispatchesPendingAndKeepsQuit) {
  HWND w = MakeWindow();
  ASSERT_TRUE(w);
  g_seen = 0;
  PostMessageW(w, WM_APP, 0, 0);
  PostMessageW(w, WM_APP, 0, 0);
  PostQuitMessage(7);
  ui::DoEvents();
  EXPECT_EQ(g_seen, 2);
  // The quit request survives the nested pump for the program's own loop.
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  DestroyWindow(w);
}

TEST(Pump, YieldPumpsOnlyAfterItsSlice) {
  HWND w = MakeWindow();
  g_seen = 0;
  // A slice of 60000 does not end while this test runs, so Tick leaves the message queued while
  // PumpNow dispatches it regardless.
  ui::YieldPump pump(60000);
  PostMessageW(w, WM_APP, 0, 0);
  pump.Tick();  // slice not over: nothing dispatched
  EXPECT_EQ(g_seen, 0);
  pump.PumpNow();
  EXPECT_EQ(g_seen, 1);
  // With a slice of 0 the slice is already over at the first Tick, which dispatches the second
  // message.
  ui::YieldPump eager(0);
  PostMessageW(w, WM_APP, 0, 0);
  eager.Tick();
  EXPECT_EQ(g_seen, 2);
  DestroyWindow(w);
}
