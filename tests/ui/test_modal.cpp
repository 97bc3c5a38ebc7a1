/*
 * Tests of ui::ShowModal and ui::OpenModalCount: while a modal window runs, its owner and the
 * program's other enabled top-level windows are disabled and the count is one; each way it ends
 * enables the owner before the window goes and leaves the owner active. Since ShowModal returns
 * only once the window ends, timers and TimedSteps act from inside its loop and record what holds
 * there into globals such as g_probe. A quit posted beforehand ends the wait and stays queued, and
 * message boxes and nested modal windows count and hand back the input the same way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/services.h"
#include "support/sent_log.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "ui/modal.h"

namespace {

// What a timer callback saw inside the modal loop; each default is the opposite of the expected
// value, so a callback that never ran fails the checks.
struct Probe {
  HWND modal = nullptr;
  HWND owner = nullptr;
  HWND bystander = nullptr;
  int countInside = -1;
  bool ownerEnabledInside = true;
  bool bystanderEnabledInside = true;
  bool modalEnabledInside = false;
  bool modalPopupInside = false;
};
Probe g_probe;

// A thread timer with no window: killed first so it runs only once, it records the state inside
// the loop, then destroys the modal window, which ends ShowModal.
void CALLBACK CloseModal(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  g_probe.countInside = ui::OpenModalCount();
  g_probe.ownerEnabledInside = IsWindowEnabled(g_probe.owner) != FALSE;
  g_probe.bystanderEnabledInside = IsWindowEnabled(g_probe.bystander) != FALSE;
  g_probe.modalEnabledInside = IsWindowEnabled(g_probe.modal) != FALSE;
  g_probe.modalPopupInside = (GetWindowLongPtrW(g_probe.modal, GWL_STYLE) & WS_POPUP) != 0;
  DestroyWindow(g_probe.modal);
}

HWND MakeTop(HWND owner, DWORD style = WS_POPUP | WS_VISIBLE) {
  ui::Placement at{owner, 0, 40, 40, 120, 80, style};
  return testsupport::MakeHostWindow(at);
}

}  // namespace

TEST(Modal, DisablesTheOthersUntilDestroyedThenRestores) {
  g_probe = {};
  g_probe.owner = MakeTop(nullptr);
  g_probe.bystander = MakeTop(nullptr);
  HWND alreadyOff = MakeTop(nullptr);
  // A window disabled before the modal window opens, to check that the end does not enable it.
  EnableWindow(alreadyOff, FALSE);
  g_probe.modal = MakeTop(g_probe.owner, WS_POPUP);
  ASSERT_TRUE(g_probe.owner && g_probe.bystander && g_probe.modal);

  EXPECT_EQ(ui::OpenModalCount(), 0);
  SetTimer(nullptr, 0, 50, CloseModal);
  ui::ShowModal(g_probe.modal, g_probe.owner);

  EXPECT_FALSE(IsWindow(g_probe.modal));
  EXPECT_EQ(g_probe.countInside, 1);
  EXPECT_FALSE(g_probe.ownerEnabledInside);
  EXPECT_FALSE(g_probe.bystanderEnabledInside);
  EXPECT_TRUE(g_probe.modalEnabledInside);
  EXPECT_EQ(ui::OpenModalCount(), 0);
  EXPECT_TRUE(IsWindowEnabled(g_probe.owner));
  EXPECT_TRUE(IsWindowEnabled(g_probe.bystander));
  EXPECT_FALSE(IsWindowEnabled(alreadyOff)) << "a window disabled before stays disabled";
  EXPECT_EQ(GetActiveWindow(), g_probe.owner);
  DestroyWindow(g_probe.owner);
  DestroyWindow(g_probe.bystander);
  DestroyWindow(alreadyOff);
}

// The forms are captioned overlapped windows; shown modal they must reach the window manager as
// dialogs, or it leaves the owner active after the click that opened them.
TEST(Modal, CaptionedWindowIsShownAsAPopUp) {
  g_probe = {};
  g_probe.owner = MakeTop(nullptr);
  g_probe.bystander = MakeTop(nullptr);
  // An overlapped captioned window; CloseModal records whether ShowModal gave it WS_POPUP while
  // shown.
  g_probe.modal = MakeTop(g_probe.owner, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  ASSERT_TRUE(g_probe.modal);
  SetTimer(nullptr, 0, 50, CloseModal);
  ui::ShowModal(g_probe.modal, g_probe.owner);
  EXPECT_TRUE(g_probe.modalPopupInside);
  EXPECT_EQ(g_probe.countInside, 1);
  DestroyWindow(g_probe.owner);
  DestroyWindow(g_probe.bystander);
}

TEST(Modal, QuitEndsTheWaitAndSurvives) {
  HWND owner = MakeTop(nullptr);
  HWND modal = MakeTop(owner, WS_POPUP);
  // The quit is queued before the loop starts: ShowModal returns without the window being
  // destroyed, restores the owner and count, and leaves WM_QUIT with its code 3 in the queue.
  PostQuitMessage(3);
  ui::ShowModal(modal, owner);
  EXPECT_TRUE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(ui::OpenModalCount(), 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  DestroyWindow(modal);
  DestroyWindow(owner);
}

TEST(Modal, NoWindowReturnsAtOnce) {
  ui::ShowModal(nullptr, nullptr);
  EXPECT_EQ(ui::OpenModalCount(), 0);
}

namespace {
int g_countInBox = -1;
// "#32770" is the system dialog class a message box uses; every such window of this thread is
// answered with IDOK.
BOOL CALLBACK CloseBox(HWND h, LPARAM) {
  wchar_t cls[16] = {};
  GetClassNameW(h, cls, 16);
  if (wcscmp(cls, L"#32770") == 0) PostMessageW(h, WM_COMMAND, IDOK, 0);
  return TRUE;
}
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  g_countInBox = ui::OpenModalCount();
  EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}
}  // namespace

TEST(Modal, CountsTheProgramsMessageBoxes) {
  // The real box, answered by the test itself a moment after it opens.
  platform::SystemServices real;
  g_countInBox = -1;
  // Set before the box opens; the callback runs from the box's own loop 100 ms later and records
  // the count there.
  SetTimer(nullptr, 0, 100, AnswerBox);
  EXPECT_EQ(real.ShowMessage(nullptr, L"text", L"title", MB_OK), IDOK);
  EXPECT_EQ(g_countInBox, 1);
  EXPECT_EQ(ui::OpenModalCount(), 0);
}

namespace {

// A kit window that leaves its close to the kit's default, refuses it on request, and unloads
// itself on WM_APP as the forms do after a command.
class ModalProbe : public ui::Window<ModalProbe> {
 public:
  bool refuseClose = false;
  static ui::WindowClass Class() { return ui::WindowClass{L"SuiteTestModalProbe"}; }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // Returning 0 without the default leaves the window open after a close request.
    if (msg == WM_CLOSE && refuseClose) return 0;
    if (msg == WM_APP) {
      PostUnload();
      return 0;
    }
    return Default(msg, wp, lp);
  }
  static ModalProbe* Open(HWND owner) {
    ui::Placement at{owner, 0, 60, 60, 120, 80, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU};
    return Create(std::make_unique<ModalProbe>(), at);
  }
  void Unload() { PostUnload(); }
};

}  // namespace

// Every way a modal window ends gives the input back before the window goes, so that the owner is
// there to take the activation (the order is what matters: with a window manager, an owner
// enabled only afterwards stays inactive).
TEST(Modal, EveryEndEnablesTheOwnerBeforeTheWindowGoes) {
  const struct {
    const char* name;
    void (*close)(ModalProbe* probe);
  } ends[] = {
      {"unload after a command", [](ModalProbe* p) { PostMessageW(p->hwnd(), WM_APP, 0, 0); }},
      {"close box", [](ModalProbe* p) { PostMessageW(p->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Escape", [](ModalProbe*) { testsupport::PressKey(VK_ESCAPE); }},
      {"ended directly", [](ModalProbe* p) { ui::EndWindow(p->hwnd()); }},
      {"refused close, then an unload", [](ModalProbe* p) {
         // A sent WM_CLOSE is refused while the modal window stays up, then an unload ends it.
         p->refuseClose = true;
         SendMessageW(p->hwnd(), WM_CLOSE, 0, 0);
         EXPECT_FALSE(IsWindowEnabled(GetWindow(p->hwnd(), GW_OWNER))) << "a refused close keeps the owner disabled";
         p->Unload();
       }},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    HWND owner = MakeTop(nullptr);
    SetActiveWindow(owner);
    ModalProbe* probe = ModalProbe::Open(owner);
    ASSERT_TRUE(probe);
    const HWND modal = probe->hwnd();
    testsupport::SentLog order;
    // The step closes the window the chosen way from inside the loop; the last lambda ends the
    // window if it is still there, and Done() staying false shows the chosen end came first.
    testsupport::TimedSteps steps({[&] { end.close(ModalProbe::FromHandle(modal)); }},
                                  [&] { ui::EndWindow(modal); });
    ui::ShowModal(modal, owner);
    EXPECT_FALSE(steps.Done()) << "the end closed it";
    EXPECT_FALSE(IsWindow(modal));
    // Checks in the recorded messages that the owner was enabled before the modal window went.
    EXPECT_TRUE(order.OwnerEnabledFirst(owner, modal));
    EXPECT_EQ(GetActiveWindow(), owner);
    DestroyWindow(owner);
  }
}

// A modal window over a modal window hands the input back to the one beneath it, which stays
// modal over its own owner.
namespace {
HWND g_inner = nullptr;
void CALLBACK CloseInner(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageW(g_inner, WM_SYSCOMMAND, SC_CLOSE, 0);
}
}  // namespace

TEST(Modal, ANestedWindowGivesTheInputBackToTheOneBeneath) {
  HWND owner = MakeTop(nullptr);
  SetActiveWindow(owner);
  ModalProbe* outer = ModalProbe::Open(owner);
  ASSERT_TRUE(outer);
  const HWND a = outer->hwnd();
  bool ownerStillOff = false, outerActive = false;
  testsupport::SentLog order;
  testsupport::TimedSteps steps(
      {[&] {
         // The inner window is owned by the outer one and runs a modal loop nested in the outer
         // one's; CloseInner posts its close 60 ms later.
         g_inner = ModalProbe::Open(a)->hwnd();
         SetTimer(nullptr, 0, 60, CloseInner);
         ui::ShowModal(g_inner, a);
         // Read after the inner loop returns: the owner must still be disabled, since the outer
         // window is still modal, and the outer window active.
         ownerStillOff = !IsWindowEnabled(owner);
         outerActive = GetActiveWindow() == a;
         ui::EndWindow(a);
       }},
      [&] {
        if (IsWindow(g_inner)) ui::EndWindow(g_inner);
        if (IsWindow(a)) ui::EndWindow(a);
      });
  ui::ShowModal(a, owner);
  // The inner window hands the input to the outer one first, and the outer one to the owner
  // afterwards.
  EXPECT_TRUE(order.OwnerEnabledFirst(a, g_inner));
  EXPECT_TRUE(ownerStillOff);
  EXPECT_TRUE(outerActive);
  EXPECT_TRUE(order.OwnerEnabledFirst(owner, a));
  EXPECT_EQ(GetActiveWindow(), owner);
  DestroyWindow(owner);
}
