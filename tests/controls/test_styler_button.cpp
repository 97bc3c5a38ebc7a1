// The control window: properties, persistence, message boxes, mouse, keyboard, focus and hover.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/styler_button.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "ui/pump.h"

using controls::PropertyBag;
using controls::StylerButton;
using testsupport::Fake;

namespace {

// Counts BN_CLICKED notifications that reach the host from control id 7. SetUp sets it to 0 before
// each test, so the tests can check exact totals such as 1, 2 or 0.
int g_commands = 0;

// Only id 7, the id SetUp gives the button, is counted. The buttons created with ids 8 and 9 never
// change g_commands. Every message still goes on to DefWindowProcW.
LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED && LOWORD(w) == 7) ++g_commands;
  return DefWindowProcW(h, m, w, l);
}

// Topmost and away from the corner where other test programs on the shared display open
// their windows: hover follows the window under the pointer.
HWND MakeHost(int x = 780, int y = 560, int w = 400, int h = 200) {
  // With the defaults the host covers screen x 780 to 1180 and y 560 to 760. The same helper also
  // opens the small cover window in the hover test.
  ui::Placement at{nullptr, 0, x, y, w, h, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST};
  at.text = L"host";
  return testsupport::MakeHostWindow(at, HostProc, COLOR_WINDOW);
}

// The do-while runs at least one round even when ms is 0. Each round sleeps 5 ms, so Pump(150)
// runs about 30 rounds and can overrun by one round.
void Pump(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  do {
    ui::DoEvents();
    Sleep(5);
  } while (GetTickCount64() < end);
}

// Pumps until the condition holds or the time is up: under a loaded machine the pointer and
// the hover timer lag behind a fixed wait.
template <typename Pred>
bool PumpUntil(Pred done, DWORD maxMs = 3000) {
  // The condition is checked before the deadline on every round. A condition that is already true
  // returns at once without pumping. A pump that makes it true just before the deadline is still
  // seen.
  const ULONGLONG end = GetTickCount64() + maxMs;
  while (!done()) {
    if (GetTickCount64() >= end) return false;
    ui::DoEvents();
    Sleep(5);
  }
  return true;
}

// MAKELPARAM keeps the low 16 bits of each coordinate, so a negative client position such as -40
// survives as a signed 16-bit value.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// One host for the whole suite: hiding or destroying a top-level window costs Wine about two
// seconds without a window manager.
class ButtonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { host = MakeHost(); }
  static void TearDownTestSuite() {
    DestroyWindow(host);
    host = nullptr;
  }
  void SetUp() override {
    g_commands = 0;
    // The point (1200, 1000) lies below and right of the host's default area, so every test starts
    // with the pointer outside the button.
    SetCursorPos(1200, 1000);  // away from every window of the test
    Pump(30);                  // let the pointer's own motion settle first
    ASSERT_TRUE(host);
    // The host takes the focus here, so the focus never rests on a button left over from an
    // earlier test.
    SetFocus(host);
    // Id 7 matches the id HostProc counts. The button sits at client (20, 20) and is 120 by 34
    // pixels.
    button = StylerButton::Create(host, 7, 20, 20, 120, 34);
    ASSERT_TRUE(button);
    hwnd = button->Handle();
    button->Click = [this] { log.push_back(L"Click"); };
    button->DoubleClick = [this] { log.push_back(L"DoubleClick"); };
    // The logged number is the button argument as the handler receives it. The tests see 1 for the
    // left button and 2 for the right one.
    button->MouseDown = [this](short& b, short&, float&, float&) { log.push_back(L"MouseDown" + std::to_wstring(b)); };
    button->MouseUp = [this](short& b, short&, float&, float&) { log.push_back(L"MouseUp" + std::to_wstring(b)); };
    // The position is kept so the hover test can compare it with the screen point it set.
    button->MouseEnters = [this](int x, int y) { log.push_back(L"Enters"); enterPos = POINT{x, y}; };
    button->MouseLeaves = [this](int, int) { log.push_back(L"Leaves"); };
    button->PropertyChanged = [this](const wchar_t* name) { changed.push_back(name); };
    // Messages caused by creation and the first paint are pumped through first. Then the logs and
    // the recorded message boxes are cleared, so each test sees only its own events.
    Pump(20);
    log.clear();
    changed.clear();
    Fake().Reset();
  }
  void TearDown() override {
    // Every button a test made goes with it.
    std::vector<HWND> children;
    // EnumChildWindows also lists grandchildren. A child can already be gone once its parent has
    // been destroyed, hence the IsWindow check. The host itself stays for the next test.
    EnumChildWindows(
        host, [](HWND c, LPARAM l) { reinterpret_cast<std::vector<HWND>*>(l)->push_back(c); return TRUE; },
        reinterpret_cast<LPARAM>(&children));
    for (HWND c : children)
      if (IsWindow(c)) DestroyWindow(c);
  }
  std::wstring Log() const {
    std::wstring s;
    // Entries are joined by single spaces. An empty log gives an empty string.
    for (const auto& e : log) s += (s.empty() ? L"" : L" ") + e;
    return s;
  }
  // The result is in screen coordinates. For the 120 by 34 button it is the client point (60, 17),
  // the one HoverFollowsMouseMessages sends.
  POINT ScreenCentre() const {
    RECT r;
    GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  static HWND host;
  HWND hwnd = nullptr;
  StylerButton* button = nullptr;
  std::vector<std::wstring> log;
  std::vector<std::wstring> changed;
  POINT enterPos{};
};

