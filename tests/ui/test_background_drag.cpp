// A drag by a window's surface starts the system's move only while the user's left button is
// really down, and not again while a move it started still runs. The starts are counted and
// swallowed: a faulty build cannot enter a move loop that waits for a release.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/host_window.h"
#include "support/move_starts.h"
#include "ui/background_drag.h"

namespace {

LRESULT CALLBACK DraggedProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEMOVE && (w & MK_LBUTTON)) {
    ui::DragByBackground(h);
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

class BackgroundDragTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 100, 100, 200, 150, WS_POPUP | WS_VISIBLE},
                                          DraggedProc);
    ASSERT_NE(window_, nullptr);
    POINT centre{100, 75};
    ClientToScreen(window_, &centre);
    SetCursorPos(centre.x, centre.y);
    testsupport::PumpFor(30);
  }
  void TearDown() override {
    DestroyWindow(window_);
    if (swapped_) SwapMouseButton(FALSE);
  }
  // A physical button goes down or up.
  static void Physical(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
    testsupport::PumpFor(40);
  }
  void PostLeftMove() {
    PostMessageW(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 75));
    testsupport::PumpFor(40);
  }

  HWND window_ = nullptr;
  bool swapped_ = false;
};

}  // namespace

TEST_F(BackgroundDragTest, AMoveStartsOnlyWhileTheLeftButtonIsDown) {
  EXPECT_EQ(testsupport::MovesStartedByDrag(window_, window_, POINT{100, 75}, false), 0)
      << "a move queued before the release";
  EXPECT_GE(testsupport::MovesStartedByDrag(window_, window_, POINT{100, 75}, true), 1) << "a drag with the button down";
  EXPECT_EQ(testsupport::MovesStartedByDrag(window_, window_, POINT{100, 75}, false), 0) << "after that drag's release";
  EXPECT_FALSE(ui::LeftButtonDown());
}

TEST_F(BackgroundDragTest, AMoveThatRunsStartsNoOtherOnTheMovesItPassesOn) {
  testsupport::MoveStarts starts(window_);
  int nested = -1;
  starts.during = [&] {
    const int before = starts.count;
    SendMessageW(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(110, 80));
    nested = starts.count - before;
  };
  Physical(MOUSEEVENTF_LEFTDOWN);
  PostLeftMove();
  Physical(MOUSEEVENTF_LEFTUP);
  EXPECT_GE(starts.count, 1);
  EXPECT_EQ(nested, 0);
  // Its end lets the next drag start one.
  starts.during = nullptr;
  starts.count = 0;
  Physical(MOUSEEVENTF_LEFTDOWN);
  PostLeftMove();
  Physical(MOUSEEVENTF_LEFTUP);
  EXPECT_GE(starts.count, 1);
}

TEST_F(BackgroundDragTest, SwappedButtonsDragWithThePhysicalRightOne) {
  SwapMouseButton(TRUE);
  swapped_ = true;
  ASSERT_TRUE(GetSystemMetrics(SM_SWAPBUTTON));
  testsupport::MoveStarts starts(window_);
  struct Case {
    DWORD down, up;
    bool moves;
  };
  const Case cases[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false}, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, true}};
  for (const Case& c : cases) {
    starts.count = 0;
    Physical(c.down);
    EXPECT_EQ(ui::LeftButtonDown(), c.moves);
    PostLeftMove();
    Physical(c.up);
    EXPECT_EQ(starts.count > 0, c.moves) << (c.moves ? "the physical right button" : "the physical left button");
  }
}
