#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>

#include "tweaks/docking_handler.h"
#include "ui/twips.h"

using namespace tweaks;

TEST(DockingHandler, SnapsToTheNearEdgesAndHoldsThere) {
  const WorkArea work{0, 0, 15000, 12000};
  const int distance = 150;
  // A 3000 x 2000 twips window dragged step by step; each row starts where the last one ended.
  struct Step {
    int dx, dy;
    int left, top;  // where it goes
    SnapEdges held;
  };
  const DockFrame size{0, 0, 3000, 2000};
  const Step steps[] = {
      {11800, 0, 12000, 4000, {true, false, false, false}},  // 100 short of the right edge: flush
      {-100, 0, 12000, 4000, {true, false, false, false}},   // asked 100 away: held
      {-140, 0, 12000, 4000, {true, false, false, false}},   // 140 away, still held
      {-200, 0, 11800, 4000, {false, false, false, false}},  // 200 away: follows the mouse again
      {0, 5950, 11800, 10000, {false, false, false, true}},  // bottom edge on the work area's bottom
      {-11650, -9960, 0, 0, {false, true, true, false}},     // near the top-left corner
  };
  SnapEdges edges;
  DockFrame now = size;
  now.left = 100;
  now.top = 4000;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const POINT to = DockStep(now, steps[i].dx, steps[i].dy, work, distance, edges);
    EXPECT_EQ(to.x, steps[i].left);
    EXPECT_EQ(to.y, steps[i].top);
    EXPECT_EQ(edges.right, steps[i].held.right);
    EXPECT_EQ(edges.left, steps[i].held.left);
    EXPECT_EQ(edges.top, steps[i].held.top);
    EXPECT_EQ(edges.bottom, steps[i].held.bottom);
    now.left = to.x;
    now.top = to.y;
  }
}

TEST(DockingHandler, AWindowTallerThanTheWorkAreaEndsAtTheTop) {
  SnapEdges edges;
  const POINT to = DockStep({0, 50, 1000, 12100}, 0, -10, {0, 0, 15000, 12000}, 150, edges);
  EXPECT_EQ(to.y, 0);
  EXPECT_TRUE(edges.top);
}

TEST(DockingHandler, MovesItsWindowOnlyWhenItHasOneAndTheMouseMoved) {
  DockingHandler dock;
  const int dpi = ui::ScreenDpi(LOGPIXELSX);
  EXPECT_EQ(dock.SnapDistance(), static_cast<int>(std::nearbyint(10 * 1440.0 / dpi)));
  dock.StartDockDrag(0, 0);
  dock.UpdateDockDrag(500, 500);  // no window: nothing to do
  dock.SetAlwaysOnTop(true);      // only stored
  HWND w = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 300, 300, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  dock.SetParentForm(w);
  EXPECT_EQ(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  dock.StartDockDrag(1500, 1500);
  dock.UpdateDockDrag(1500, 1500);  // at the anchor: nothing
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 300);
  dock.UpdateDockDrag(1500 + 1500, 1500);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 300 + MulDiv(1500, dpi, 1440));
  EXPECT_EQ(r.top, 300);
  EXPECT_NE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "the stored on-top flag is applied";
  DestroyWindow(w);
}