HWND ButtonTest::host = nullptr;

}  // namespace

// ---- properties and persistence ----

TEST_F(ButtonTest, NewInstanceValues) {
  EXPECT_EQ(button->Caption(), L"StylerButton1");
  EXPECT_EQ(button->Theme(), 1);
  EXPECT_TRUE(button->Enabled());
  EXPECT_TRUE(button->FocusDottedRect());
  EXPECT_FALSE(button->Icon());
  EXPECT_EQ(button->RoundedValue(), 5);
  EXPECT_EQ(button->TransparencyICO(), 100);
  EXPECT_EQ(button->CaptionAlignment(), 5);
  EXPECT_EQ(button->IconAlignment(), 1);
  EXPECT_EQ(button->CaptionEffect(), 1);
  EXPECT_EQ(button->ShadowOffsetX(), 2);
  EXPECT_EQ(button->ShadowOffsetY(), 2);
  EXPECT_EQ(button->ForeColor(), RGB(0, 0, 0));
  EXPECT_EQ(button->CaptionDisableColor(), RGB(212, 212, 212));
  EXPECT_EQ(button->CaptionEffectColor(), RGB(255, 255, 255));
  // The default caption reaches the window text as well as the property.
  wchar_t text[64];
  GetWindowTextW(hwnd, text, 64);
  EXPECT_STREQ(text, L"StylerButton1");
}

TEST_F(ButtonTest, SaveAndLoadFollowTheirDefaultsAndOrder) {
  PropertyBag bag;
  // Only values that differ from their save defaults are written, so a new instance stores two
  // entries.
  button->WriteProperties(bag);
  // Only what differs from the save defaults is stored: the caption and the effect colour.
  EXPECT_TRUE(bag.Has(L"Caption"));
  EXPECT_TRUE(bag.Has(L"CaptionEffectColor"));
  EXPECT_FALSE(bag.Has(L"CaptionDisableColor"));
  EXPECT_FALSE(bag.Has(L"Theme"));
  EXPECT_FALSE(bag.Has(L"Font"));
  EXPECT_EQ(bag.Size(), 2u);

  // Loaded again, the theme is applied while the new instance is still disabled, so the theme's
  // disabled caption colour replaces the stored one.
  bag.Set(L"CaptionDisableColor", static_cast<std::int32_t>(RGB(1, 2, 3)));
  // The stored disabled colour (1, 2, 3) must be overwritten by theme 3's colour, the same value
  // SetTheme(3) gives further down.
  bag.Set(L"Theme", 3).Set(L"CaptionAlignment", 9).Set(L"CaptionOffsetX", 4).Set(L"CaptionOffsetY", 6);
  StylerButton* loaded = StylerButton::Create(host, 8, 20, 80, 120, 34, &bag);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Caption(), L"StylerButton1");
  EXPECT_EQ(loaded->CaptionDisableColor(), RGB(154, 182, 200));
  EXPECT_EQ(loaded->CaptionEffectColor(), RGB(255, 255, 255));
  EXPECT_EQ(loaded->CaptionAlignment(), 9);
  EXPECT_EQ(loaded->CaptionOffsetX(), 4);  // a load keeps the stored offsets
  EXPECT_EQ(loaded->CaptionOffsetY(), 6);
  EXPECT_TRUE(loaded->Enabled());

  // A missing effect colour loads as its load default, which differs from the new-instance value.
  PropertyBag empty;
  // An empty bag does not fall back to a name: the caption loads as an empty string.
  StylerButton* bare = StylerButton::Create(host, 9, 200, 80, 120, 34, &empty);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->CaptionEffectColor(), RGB(200, 200, 200));
  EXPECT_EQ(bare->Caption(), L"");
  EXPECT_EQ(bare->CaptionDisableColor(), RGB(183, 182, 186));
}

