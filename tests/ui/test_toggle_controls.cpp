/*
 * Tests check boxes, option buttons and frames placed in a popup whose procedure, Recorder, stores
 * each WM_COMMAND in g_heard as a control id and a notification code. Each test changes the
 * controls in one of two ways: through program calls such as SetValue and SetEnabled, or through
 * Windows messages and key presses. It then compares what was heard, the controls' values, their
 * native enabled state and their WS_TABSTOP style. Frames are the parents that make option buttons
 * one group, and a frame's enabled state decides what the controls inside it take. Tests clear
 * g_heard just before the step whose notifications they count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/host_window.h"
#include "support/keyboard.h"
#include "ui/check_box.h"
#include "ui/frame.h"
#include "ui/option_button.h"

namespace {

// One recorded notification: Recorder takes the low word of WPARAM as the control id and the high
// word as the code.
struct Heard {
  int id;
  WORD code;
};
// Shared by every test in this file; SetUp empties it before each test.
std::vector<Heard> g_heard;

// Records and then hands every message to DefWindowProcW, so the host otherwise acts as a plain
// window.
LRESULT CALLBACK Recorder(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) g_heard.push_back({LOWORD(w), HIWORD(w)});
  return DefWindowProcW(h, m, w, l);
}

class ToggleTest : public testing::Test {
 protected:
  void SetUp() override {
    g_heard.clear();
    // A visible top-level popup, 400 by 300 pixels at 20,20, so focus and keyboard tests have an
    // active window to work in.
    ui::Placement at{nullptr, 0, 20, 20, 400, 300, WS_POPUP | WS_VISIBLE};
    // WS_EX_CONTROLPARENT lets the dialog manager and GetNextDlgTabItem step into child windows
    // such as frames; the Tab and arrow tests rely on this.
    at.exStyle = WS_EX_CONTROLPARENT;
    host_ = testsupport::MakeHostWindow(at, Recorder);
    ASSERT_TRUE(host_);
  }
  // Destroying the host also destroys every control created under it.
  void TearDown() override { DestroyWindow(host_); }
  HWND host_ = nullptr;
};

// Rows are 24 pixels apart and 20 high: Row(0) is {10,10,200,30} and Row(7) is {10,178,200,198}.
RECT Row(int i) { return RECT{10, 10 + i * 24, 200, 30 + i * 24}; }

}  // namespace

TEST_F(ToggleTest, CheckBoxTellsEveryChangeAlsoTheProgramsAndAClickAfterIt) {
  ui::CheckBox* box = ui::CheckBox::New(host_, 7, Row(0), L"box");
  ASSERT_TRUE(box);
  box->SetValue(false);  // no change: nothing heard
  EXPECT_TRUE(g_heard.empty());
  // A change made by the program is reported as kValueChanged with the control's id, and without a
  // BN_CLICKED.
  box->SetValue(true);
  ASSERT_EQ(g_heard.size(), 1u);
  EXPECT_EQ(g_heard[0].code, ui::kValueChanged);
  EXPECT_EQ(g_heard[0].id, 7);

  g_heard.clear();
  // A click flips the value from true to false and reports it twice: first the change, then
  // BN_CLICKED.
  SendMessageW(box->hwnd(), BM_CLICK, 0, 0);
  EXPECT_FALSE(box->Value());
  ASSERT_EQ(g_heard.size(), 2u);
  EXPECT_EQ(g_heard[0].code, ui::kValueChanged);
  EXPECT_EQ(g_heard[1].code, BN_CLICKED);
  EXPECT_EQ(SendMessageW(box->hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  // A disabled box takes no click.
  g_heard.clear();
  box->SetEnabled(false);
  SendMessageW(box->hwnd(), BM_CLICK, 0, 0);
  EXPECT_FALSE(box->Value());
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(ToggleTest, OptionButtonsOfOneParentExcludeEachOtherOnProgramSetsToo) {
  // Frame 50 is the parent of a and b, so they form one group; outsider's parent is the host,
  // which puts it in a group of its own.
  HWND group = ui::Frame::New(host_, 50, RECT{0, 0, 300, 120})->hwnd();
  HWND outsider = ui::OptionButton::New(host_, 9, Row(6))->hwnd();
  ui::OptionButton* a = ui::OptionButton::New(group, 1, Row(0));
  ui::OptionButton* b = ui::OptionButton::New(group, 2, Row(1));
  // Setting outsider first lets the test show later that choosing a or b leaves it set.
  ui::OptionButton::FromHandle(outsider)->SetValue(true);
  g_heard.clear();

  // Heard: 1 on. Then b's set adds 1 off and 2 on, giving three entries; entries 1 and 2 are
  // checked below.
  a->SetValue(true);
  EXPECT_TRUE(a->Value());
  EXPECT_FALSE(b->Value());
  b->SetValue(true);
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  EXPECT_TRUE(ui::OptionButton::FromHandle(outsider)->Value()) << "another parent is another group";
  // Heard through the frame: a on, a off, b on; the cleared one before the chosen one.
  ASSERT_EQ(g_heard.size(), 3u);
  EXPECT_EQ(g_heard[1].id, 1);
  EXPECT_EQ(g_heard[2].id, 2);

  // A real click chooses a again and clears b, just as a program set does.
  SendMessageW(a->hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(a->Value());
  EXPECT_FALSE(b->Value());
  // Only the chosen button is a Tab stop.
  EXPECT_TRUE(GetWindowLongPtrW(a->hwnd(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongPtrW(b->hwnd(), GWL_STYLE) & WS_TABSTOP);
}

// The arrows choose as a click does, past the options that cannot take the focus and round the
// ends, within the parent's group; the key comes through the program's loop, dialog manager and all.
TEST_F(ToggleTest, ArrowsChooseTheNextOptionOfTheGroupThatTakesTheFocus) {
  HWND group = ui::Frame::New(host_, 50, RECT{0, 0, 300, 140})->hwnd();
  ui::OptionButton* outsider = ui::OptionButton::New(host_, 9, Row(7));
  ui::OptionButton* a = ui::OptionButton::New(group, 1, Row(0));
  ui::OptionButton* off = ui::OptionButton::New(group, 2, Row(1));
  ui::OptionButton* c = ui::OptionButton::New(group, 3, Row(2));
  ui::OptionButton* hidden = ui::OptionButton::New(group, 4, Row(3));
  // The disabled option and the hidden one cannot take the focus, so the arrow keys must pass over
  // them.
  off->SetEnabled(false);
  ShowWindow(hidden->hwnd(), SW_HIDE);
  outsider->SetValue(true);
  a->SetValue(true);
  // SetFocus only lands once the host is the active window.
  SetActiveWindow(host_);
  SetFocus(a->hwnd());

  struct Case {
    UINT key;
    ui::OptionButton* chosen;
    int cleared;  // the id of the option the key left
  };
  // The cases run in sequence, each starting from the option the previous one chose: Right goes
  // from 1 past 2 to 3, Down goes from 3 past 4 and round to 1, Up goes from 1 round to 3, Left
  // goes from 3 past 2 back to 1.
  const Case cases[] = {
      {VK_RIGHT, c, 1},  // past the disabled one
      {VK_DOWN, a, 3},   // past the hidden one, round the end
      {VK_UP, c, 1},     // round the start
      {VK_LEFT, a, 3},
  };
  for (const Case& k : cases) {
    // Failures are labelled with the virtual-key code.
    SCOPED_TRACE(k.key);
    g_heard.clear();
    testsupport::PressKey(k.key);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ui::DispatchLoopMessage(msg);
    EXPECT_EQ(GetFocus(), k.chosen->hwnd());
    // Every option of the group, the disabled and hidden ones included, is set only if it is the
    // chosen one.
    for (ui::OptionButton* b : {a, off, c, hidden}) EXPECT_EQ(b->Value(), b == k.chosen) << GetDlgCtrlID(b->hwnd());
    EXPECT_TRUE(GetWindowLongPtrW(k.chosen->hwnd(), GWL_STYLE) & WS_TABSTOP) << "Tab lands on the chosen one";
    // Heard as a click: the cleared one, the chosen one, then the click.
    ASSERT_EQ(g_heard.size(), 3u);
    // For VK_RIGHT, for example, the entries read: id 1 cleared, id 3 changed, then BN_CLICKED.
    EXPECT_EQ(g_heard[0].id, k.cleared);
    EXPECT_EQ(g_heard[1].id, GetDlgCtrlID(k.chosen->hwnd()));
    EXPECT_EQ(g_heard[1].code, ui::kValueChanged);
    EXPECT_EQ(g_heard[2].code, BN_CLICKED);
  }
  EXPECT_TRUE(outsider->Value()) << "another parent is another group";
}

TEST_F(ToggleTest, FrameStatesDecideWhatTheControlsInsideTake) {
  // host > outer frame > { check a, inner frame > { check b } }
  ui::Frame* outer = ui::Frame::New(host_, 60, RECT{0, 0, 380, 200}, L"outer");
  ui::CheckBox* a = ui::CheckBox::New(outer->hwnd(), 61, Row(0));
  ui::Frame* inner = ui::Frame::New(outer->hwnd(), 62, RECT{10, 60, 360, 180}, L"inner");
  ui::CheckBox* b = ui::CheckBox::New(inner->hwnd(), 63, Row(1));
  ASSERT_TRUE(outer && a && inner && b);

  // outer, inner, a and b are the states set by the program; aTakes and bTakes are the native
  // enabled states expected. A control takes input only when it is enabled and so is every frame
  // above it. For example, {true,false,true,true} leaves a enabled and b disabled.
  struct Case { bool outer, inner, a, b; bool aTakes, bTakes; };
  const Case cases[] = {
      {true, true, true, true, true, true},
      {false, true, true, true, false, false},
      {true, false, true, true, true, false},
      {false, false, true, true, false, false},
      {true, true, false, true, false, true},
      {true, true, true, false, true, false},
      {false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Set in varying order: the outcome must not depend on it.
    a->SetEnabled(c.a);
    outer->SetEnabled(c.outer);
    b->SetEnabled(c.b);
    inner->SetEnabled(c.inner);
    EXPECT_EQ(IsWindowEnabled(a->hwnd()) != FALSE, c.aTakes) << c.outer << c.inner << c.a << c.b;
    EXPECT_EQ(IsWindowEnabled(b->hwnd()) != FALSE, c.bTakes) << c.outer << c.inner << c.a << c.b;
    // Enabled() reports the state set on the control itself, whatever its frames do.
    EXPECT_EQ(a->Enabled(), c.a);
    EXPECT_EQ(b->Enabled(), c.b);
  }
}

TEST_F(ToggleTest, FrameEnabledAgainGivesBackTheStateSetMeanwhile) {
  ui::Frame* frame = ui::Frame::New(host_, 70, RECT{0, 0, 380, 200});
  ui::CheckBox* a = ui::CheckBox::New(frame->hwnd(), 71, Row(0));
  ui::CheckBox* b = ui::CheckBox::New(frame->hwnd(), 72, Row(1));
  // A plain Win32 button created disabled inside the frame, not a kit control.
  HWND plain = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 10, 80, 80, 20,
                               frame->hwnd(), nullptr, nullptr, nullptr);
  b->SetEnabled(false);
  frame->SetEnabled(false);
  a->SetEnabled(false);  // changed while the frame is off
  b->SetEnabled(true);
  // b was switched on while the frame was off, so the frame still holds it disabled.
  EXPECT_FALSE(IsWindowEnabled(b->hwnd()));
  frame->SetEnabled(true);
  // Re-enabling the frame gives each child back its own last-set state: a stays off, b comes on.
  EXPECT_FALSE(IsWindowEnabled(a->hwnd()));
  EXPECT_TRUE(IsWindowEnabled(b->hwnd()));
  EXPECT_FALSE(IsWindowEnabled(plain)) << "a foreign control keeps its own state too";
}

TEST_F(ToggleTest, TabSkipsTheControlsOfADisabledFrame) {
  ui::CheckBox* before = ui::CheckBox::New(host_, 80, Row(0));
  ui::Frame* frame = ui::Frame::New(host_, 81, RECT{0, 40, 380, 140});
  ui::CheckBox* inside = ui::CheckBox::New(frame->hwnd(), 82, Row(1));
  ui::CheckBox* after = ui::CheckBox::New(host_, 83, Row(7));
  // Tab order runs from before into the frame's child, because the host is a control parent.
  EXPECT_EQ(GetNextDlgTabItem(host_, before->hwnd(), FALSE), inside->hwnd());
  frame->SetEnabled(false);
  // With the frame off, its child is skipped and Tab goes straight to the next host control.
  EXPECT_EQ(GetNextDlgTabItem(host_, before->hwnd(), FALSE), after->hwnd());
  // The first SetFocus fails, since the frame is disabled; after the frame is enabled again, the
  // second one lands.
  SetFocus(inside->hwnd());
  frame->SetEnabled(true);
  SetFocus(inside->hwnd());
  frame->SetEnabled(false);
  EXPECT_NE(GetFocus(), inside->hwnd()) << "a control switched off gives up the focus";
}
