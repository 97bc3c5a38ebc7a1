// The keyboard in the kit's top-level windows: the focus comes back after a box, a modal window
// opens with the focus on its control, and Enter and Escape act as in a dialog, typed as a user
// types them through the kit's loops.
#include <gtest/gtest.h>

#include "support/host_window.h"
#include "support/keyboard.h"
#include "ui/dialog_keys.h"
#include "ui/modal.h"
#include "ui/pump.h"

namespace {

constexpr int kEdit = 10, kOther = 11, kPush = 12, kDefault = 13, kLines = 14;

struct Clicks {
  std::vector<int> ids;
};
Clicks g_clicks;

LRESULT CALLBACK Recorder(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED && lp) g_clicks.ids.push_back(LOWORD(wp));
  return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND Child(HWND parent, const wchar_t* cls, DWORD style, int id, int y) {
  return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, y, 120, 22, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// A dialog-like window: two text boxes, a push button, a default button, a box that wants Enter.
HWND MakeDialog(HWND owner, DWORD shown = 0) {
  ui::Placement at{owner, 0, 60, 60, 200, 200, WS_POPUP | WS_CAPTION | shown, WS_EX_CONTROLPARENT};
  HWND w = testsupport::MakeHostWindow(at, Recorder);
  Child(w, L"EDIT", ES_AUTOHSCROLL, kEdit, 10);
  Child(w, L"EDIT", ES_AUTOHSCROLL, kOther, 40);
  Child(w, L"BUTTON", BS_PUSHBUTTON, kPush, 70);
  Child(w, L"BUTTON", BS_PUSHBUTTON, kDefault, 100);
  Child(w, L"EDIT", ES_MULTILINE | ES_WANTRETURN, kLines, 130);
  return w;
}

// The kit's loop for a while: what the program's loop and the modal one do with each message.
void LoopFor(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  MSG msg;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ui::DispatchLoopMessage(msg);
  }
}

}  // namespace

TEST(DialogKeys, FocusComesBackWhenTheWindowIsActivatedAgain) {
  HWND w = MakeDialog(nullptr, WS_VISIBLE);
  SetActiveWindow(w);
  LoopFor(30);
  // Whichever control had it: the second text box, reached by Tab, or the push button.
  for (int id : {kOther, kPush}) {
    SetFocus(GetDlgItem(w, kEdit));
    if (id == kOther) testsupport::PressKey(VK_TAB);
    else SetFocus(GetDlgItem(w, id));
    LoopFor(30);
    ASSERT_EQ(GetFocus(), GetDlgItem(w, id)) << id;
    testsupport::BoxOver(w);  // a box: disabled, another window active, then back
    LoopFor(30);
    EXPECT_EQ(GetActiveWindow(), w) << id;
    EXPECT_EQ(GetFocus(), GetDlgItem(w, id)) << "the focus is back on " << id;
    // Another window of the program activated by hand, then this one again.
    HWND other = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 300, 60, 80, 80, WS_POPUP | WS_VISIBLE});
    SetActiveWindow(other);
    LoopFor(30);
    EXPECT_NE(GetFocus(), GetDlgItem(w, id));
    SetActiveWindow(w);
    LoopFor(30);
    EXPECT_EQ(GetFocus(), GetDlgItem(w, id)) << "again on " << id;
    DestroyWindow(other);
  }
  // A control hidden meanwhile does not take the focus back.
  SetFocus(GetDlgItem(w, kOther));
  HWND other = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 300, 60, 80, 80, WS_POPUP | WS_VISIBLE});
  SetActiveWindow(other);
  ShowWindow(GetDlgItem(w, kOther), SW_HIDE);
  DestroyWindow(other);
  SetActiveWindow(w);
  LoopFor(50);
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_NE(GetFocus(), GetDlgItem(w, kOther));
  DestroyWindow(w);
}

TEST(DialogKeys, AModalWindowIsShownActiveWithTheFocusOnItsControl) {
  HWND owner = testsupport::MakeHostWindow(ui::Placement{nullptr, 0, 0, 0, 100, 100, WS_POPUP | WS_VISIBLE});
  SetActiveWindow(owner);
  struct Case {
    const char* name;
    int first;     // named as the control to take the focus; 0: none
    int expected;  // the control with the focus once shown
  };
  for (const Case& c : {Case{"first tab stop", 0, kEdit}, Case{"named control", kPush, kPush}}) {
    HWND w = MakeDialog(owner);
    if (c.first) ui::SetFirstFocus(w, GetDlgItem(w, c.first));
    bool visible = true, active = false;
    int focus = -1;
    testsupport::TimedSteps steps({[&] {
                                    active = GetActiveWindow() == w;
                                    focus = IsChild(w, GetFocus()) ? GetDlgCtrlID(GetFocus()) : 0;
                                  },
                                   [&] { testsupport::PressKey(VK_ESCAPE); }},
                                  [&] {
                                    if (IsWindow(w)) DestroyWindow(w);
                                  });
    visible = IsWindowVisible(w) != FALSE;
    ui::ShowModal(w, owner);
    EXPECT_FALSE(visible) << c.name << ": hidden until the modal loop shows it";
    EXPECT_TRUE(active) << c.name;
    EXPECT_EQ(focus, c.expected) << c.name;
    EXPECT_FALSE(IsWindow(w)) << c.name << ": Escape closed it";
    EXPECT_FALSE(steps.Done()) << c.name << ": closed before the last step had to";
  }
  DestroyWindow(owner);
}

TEST(DialogKeys, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  HWND w = MakeDialog(nullptr, WS_VISIBLE);
  SetActiveWindow(w);
  const struct Case {
    const char* name;
    int focus;
    int defaultId;       // 0: none
    bool defaultEnabled;
    std::vector<int> clicked;
  } cases[] = {
      {"on a push button", kPush, kDefault, true, {kPush}},
      {"in a text box", kEdit, kDefault, true, {kDefault}},
      {"in a text box, no default", kEdit, 0, true, {}},
      {"in a text box, default disabled", kEdit, kDefault, false, {}},
      {"in a box that takes Enter", kLines, kDefault, true, {}},
  };
  for (const Case& c : cases) {
    g_clicks = {};
    ui::SetDefaultButton(w, c.defaultId);
    EnableWindow(GetDlgItem(w, kDefault), c.defaultEnabled);
    SetFocus(GetDlgItem(w, c.focus));
    testsupport::PressKey(VK_RETURN);
    LoopFor(40);
    EXPECT_EQ(g_clicks.ids, c.clicked) << c.name;
  }
  // Escape closes only a window shown modally.
  SetFocus(GetDlgItem(w, kEdit));
  testsupport::PressKey(VK_ESCAPE);
  LoopFor(40);
  EXPECT_TRUE(IsWindow(w));
  DestroyWindow(w);
}