TEST_F(ButtonTest, WritersNotifyAndKeepTheirSideEffects) {
  button->SetCaptionOffsetX(7);
  button->SetCaptionOffsetY(8);
  // Setting the alignment returns both offsets to 0, but the list of changes holds no entry for
  // that reset. Only the four writer calls appear in it.
  button->SetCaptionAlignment(1);
  EXPECT_EQ(button->CaptionOffsetX(), 0);
  EXPECT_EQ(button->CaptionOffsetY(), 0);
  button->SetCaptionOffsetX(3);
  EXPECT_EQ(button->CaptionOffsetX(), 3);
  EXPECT_EQ(changed, (std::vector<std::wstring>{L"CaptionOffsetX", L"CaptionOffsetY", L"CaptionAlignment",
                                                L"CaptionOffsetX"}));

  // The theme sets the disabled caption colour only while the button is disabled.
  button->SetTheme(7);
  EXPECT_EQ(button->CaptionDisableColor(), RGB(212, 212, 212));
  button->SetEnabled(false);
  button->SetTheme(8);
  EXPECT_EQ(button->CaptionDisableColor(), RGB(201, 199, 186));
  // Theme 12 leaves the colour that theme 8 set.
  button->SetTheme(12);
  EXPECT_EQ(button->CaptionDisableColor(), RGB(201, 199, 186));
  button->SetTheme(3);
  EXPECT_EQ(button->CaptionDisableColor(), RGB(154, 182, 200));

  // RoundedValue 0 reads back as 1 once the face has been painted.
  button->SetRoundedValue(0);
  // UpdateWindow paints at once, and the paint is what turns 0 into 1.
  UpdateWindow(hwnd);
  EXPECT_EQ(button->RoundedValue(), 1);

  // WM_SETTEXT reaches the caption.
  SetWindowTextW(hwnd, L"Weiter \u2192");
  EXPECT_EQ(button->Caption(), L"Weiter \u2192");
}

TEST_F(ButtonTest, IconNeedsALongEnoughSource) {
  struct Case {
    const wchar_t* source;
    bool accepted;
    const wchar_t* firstLine;
  };
  // An empty source and a 7-character one are refused with different first lines. Any 8-character
  // source is accepted, even a path to a missing file.
  const Case cases[] = {{L"", false, L"Null Value!"},
                        {L"1234567", false, L"Incorrect Source!"},
                        {L"12345678", true, nullptr},
                        {L"Graphics\\no-such.png", true, nullptr}};
  for (const Case& c : cases) {
    Fake().Reset();
    // Icon is turned off first, so each case is judged from the same state.
    button->SetIcon(false);
    button->SetIconSource(c.source);
    button->SetIcon(true);
    EXPECT_EQ(button->Icon(), c.accepted) << c.source;
    if (c.accepted) {
      EXPECT_TRUE(Fake().messages.empty());
    } else {
      ASSERT_EQ(Fake().messages.size(), 1u);
      // rfind with position 0 tests for a prefix: a result of 0 means the text begins with
      // firstLine.
      EXPECT_EQ(Fake().messages[0].text.rfind(c.firstLine, 0), 0u);
      EXPECT_NE(Fake().messages[0].text.find(L"\r\n\r\nFor Example:\r\nC:\\My Pic.bmp"), std::wstring::npos);
      EXPECT_EQ(Fake().messages[0].title.rfind(L"Styler Button 2007 Ver.", 0), 0u);
      EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK));
    }
  }
  // Clearing the source afterwards leaves Icon alone.
  button->SetIconSource(L"");
  EXPECT_TRUE(button->Icon());
}

