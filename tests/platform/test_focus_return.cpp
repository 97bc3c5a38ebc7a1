// Waiting for the window manager to hand the keyboard back to a window after a box: the wait ends
// on the hand-over (Wine's WM_MOUSEACTIVATE), or after its time without one, and takes nothing
// posted or typed meanwhile from the queue.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/focus_return.h"
#include "support/host_window.h"

namespace {

class FocusHandOver : public testing::Test {
 protected:
  void SetUp() override {
    top_ = testsupport::MakeHostWindow(L"owner", 200, 120);
    ASSERT_TRUE(top_);
    child_ = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24, top_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override { DestroyWindow(top_); }
  // What Wine sends when the manager hands the window the focus, from another thread a moment on.
  std::thread HandOverSoon() {
    HWND top = top_;
    return std::thread([top] {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      SendMessageW(top, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTMENU, WM_LBUTTONDOWN));
    });
  }
  HWND top_ = nullptr, child_ = nullptr;
};

TEST_F(FocusHandOver, EndsOnTheHandOverToTheTopLevelWindowAndLeavesTheQueueAsItWas) {
  PostMessageW(top_, WM_APP, 7, 0);
  std::thread manager = HandOverSoon();
  EXPECT_TRUE(platform::AwaitFocusHandOver(child_, 5000));
  manager.join();
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, top_, WM_APP, WM_APP, PM_REMOVE)) << "the posted message is still there";
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(FocusHandOver, WithoutAWindowManagerItGivesUpInTime) {
  EXPECT_FALSE(platform::AwaitFocusHandOver(top_, 60));
  EXPECT_FALSE(platform::AwaitFocusHandOver(nullptr, 5000));
  EnableWindow(top_, FALSE);  // a window that cannot take the keys is not waited for
  EXPECT_FALSE(platform::AwaitFocusHandOver(top_, 5000));
}

}  // namespace
