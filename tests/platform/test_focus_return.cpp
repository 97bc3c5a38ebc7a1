// The keys coming back to a box's owner: on Windows at once; under Wine once the window manager has
// handed the owner the focus (Wine's WM_MOUSEACTIVATE), heard from the moment the box closes, or
// after the wait's time without one, taking nothing posted or typed meanwhile from the queue.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/focus_return.h"
#include "platform/wine_check.h"
#include "support/host_window.h"

using platform::KeysBack;

namespace {

void HandOver(HWND top) {
  SendMessageW(top, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTMENU, WM_LBUTTONDOWN));
}

class FocusHandOver : public testing::Test {
 protected:
  void SetUp() override {
    top_ = testsupport::MakeHostWindow(L"owner", 200, 120);
    ASSERT_TRUE(top_);
    child_ = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24, top_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override {
    platform::SetRunningUnderWine(std::nullopt);
    DestroyWindow(top_);
  }
  // What a box does to its owner: disabled while it is up, enabled as it goes. `whileUp` and
  // `asItGoes` play what the window manager does meanwhile.
  int Box(const std::function<void()>& whileUp = {}, const std::function<void()>& asItGoes = {}) {
    EnableWindow(top_, FALSE);
    if (whileUp) whileUp();
    EnableWindow(top_, TRUE);
    if (asItGoes) asItGoes();
    return IDYES;
  }
  HWND top_ = nullptr, child_ = nullptr;
};

TEST(WineCheck, TheSystemAnswersAndTestsDecide) {
  EXPECT_TRUE(platform::RunningUnderWine()) << "the tests run under Wine";
  platform::SetRunningUnderWine(false);
  EXPECT_FALSE(platform::RunningUnderWine());
  platform::SetRunningUnderWine(std::nullopt);
  EXPECT_TRUE(platform::RunningUnderWine());
}

TEST_F(FocusHandOver, OnWindowsTheBoxReturnsWithoutWaiting) {
  platform::SetRunningUnderWine(false);
  EXPECT_EQ(platform::ShowBoxHandingKeysBack(child_, [&] { return Box(); }, 5000), IDYES);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::AtOnce);
}

TEST_F(FocusHandOver, UnderWineAHandOverAsTheBoxClosesCounts) {
  platform::SetRunningUnderWine(true);
  EXPECT_EQ(platform::ShowBoxHandingKeysBack(child_, [&] { return Box({}, [&] { HandOver(top_); }); }, 5000),
            IDYES);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::HandedOver);
}

TEST_F(FocusHandOver, UnderWineItWaitsForALaterHandOverAndLeavesTheQueueAsItWas) {
  platform::SetRunningUnderWine(true);
  PostMessageW(top_, WM_APP, 7, 0);
  std::thread manager;
  platform::ShowBoxHandingKeysBack(child_, [&] {
    return Box({}, [&] {
      HWND top = top_;
      manager = std::thread([top] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        HandOver(top);
      });
    });
  }, 5000);
  manager.join();
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::HandedOver);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, top_, WM_APP, WM_APP, PM_REMOVE)) << "the posted message is still there";
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(FocusHandOver, UnderWineItGivesUpInTimeAndWaitsForNoOwnerThatCannotTakeTheKeys) {
  platform::SetRunningUnderWine(true);
  // A click while the box is up is no hand-over after it.
  platform::ShowBoxHandingKeysBack(top_, [&] { return Box([&] { HandOver(top_); }); }, 60);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::GaveUp);
  platform::ShowBoxHandingKeysBack(nullptr, [] { return IDOK; }, 5000);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::AtOnce);
  EnableWindow(top_, FALSE);
  platform::ShowBoxHandingKeysBack(top_, [] { return IDOK; }, 5000);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::AtOnce);
  EnableWindow(top_, TRUE);
  // An owner that goes with its box.
  platform::ShowBoxHandingKeysBack(child_, [&] {
    DestroyWindow(top_);
    top_ = nullptr;
    return IDOK;
  }, 5000);
  EXPECT_EQ(platform::LastKeysBack(), KeysBack::AtOnce);
}

}  // namespace