TEST_F(ButtonTest, TransparencyOutsideItsRangeBecomesAHundred) {
  // 0 and 100 are both accepted, so the range is inclusive at each end.
  for (int v : {0, 100, 37}) {
    button->SetTransparencyICO(v);
    EXPECT_EQ(button->TransparencyICO(), v);
  }
  EXPECT_TRUE(Fake().messages.empty());
  for (int v : {-1, 101}) {
    Fake().Reset();
    button->SetTransparencyICO(v);
    EXPECT_EQ(button->TransparencyICO(), 100);
    ASSERT_EQ(Fake().messages.size(), 1u);
    EXPECT_EQ(Fake().messages[0].text, L"Please Enter Between 0 TO 100 Value");
    EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(Fake().messages[0].title, L"controls_styler_button");
  }
}

// ---- painting ----

TEST_F(ButtonTest, PaintsItsFaceOnceAndKeepsItsRegion) {
  HDC dc = GetDC(hwnd);
  // (60, 0) is the middle of the top edge, where the outline is drawn.
  EXPECT_EQ(GetPixel(dc, 60, 0), RGB(45, 80, 130));  // theme 1 outline
  ReleaseDC(hwnd, dc);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  // With the default corner size of 5 the rounded corners make the region complex. A corner size
  // of 1 leaves a plain rectangle.
  EXPECT_EQ(GetWindowRgn(hwnd, rgn), COMPLEXREGION);
  // The region follows a resize and a new corner size.
  SetWindowPos(hwnd, nullptr, 0, 0, 150, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT box;
  GetWindowRgn(hwnd, rgn);
  GetRgnBox(rgn, &box);
  // The region box is compared with at least 149 by 39, allowing one pixel less than the new 150
  // by 40 size.
  EXPECT_GE(box.right, 149);
  EXPECT_GE(box.bottom, 39);
  button->SetRoundedValue(1);
  EXPECT_EQ(GetWindowRgn(hwnd, rgn), SIMPLEREGION);
  DeleteObject(rgn);

  // Settled: no further paints arrive by themselves (no region-paint cycle).
  static int paints;
  // These are static because the hook procedure must be a lambda without captures in order to
  // convert to a function pointer.
  static HWND watched;
  paints = 0;
  watched = hwnd;
  HHOOK hook = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int code, WPARAM w, LPARAM l) -> LRESULT {
        const MSG* m = reinterpret_cast<const MSG*>(l);
        // Only retrievals with PM_REMOVE are counted, so peeks at the same message do not count
        // twice.
        if (code >= 0 && m->message == WM_PAINT && m->hwnd == watched && w == PM_REMOVE) ++paints;
        return CallNextHookEx(nullptr, code, w, l);
      },
      nullptr, GetCurrentThreadId());
  ASSERT_TRUE(hook);
  Pump(150);
  EXPECT_EQ(paints, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  Pump(150);
  // One invalidation gives exactly one paint. A larger count would mean painting keeps
  // re-invalidating the button.
  EXPECT_EQ(paints, 1);
  UnhookWindowsHookEx(hook);
}

// ---- mouse ----

TEST_F(ButtonTest, LeftClickPressesCapturesAndClicks) {
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  EXPECT_TRUE(button->ButtonDown());
  // A left press captures the pointer and takes the focus, so the release is delivered even off
  // the button.
  EXPECT_EQ(GetCapture(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(6, 6));
  EXPECT_FALSE(button->ButtonDown());
  EXPECT_NE(GetCapture(), hwnd);
  EXPECT_EQ(Log(), L"MouseDown1 MouseUp1 Click");
  EXPECT_EQ(g_commands, 1);

  // Released outside: the press ends, no click.
  log.clear();
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  // (-40, 300) lies outside the 120 by 34 client area.
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(-40, 300));
  EXPECT_FALSE(button->ButtonDown());
  EXPECT_EQ(Log(), L"MouseDown1 MouseUp1");
  EXPECT_EQ(g_commands, 1);
}

TEST_F(ButtonTest, DoubleClickRaisesOneClickAndRightButtonOnlyItsEvents) {
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 5));
  // The double click neither presses the face nor raises a second Click. The log holds one Click,
  // from the first press and release.
  SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(5, 5));
  EXPECT_FALSE(button->ButtonDown());
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 5));
  EXPECT_EQ(Log(), L"MouseDown1 MouseUp1 Click DoubleClick MouseUp1");

  log.clear();
  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, At(5, 5));
  EXPECT_FALSE(button->ButtonDown());
  SendMessageW(hwnd, WM_RBUTTONUP, 0, At(5, 5));
  EXPECT_EQ(Log(), L"MouseDown2 MouseUp2");
}

TEST_F(ButtonTest, HandlersMayChangeTheirArguments) {
  // Rewriting the button number to 2 makes the left press act as a right one, so no press is
  // shown.
  button->MouseDown = [](short& b, short&, float&, float&) { b = 2; };
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  EXPECT_FALSE(button->ButtonDown());
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 5));

  // Setting the key code to 0 cancels the Space press.
  button->KeyDown = [](short& key, short&) { key = 0; };
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_FALSE(button->ButtonDown());

  log.clear();
  // Setting the character to 0 stops Enter from clicking.
  button->KeyPress = [](short& ascii) { ascii = 0; };
  SendMessageW(hwnd, WM_CHAR, 13, 1);
  EXPECT_EQ(Log(), L"");
}

TEST_F(ButtonTest, BmClickPressesTheButtonForTestsAndTools) {
  // BM_CLICK raises Click and notifies the host like a real click.
  SendMessageW(hwnd, BM_CLICK, 0, 0);
  EXPECT_EQ(Log(), L"Click");
  EXPECT_EQ(g_commands, 1);
}

// ---- keyboard ----

TEST_F(ButtonTest, SpaceShowsThePressAndClicksOnRelease) {
  SetFocus(hwnd);
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_TRUE(button->ButtonDown());
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 1 | 0x40000000);  // auto-repeat
  EXPECT_EQ(Log(), L"");
  // 0xC0000001 sets bit 30 (previous state down) and bit 31 (key released) with a repeat count of
  // 1.
  SendMessageW(hwnd, WM_KEYUP, VK_SPACE, 0xC0000001);
  EXPECT_FALSE(button->ButtonDown());
  EXPECT_EQ(Log(), L"Click");

  // A Space press that loses the focus is dropped, not left held down.
  log.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 1);
  SetFocus(host);
  EXPECT_FALSE(button->ButtonDown());
  SendMessageW(hwnd, WM_KEYUP, VK_SPACE, 0xC0000001);
  EXPECT_EQ(Log(), L"");
}

TEST_F(ButtonTest, EnterClicksOncePerTypedKeyWithoutAPressedFace) {
  SetFocus(hwnd);
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_FALSE(button->ButtonDown());
  // Each typed Enter clicks, including an auto-repeated one, so two WM_CHAR messages give two
  // clicks and two host commands.
  SendMessageW(hwnd, WM_CHAR, 13, 1);
  SendMessageW(hwnd, WM_CHAR, 13, 1 | 0x40000000);
  EXPECT_EQ(Log(), L"Click Click");
  EXPECT_EQ(g_commands, 2);
}

TEST_F(ButtonTest, FocusIsTrackedWhileEnabled) {
  SetFocus(hwnd);
  EXPECT_TRUE(button->HasFocus());
  SetFocus(host);
  EXPECT_FALSE(button->HasFocus());
}

TEST_F(ButtonTest, DisabledButtonIgnoresEverythingButCanTakeTheFocus) {
  button->SetEnabled(false);
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  EXPECT_FALSE(button->ButtonDown());
  EXPECT_NE(GetCapture(), hwnd);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 5));
  // The disabled button still takes the focus, but it does not record that it has the focus.
  EXPECT_EQ(GetFocus(), hwnd);
  EXPECT_FALSE(button->HasFocus());
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_FALSE(button->ButtonDown());
  SendMessageW(hwnd, WM_KEYUP, VK_SPACE, 0xC0000001);
  SendMessageW(hwnd, WM_CHAR, 13, 1);
  SendMessageW(hwnd, BM_CLICK, 0, 0);
  const POINT c = ScreenCentre();
  SetCursorPos(c.x, c.y);
  // The pointer rests over the disabled button for about 150 ms without any Enters event.
  Pump(150);
  EXPECT_FALSE(button->MouseInside());
  EXPECT_EQ(Log(), L"");
  EXPECT_EQ(g_commands, 0);

  // The host's EnableWindow reaches the button as well.
  button->SetEnabled(true);
  // EnableWindow from outside updates the Enabled property in both directions.
  EnableWindow(hwnd, FALSE);
  EXPECT_FALSE(button->Enabled());
  EnableWindow(hwnd, TRUE);
  EXPECT_TRUE(button->Enabled());
}

// ---- hover ----

TEST_F(ButtonTest, HoverEntersAndLeavesWithTheCursor) {
  const POINT c = ScreenCentre();
  SetCursorPos(c.x, c.y);
  EXPECT_TRUE(PumpUntil([&] { return button->MouseInside(); }));
  EXPECT_EQ(Log(), L"Enters");
  // The Enters arguments are the pointer's screen coordinates, not client ones.
  EXPECT_EQ(enterPos.x, c.x);
  EXPECT_EQ(enterPos.y, c.y);

  SetCursorPos(1200, 1000);
  EXPECT_TRUE(PumpUntil([&] { return !button->MouseInside(); }));
  EXPECT_EQ(Log(), L"Enters Leaves");
}

TEST_F(ButtonTest, HoverFollowsMouseMessages) {
  // Entering by a move message over the button, leaving by the tracking message.
  const POINT c = ScreenCentre();
  SetCursorPos(c.x, c.y);
  // (60, 17) is the client centre, which matches where the real pointer was placed.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(60, 17));
  EXPECT_TRUE(button->MouseInside());
  SetCursorPos(1200, 1000);
  SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button->MouseInside());
  // Only the first 13 characters, "Enters Leaves", are compared, because the real pointer may add
  // later entries.
  EXPECT_EQ(Log().substr(0, 13), L"Enters Leaves");
}

TEST_F(ButtonTest, AWindowOpeningOverTheButtonEndsTheHover) {
  const POINT c = ScreenCentre();
  SetCursorPos(c.x, c.y);
  ASSERT_TRUE(PumpUntil([&] { return button->MouseInside(); }));
  log.clear();
  // A topmost 20 by 20 window opens centred on the pointer, covering the button beneath it.
  HWND cover = MakeHost(c.x - 10, c.y - 10, 20, 20);
  EXPECT_TRUE(PumpUntil([&] { return !button->MouseInside(); }));
  EXPECT_EQ(Log(), L"Leaves");
  DestroyWindow(cover);
}

TEST_F(ButtonTest, ADisabledButtonKeepsItsHoverUntilEnabledAgain) {
  const POINT c = ScreenCentre();
  SetCursorPos(c.x, c.y);
  ASSERT_TRUE(PumpUntil([&] { return button->MouseInside(); }));
  button->SetEnabled(false);
  SetCursorPos(1200, 1000);
  // While the button is disabled, moving the pointer away ends neither the hover nor the log
  // entries.
  Pump(150);
  EXPECT_TRUE(button->MouseInside());
  EXPECT_EQ(Log(), L"Enters");
  button->SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return !button->MouseInside(); }));
  EXPECT_EQ(Log(), L"Enters Leaves");
}

TEST_F(ButtonTest, DestroyClearsTheStateFlags) {
  // The press leaves the pointer captured, so destroying the window must also release the capture
  // and unregister the handle.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  DestroyWindow(hwnd);
  EXPECT_EQ(StylerButton::FromHandle(hwnd), nullptr);
  EXPECT_NE(GetCapture(), hwnd);
}
