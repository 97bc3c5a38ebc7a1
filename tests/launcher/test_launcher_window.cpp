// The launcher window under Xvfb: its layout at load and after each switch in both languages, the
// switch table, tool starts by control, hover frames, the please-wait steps and the tray window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/kit_button.h"
#include "controls/link_label.h"
#include "launcher/identity.h"
#include "launcher/launcher_box.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_window.h"
#include "launcher/tray_menu_window.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/sounds.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/move_starts.h"
#include "support/offscreen_canvas.h"
#include "support/text_fit.h"
#include "ui/twips.h"

using launcher::LauncherWindow;
using launcher::RowControl;
using launcher::RowPart;
using testsupport::Fake;

namespace {

// Loads a file from the Lang folder under the program folder into the shared language table; a
// window loaded afterwards fills its rows from it.
void UseLanguage(const wchar_t* file) {
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + file);
}

class LauncherWindowTest : public testing::Test {
 protected:
  // Identity and the launcher's table bound are set once for all tests of the suite; the bound
  // goes back to the cleaner's when the suite ends.
  static void SetUpTestSuite() {
    launcher::InitIdentity();
    platform::InitLanguageTable(platform::kLauncherLanguageBound);
  }
  static void TearDownTestSuite() { platform::InitLanguageTable(platform::kCleanerLanguageBound); }
  // The program folder comes first because the sound paths and language files are looked up under
  // it; the window loads only after English is in the table.
  void SetUp() override {
    platform::SetProgramFolder(SUITE_DIST_DIR);
    platform::LoadSoundPaths();
    UseLanguage(L"English.lng");
    window = LauncherWindow::Load();
    ASSERT_TRUE(window);
    hwnd = window->Handle();
    // On top of the shared display: the picture buttons look for the window under the pointer.
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Paints the window now, before any test reads its pixels.
    UpdateWindow(hwnd);
    // Reset last, so calls and sounds made while the window loaded count against no test.
    Fake().Reset();
  }
  void TearDown() override {
    // Goes through Instance() because a test may have replaced the window it started with; the
    // tray is destroyed before its owner window.
    if (LauncherWindow* w = LauncherWindow::Instance()) {
      if (w->Tray()) DestroyWindow(w->Tray()->hwnd());
      DestroyWindow(w->Handle());
    }
    // Both hooks are cleared because tests install lambdas capturing their own locals, which must
    // not be called after those tests end.
    controls::LinkLabel::SetCursorSource(nullptr);
    launcher::TrayMenuWindow::SetPopupFunction(nullptr);
  }

  // Every shown control lies inside its container and the client area; no two shown buttons of
  // one container overlap.
  void ExpectLayoutHolds(const char* state) {
    RECT client;
    GetClientRect(hwnd, &client);
    std::vector<HWND> shown;
    // EnumChildWindows also walks grandchildren, so controls inside pages are collected too.
    EnumChildWindows(
        hwnd, [](HWND c, LPARAM l) { reinterpret_cast<std::vector<HWND>*>(l)->push_back(c); return TRUE; },
        reinterpret_cast<LPARAM>(&shown));
    std::vector<std::pair<HWND, RECT>> buttons;
    for (HWND c : shown) {
      // IsWindowVisible is false when any ancestor is hidden, so controls on hidden pages are
      // skipped.
      if (!IsWindowVisible(c)) continue;
      const HWND parent = GetParent(c);
      RECT r, inParent, pc;
      GetWindowRect(c, &r);
      inParent = r;
      // Turns the screen rectangle into the parent's client coordinates; the RECT is passed as its
      // two corner points.
      MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&inParent), 2);
      GetClientRect(parent, &pc);
      const int id = GetDlgCtrlID(c);
      EXPECT_TRUE(inParent.left >= 0 && inParent.top >= 0 && inParent.right <= pc.right && inParent.bottom <= pc.bottom)
          << state << ": control " << id << " leaves its container";
      RECT inWindow = r;
      // The same rectangle in the top-level window's client coordinates, checked against its
      // client area.
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&inWindow), 2);
      EXPECT_TRUE(inWindow.left >= 0 && inWindow.top >= 0 && inWindow.right <= client.right &&
                  inWindow.bottom <= client.bottom)
          << state << ": control " << id << " leaves the client area";
      wchar_t cls[64] = {};
      GetClassNameW(c, cls, 64);
      const std::wstring name = cls;
      // Only these three button classes are checked for overlap; link labels are checked for a
      // caption that fits instead.
      if (name == L"KitButton" || name == L"StylerButton" || name == L"AlphaImageButton") buttons.push_back({c, r});
      if (name == L"LinkLabel") ExpectCaptionFits(c, state);
    }
    // Every pair of shown buttons is compared in screen coordinates; any shared area fails the
    // check.
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &buttons[i].second, &buttons[j].second))
            << state << ": buttons " << GetDlgCtrlID(buttons[i].first) << " and " << GetDlgCtrlID(buttons[j].first)
            << " overlap";
      }
    const auto misfits = testsupport::TextsThatDoNotFit(hwnd);
    EXPECT_TRUE(misfits.empty()) << state << ": " << testsupport::DescribeMisfits(misfits);
  }

  // A link's caption, wrapped at its width as the link draws it, fits its height.
  void ExpectCaptionFits(HWND link, const char* state) {
    const controls::LinkLabel* l = controls::LinkLabel::FromHandle(link);
    if (!l || l->Caption().empty()) return;
    RECT room;
    GetClientRect(link, &room);
    // Width fixed at the link's width and height 0; DT_CALCRECT moves the bottom to the height the
    // wrapped text needs.
    RECT need{0, 0, room.right, 0};
    HDC dc = GetDC(link);
    // Measured with the link's own font, since the DC's default font would wrap differently; the
    // old font is put back before the DC is released.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
    DrawTextW(dc, l->Caption().c_str(), -1, &need, DT_WORDBREAK | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(link, dc);
    EXPECT_LE(need.bottom, room.bottom) << state << ": link " << GetDlgCtrlID(link) << " cuts its caption";
  }

  // Kit and styler buttons take BM_CLICK; every other control gets a left press and release at
  // client point (2, 2).
  void Click(int id) {
    const HWND c = window->Control(id);
    ASSERT_TRUE(c) << id;
    wchar_t cls[64] = {};
    GetClassNameW(c, cls, 64);
    if (std::wstring(cls) == L"KitButton") {
      SendMessageW(c, BM_CLICK, 0, 0);
    } else if (std::wstring(cls) == L"StylerButton") {
      SendMessageW(c, BM_CLICK, 0, 0);
    } else {
      if (std::wstring(cls) == L"AlphaImageButton") {
        // It asks where the pointer is at the release.
        RECT r;
        GetWindowRect(c, &r);
        // Centring the pointer on the button makes the release count as over it.
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      }
      SendMessageW(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
      SendMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
  }
  // False when the control or any ancestor is hidden, or when the id gives no control.
  bool Shown(int id) const { return IsWindowVisible(window->Control(id)) != FALSE; }
  // The tip the window's tip control holds for a control; empty when none.
  std::wstring TipOf(int id) const {
    const HWND tips = FindTipsOf(hwnd);
    wchar_t text[256] = {};
    TOOLINFOW ti{};
    ti.cbSize = sizeof(ti);
    ti.hwnd = hwnd;
    // The tool is looked up with the window as owner and the control's handle as its id; the
    // buffer starts zeroed, so it stays empty when no tip is found.
    ti.uId = reinterpret_cast<UINT_PTR>(window->Control(id));
    ti.lpszText = text;
    // wParam carries the buffer size in characters.
    SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
    return text;
  }
  // Searches this thread's top-level windows for a tooltip owned by owner; the last match wins,
  // and nullptr means none.
  static HWND FindTipsOf(HWND owner) {
    struct Find {
      HWND owner, found;
    } f{owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM l) {
          auto* f = reinterpret_cast<Find*>(l);
          wchar_t cls[64] = {};
          GetClassNameW(w, cls, 64);
          if (GetWindow(w, GW_OWNER) == f->owner && std::wstring(cls) == TOOLTIPS_CLASSW) f->found = w;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&f));
    return f.found;
  }

  LauncherWindow* window = nullptr;
  HWND hwnd = nullptr;
};

}  // namespace

TEST_F(LauncherWindowTest, LayoutHoldsAtLoadAfterTheTimerAndOnEveryPageInBothLanguages) {
  for (const wchar_t* file : {L"English.lng", L"German.lng"}) {
    // From the second pass on, the tray and window are destroyed and the window is loaded again
    // after the language is switched.
    if (file[0] != L'E') {
      // A fresh window in the language, so the rows filled at load speak it too.
      DestroyWindow(window->Tray()->hwnd());
      DestroyWindow(hwnd);
      UseLanguage(file);
      window = LauncherWindow::Load();
      ASSERT_TRUE(window);
      hwnd = window->Handle();
      // Shown without activation, as SetUp's SetWindowPos does not run for this reloaded window.
      ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    UpdateWindow(hwnd);
    const std::string lang = file[0] == L'E' ? "English" : "German";
    ExpectLayoutHolds((lang + " at load").c_str());
    // Checked before the hold: the window's own timer takes the panel away while it is held.
    EXPECT_TRUE(Shown(launcher::kStartPage));
    EXPECT_TRUE(Shown(launcher::kPleaseWait));
    testsupport::HoldForScreenshot(hwnd);
    // Three step ticks and the finishing tick, so the please-wait panel is gone before the next
    // check.
    for (int i = 0; i < 4; ++i) window->PleaseWaitTick();
    ExpectLayoutHolds((lang + " after the timer").c_str());
    testsupport::HoldForScreenshot(hwnd);
    // Clicks each category button in turn and checks the layout on the page it shows.
    for (const auto& c : launcher::Categories()) {
      Click(c.button);
      ExpectLayoutHolds((lang + " on page " + std::to_string(c.number)).c_str());
      testsupport::HoldForScreenshot(hwnd);
    }
  }
  // Leaves the shared table in English.
  UseLanguage(L"English.lng");
}

TEST_F(LauncherWindowTest, TheCategorySwitch) {
  using launcher::kCat1, launcher::kCat2, launcher::kCat3, launcher::kCat4, launcher::kCat8;
  const COLORREF chosen = RGB(173, 208, 255), plain = RGB(255, 255, 255);
  // At load no category is chosen and hot spots 4 to 7 are hidden.
  EXPECT_EQ(window->CategoryText(), L"0");
  for (int id = launcher::kHotSpot4; id <= launcher::kHotSpot7; ++id) EXPECT_FALSE(Shown(id));
  // Checked first so the kCat1 case can show that its click clears it.
  window->Kit(kCat8)->SetValue(true);

  const struct {
    int button, page;
    const wchar_t* text;
    bool value1, value2, value3, value4, value8;
    bool hot6, hot7;
  } cases[] = {
      // The tweaking button sets its own check; the others keep what the click made of it.
      {kCat3, launcher::kPageTweak, L"3", false, false, true, false, true, true, false},
      {kCat3, launcher::kPageTweak, L"3", false, false, true, false, true, true, false},
      {kCat2, launcher::kPageSpeed, L"2", false, true, false, false, true, true, true},
      {kCat2, launcher::kPageSpeed, L"2", false, false, false, false, true, true, true},  // a second click unchecks
      {kCat4, launcher::kPagePrivacy, L"4", false, false, false, true, true, false, false},
      {kCat1, launcher::kPageClean, L"1", true, false, false, false, false, false, true},  // also clears jcbutton8
  };
  for (const auto& c : cases) {
    Fake().sounds.clear();
    Click(c.button);
    EXPECT_EQ(window->CategoryText(), c.text);
    // Exactly one sound per click, and it is the click sound.
    ASSERT_EQ(Fake().sounds.size(), 1u);
    EXPECT_NE(Fake().sounds[0].find(L"Click.wav"), std::wstring::npos);
    for (const auto& other : launcher::Categories()) {
      EXPECT_EQ(Shown(other.page), other.page == c.page) << c.text << " page " << other.number;
      // Only the clicked button takes the chosen colour; every other category button stays white.
      EXPECT_EQ(window->Kit(other.button)->BackColor(), other.button == c.button ? chosen : plain) << c.text;
    }
    RECT r;
    GetWindowRect(window->Control(c.page), &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    // The shown page sits at the frame position, converted from twips to pixels.
    EXPECT_EQ(r.left, ui::TwipsToPixelsX(launcher::kFrameLeft));
    EXPECT_EQ(r.top, ui::TwipsToPixelsY(launcher::kFrameTop));
    EXPECT_FALSE(Shown(launcher::kStartPage));
    EXPECT_EQ(window->Kit(kCat8)->BackColor(), plain);
    const bool values[] = {c.value1, c.value2, c.value3, c.value4, c.value8};
    const int buttons[] = {kCat1, kCat2, kCat3, kCat4, kCat8};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->Kit(buttons[i])->Value(), values[i]) << c.text << " button " << i;
    // Hot spots 4 and 5 show for every category; 6 and 7 depend on the case.
    EXPECT_TRUE(Shown(launcher::kHotSpot4));
    EXPECT_TRUE(Shown(launcher::kHotSpot5));
    EXPECT_EQ(Shown(launcher::kHotSpot6), c.hot6) << c.text;
    EXPECT_EQ(Shown(launcher::kHotSpot7), c.hot7) << c.text;
  }
  // The hot spots name their tools: for category 1 the second is the disk cleaner, the third none.
  EXPECT_EQ(TipOf(launcher::kHotSpot5), platform::Lang(613));
  EXPECT_EQ(TipOf(launcher::kHotSpot6), L"");
  // A text that is no category leaves the hot spots as they are.
  window->SetCategoryText(L"0");
  EXPECT_TRUE(Shown(launcher::kHotSpot7));
}

TEST_F(LauncherWindowTest, EachControlStartsItsToolWithItsSound) {
  using launcher::kPageClean, launcher::kPageSpeed, launcher::kPageTweak;
  const struct {
    int id;
    const wchar_t* category;  // Text1 before the click
    const wchar_t *file, *params;
    const wchar_t* sound;  // nullptr: none
  } cases[] = {
      {RowControl(kPageClean, 1, RowPart::Area), L"0", L"Clerovan.exe", L"/NoSplash", L"FormLoad.wav"},
      // Absent under its older name: the suite's cleaner runs in its place.
      {RowControl(kPageClean, 1, RowPart::Description), L"0", L"Clerovan.exe", L"/NoSplash", L"FormLoad.wav"},
      {RowControl(kPageClean, 0, RowPart::Description), L"0", L"DiskVelmora.exe", L"@", L"FormLoad.wav"},
      {RowControl(kPageSpeed, 1, RowPart::Area), L"0", L"Gandrel.exe", L"opt", L"FormLoad.wav"},
      {RowControl(kPageSpeed, 1, RowPart::ModeOptimal), L"0", L"Gandrel.exe", L"opt", L"FormLoad.wav"},
      {RowControl(kPageSpeed, 1, RowPart::ModeAll), L"0", L"Gandrel.exe", L"full", L"FormLoad.wav"},
      {RowControl(kPageSpeed, 4, RowPart::Area), L"0", L"drova.exe", L"", L"Click.wav"},
      {RowControl(kPageTweak, 0, RowPart::Area), L"0", L"Pimsel.exe", L"", L"FormLoad.wav"},
      {RowControl(kPageTweak, 4, RowPart::Description), L"0", L"lunket.exe", L"", L"FormLoad.wav"},
      {launcher::kScanServices, L"0", L"Gandrel.exe", L"opt", L"FormLoad.wav"},
      {launcher::kScanRegistry, L"0", L"Clerovan.exe", L"/NoSplash", L"FormLoad.wav"},
      {launcher::kCat8, L"0", L"Dremwick.exe", L"", L"Click.wav"},
      {launcher::kTurboLink, L"0", L"drova.exe", L"", L"Click.wav"},
      {launcher::kTurboPicture, L"0", L"drova.exe", L"", L"Click.wav"},
      {launcher::kHeaderLink, L"0", L"vestrik.exe", L"", L"FormLoad.wav"},
      {launcher::kHelp, L"0", L"Help.chm", L"/NoSplash", L"FormLoad.wav"},
      {launcher::kHotSpot5, L"2", L"Murnolt.exe", L"@", L"FormLoad.wav"},
      {launcher::kHotSpot4, L"1", L"Clerovan.exe", L"/NoSplash", L"FormLoad.wav"},
      {launcher::kHotSpot6, L"1", nullptr, nullptr, L"FormLoad.wav"},  // no tool there: the sound only
  };
  for (const auto& c : cases) {
    // Set before the click because hot spots pick their tool by this text.
    window->SetCategoryText(c.category);
    // Each control is shown before its click, whatever page it lies on.
    ShowWindow(window->Control(c.id), SW_SHOW);
    Fake().shellCalls.clear();
    Fake().sounds.clear();
    Click(c.id);
    if (c.file) {
      ASSERT_EQ(Fake().shellCalls.size(), 1u) << c.id;
      // Every tool is opened by its full path in the program folder.
      EXPECT_EQ(Fake().shellCalls[0].file, platform::ProgramFolder() + L"\\" + c.file) << c.id;
      EXPECT_EQ(Fake().shellCalls[0].params, c.params) << c.id;
      // The system's box for a missing tool is owned by the window: a second click cannot stack one.
      EXPECT_EQ(Fake().shellCalls[0].owner, hwnd) << c.id;
    } else {
      EXPECT_TRUE(Fake().shellCalls.empty()) << c.id;
    }
    ASSERT_EQ(Fake().sounds.size(), 1u) << c.id;
    EXPECT_NE(Fake().sounds[0].find(c.sound), std::wstring::npos) << c.id;
  }
  // None of these starts ends the launcher.
  EXPECT_TRUE(Fake().exitCodes.empty());

  // Addresses: the web site with the load sound, the information panel without a sound.
  Fake().Reset();
  Click(launcher::kWebSite);
  Click(launcher::kQuickInfo);
  ASSERT_EQ(Fake().shellCalls.size(), 2u);
  EXPECT_EQ(Fake().shellCalls[0].file, launcher::ThisLauncher().MakerWebSite);
  EXPECT_EQ(Fake().shellCalls[1].file, launcher::ThisLauncher().CompanyWebSite);
  EXPECT_EQ(Fake().sounds.size(), 1u);

  // The desktop locker ends the launcher, but only after a start that succeeded.
  const int locker = RowControl(launcher::kPagePrivacy, 3, RowPart::Area);
  // A ShellExecute result above 32 means success, so 2 counts as a failed start and 42 as a
  // started one.
  Fake().shellOpenResult = 2;  // file not found
  Click(locker);
  EXPECT_TRUE(Fake().exitCodes.empty());
  Fake().shellOpenResult = 42;
  Click(locker);
  // Only the successful start asks to end, once, with code 0.
  EXPECT_EQ(Fake().exitCodes, std::vector<UINT>{0});
}

TEST_F(LauncherWindowTest, HoverFramesFollowTheirLinks) {
  POINT cursor{0, 0};
  // Links read the pointer from this lambda, so each Tick sees the position the test sets in
  // cursor.
  controls::LinkLabel::SetCursorSource([&cursor] { return cursor; });
  // Category 1 shows the clean page whose row 2 is tested next.
  Click(launcher::kCat1);
  launcher::LauncherBox* page = window->Box(launcher::kPageClean);
  const int area = RowControl(launcher::kPageClean, 2, RowPart::Area);
  const int description = RowControl(launcher::kPageClean, 2, RowPart::Description);
  const int frame = RowControl(launcher::kPageClean, 2, RowPart::Frame);
  cursor = POINT{1000, 1000};
  // With the pointer source at (1000, 1000), a move over the row's area shows its frame.
  SendMessageW(window->Control(area), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_TRUE(page->FrameShown(frame));
  // Onto the description: it takes the hover look; the frame stays.
  SendMessageW(window->Control(description), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  // Tick applies the hover look, checked here as an underlined font.
  window->Link(description)->Tick();
  EXPECT_TRUE(window->Link(description)->FontUnderline());
  EXPECT_TRUE(page->FrameShown(frame));
  {
    // The page draws the frame: its left border is darker than the page's white.
    RECT pr;
    GetClientRect(page->hwnd(), &pr);
    testsupport::OffscreenCanvas canvas(pr.right, pr.bottom);
    // WM_PRINTCLIENT draws the page into an offscreen canvas, so its pixels are read without the
    // screen.
    SendMessageW(page->hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const launcher::Row* f = launcher::RowOf(frame);
    // x is the frame's left edge and y the middle of its height, both converted from twips.
    const int x = ui::TwipsToPixelsX(f->left), y = ui::TwipsToPixelsY(f->top + f->height / 2);
    EXPECT_NE(canvas.At(x, y), RGB(255, 255, 255));
    // Twenty pixels inside, the colour is the frame's inner fill rather than the page's white.
    EXPECT_EQ(canvas.At(x + 20, y), RGB(251, 254, 255));
  }
  testsupport::HoldForScreenshot(hwnd);
  // With the pointer source far off the window, the next ticks end the hover on both links and
  // hide the frame.
  cursor = POINT{-500, -500};
  window->Link(description)->Tick();
  window->Link(area)->Tick();
  EXPECT_FALSE(window->Link(description)->FontUnderline());
  EXPECT_FALSE(page->FrameShown(frame));

  // The restrict-programs description hides its frame on a move and shows it on a press; leaving
  // does not hide it.
  launcher::LauncherBox* tweak = window->Box(launcher::kPageTweak);
  const int restrict = RowControl(launcher::kPageTweak, 4, RowPart::Description);
  const int restrictFrame = RowControl(launcher::kPageTweak, 4, RowPart::Frame);
  // Shown first, so the move's hiding can be seen.
  tweak->ShowFrame(restrictFrame, true);
  SendMessageW(window->Control(restrict), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_FALSE(tweak->FrameShown(restrictFrame));
  SendMessageW(window->Control(restrict), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  // The release lies far from the press, yet the frame is shown again.
  SendMessageW(window->Control(restrict), WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
  EXPECT_TRUE(tweak->FrameShown(restrictFrame));
  window->Link(restrict)->Tick();
  EXPECT_TRUE(tweak->FrameShown(restrictFrame));

  // The mode links keep their own colours.
  const int all = RowControl(launcher::kPageSpeed, 1, RowPart::ModeAll);
  SendMessageW(window->Control(all), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  window->Link(all)->Tick();
  // The all-modes link keeps its own dark red after a hover tick.
  EXPECT_EQ(window->Link(all)->ForeColor(), RGB(128, 0, 0));
}

TEST_F(LauncherWindowTest, PleaseWaitStepsThenGoes) {
  // The please-wait steps are already running right after load.
  EXPECT_TRUE(window->PleaseWaitRunning());
  for (int entry : {1826, 1827, 1828}) {
    window->PleaseWaitTick();
    wchar_t text[256] = {};
    GetWindowTextW(window->Control(launcher::kStepText), text, 256);
    EXPECT_EQ(text, platform::Lang(entry));
    EXPECT_TRUE(Shown(launcher::kPleaseWait));
  }
  // The fourth tick ends the steps: panel and cover go and the quick-info panel shows.
  window->PleaseWaitTick();
  EXPECT_FALSE(Shown(launcher::kPleaseWait));
  EXPECT_FALSE(Shown(launcher::kCover));
  EXPECT_TRUE(Shown(launcher::kQuickInfo));
  EXPECT_FALSE(window->PleaseWaitRunning());
}

// The screen's pixels of a control's rectangle; empty when the screen cannot be read.
std::vector<COLORREF> OnScreen(HWND control) {
  // Reads the control's screen rectangle pixel by pixel from the screen DC, row by row, so
  // whatever lies on top there is what gets read.
  RECT r;
  GetWindowRect(control, &r);
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(GetPixel(screen, x, y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool OneColour(const std::vector<COLORREF>& pixels) {
  // Compares each pixel with the first; an empty list counts as one colour.
  for (COLORREF c : pixels)
    if (c != pixels.front()) return false;
  return true;
}

TEST_F(LauncherWindowTest, TheCoverHidesTheStartPagesPicturesAndOnlyPicturesThatStartAToolShowAHand) {
  using namespace launcher;
  const int pictures[] = {kToolRegistry, kToolDisk,     kToolServices,    kToolShortcuts, kStatusRegistry,
                          kStatusDisk,   kStatusServices, kStatusShortcuts, kStatusOverall};
  // Pictures are shown as the rows' verdicts would show them, then everything is repainted at
  // once.
  for (int id : pictures) ShowWindow(window->Control(id), SW_SHOW);  // as the rows' verdicts show them
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ASSERT_TRUE(Shown(kCover));
  // Under the cover one plain colour; without it the picture itself.
  for (int id : pictures) EXPECT_TRUE(OneColour(OnScreen(window->Control(id)))) << "picture " << id << " shows";
  // After the four ticks the cover is gone and the registry picture shows more than one colour.
  for (int i = 0; i < 4; ++i) window->PleaseWaitTick();
  ASSERT_FALSE(Shown(kCover));
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_FALSE(OneColour(OnScreen(window->Control(kToolRegistry))));

  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  const struct {
    int id;
    bool hand;
  } cursors[] = {{kToolRegistry, false}, {kStatusDisk, false}, {kStatusOverall, false},
                 {kTurboPicture, true},  {kHotSpot4, true}};
  for (const auto& c : cursors) {
    const HWND picture = window->Control(c.id);
    // Clearing the cursor first keeps a hand left by the previous control from passing the check.
    SetCursor(nullptr);
    // Only the turbo picture and the hot spot, which start tools, set the hand; the status and
    // tool pictures leave it unset.
    SendMessageW(picture, WM_SETCURSOR, reinterpret_cast<WPARAM>(picture), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor() == hand, c.hand) << "picture " << c.id;
  }
}

TEST_F(LauncherWindowTest, TheCategoryColumnsLinesLieBetweenItsButtonsAndPassClicksOn) {
  using namespace launcher;
  const struct {
    int line, above, below;
  } lines[] = {{kLine2, kCat1, kCat2}, {kLine3, kCat2, kCat3}, {kLine4, kCat3, kCat4}};
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (const auto& l : lines) {
    const HWND line = window->Control(l.line);
    ASSERT_TRUE(line) << l.line;
    EXPECT_TRUE(Shown(l.line)) << l.line;
    RECT r, above, below;
    GetWindowRect(line, &r);
    GetWindowRect(window->Control(l.above), &above);
    GetWindowRect(window->Control(l.below), &below);
    // Tolerances: the line may start one pixel above the upper button's bottom and end two pixels
    // below the lower button's top.
    EXPECT_GE(r.top, above.bottom - 1) << l.line;
    EXPECT_LE(r.bottom, below.top + 2) << l.line;
    EXPECT_TRUE(r.left > below.left && (r.left + r.right) / 2 < below.right) << l.line;
    const POINT middle{(r.left + r.right) / 2, r.top};
    // A button drawn again (as under the pointer) leaves the line on top of it.
    for (int button : {l.above, l.below}) {
      // Both buttons are repainted, as a hover would do, before the line's pixel is read.
      InvalidateRect(window->Control(button), nullptr, TRUE);
      UpdateWindow(window->Control(button));
    }
    HDC screen = GetDC(nullptr);
    // The middle of the line's top edge still shows the line's colour after the repaint.
    EXPECT_EQ(GetPixel(screen, middle.x, middle.y), RGB(238, 238, 238)) << l.line;
    ReleaseDC(nullptr, screen);
    // Hit testing finds a button at the line's middle, so a click there reaches the button and not
    // the line.
    const HWND hit = WindowFromPoint(middle);
    EXPECT_TRUE(hit == window->Control(l.above) || hit == window->Control(l.below)) << l.line;
  }
}

TEST_F(LauncherWindowTest, MinimiseCloseAndExit) {
  // Minimise really iconifies; close, exit and WM_CLOSE each ask the fake to end with code 0.
  Click(launcher::kMinimise);
  EXPECT_TRUE(IsIconic(hwnd));
  ShowWindow(hwnd, SW_RESTORE);
  Click(launcher::kClose);
  Click(launcher::kExit);
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(Fake().exitCodes, (std::vector<UINT>{0, 0, 0}));
  EXPECT_TRUE(IsWindow(hwnd));  // the fake ends nothing
}

TEST_F(LauncherWindowTest, ADragByTheBackgroundMovesTheWindowOnlyWhileTheLeftButtonIsDown) {
  // A negative x means no background point was found.
  const POINT at = testsupport::BackgroundPoint(hwnd);
  ASSERT_GE(at.x, 0);
  // With the last argument false no move may start; with true at least one must.
  EXPECT_EQ(testsupport::MovesStartedByDrag(hwnd, hwnd, at, false), 0) << "a move queued before the release";
  EXPECT_GE(testsupport::MovesStartedByDrag(hwnd, hwnd, at, true), 1);
}

TEST_F(LauncherWindowTest, TheTrayWindowDecodesItsCallbackAndRunsItsMenu) {
  launcher::TrayMenuWindow* tray = window->Tray();
  ASSERT_TRUE(tray);
  // The tray window stays hidden; it only takes the icon's callback and runs the menu.
  EXPECT_FALSE(IsWindowVisible(tray->hwnd()));
  int popups = 0;
  UINT popupFlags = 0;
  // Replaces the real menu popup so the test counts popups and keeps their flags.
  launcher::TrayMenuWindow::SetPopupFunction([&](HMENU menu, POINT, UINT flags) {
    EXPECT_EQ(menu, tray->Menu());
    popupFlags = flags;
    ++popups;
  });
  ShowWindow(hwnd, SW_MINIMIZE);
  // None of these mouse messages, passed in lParam, restores the window or opens the menu.
  for (LPARAM msg : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MOUSEMOVE}) {
    SendMessageW(tray->hwnd(), launcher::TrayMenuWindow::kCallbackMessage, 0, msg);
    EXPECT_TRUE(IsIconic(hwnd)) << msg;
  }
  EXPECT_EQ(popups, 0);
  // A left double click restores and shows the window; a right button release opens the menu.
  SendMessageW(tray->hwnd(), launcher::TrayMenuWindow::kCallbackMessage, 0, WM_LBUTTONDBLCLK);
  EXPECT_FALSE(IsIconic(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  SendMessageW(tray->hwnd(), launcher::TrayMenuWindow::kCallbackMessage, 0, WM_RBUTTONUP);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(popupFlags, static_cast<UINT>(TPM_RIGHTBUTTON | TPM_CENTERALIGN));

  // Captions from entries 611..628, in both languages.
  wchar_t text[64] = {};
  GetMenuStringW(tray->Menu(), launcher::TrayMenuWindow::kExitItem, text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Exit");
  UseLanguage(L"German.lng");
  // SetCaptions reads the menu texts again from the table that now holds German.
  tray->SetCaptions();
  GetMenuStringW(tray->Menu(), launcher::TrayMenuWindow::kExitItem, text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Beenden");
  GetMenuStringW(tray->Menu(), launcher::TrayMenuWindow::kFileShredder, text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Datei-Schredder");
  UseLanguage(L"English.lng");

  // Tool items start without a sound; the older cleaner name falls back; Exit ends the program.
  SendMessageW(tray->hwnd(), WM_COMMAND, launcher::TrayMenuWindow::kDiskVelmora, 0);
  SendMessageW(tray->hwnd(), WM_COMMAND, launcher::TrayMenuWindow::kRegistryVelmora, 0);
  SendMessageW(tray->hwnd(), WM_COMMAND, launcher::TrayMenuWindow::kFileShredder, 0);
  ASSERT_EQ(Fake().shellCalls.size(), 3u);
  EXPECT_EQ(Fake().shellCalls[0].params, L"@");
  EXPECT_EQ(Fake().shellCalls[1].file, platform::ProgramFolder() + L"\\Clerovan.exe");
  EXPECT_EQ(Fake().shellCalls[2].file, platform::ProgramFolder() + L"\\Olvaren File Shredder.exe");
  EXPECT_TRUE(Fake().sounds.empty());
  ShowWindow(hwnd, SW_MINIMIZE);
  // Open restores the minimised window, and the exit item ends with code 0.
  SendMessageW(tray->hwnd(), WM_COMMAND, launcher::TrayMenuWindow::kOpen, 0);
  EXPECT_FALSE(IsIconic(hwnd));
  SendMessageW(tray->hwnd(), WM_COMMAND, launcher::TrayMenuWindow::kExitItem, 0);
  EXPECT_EQ(Fake().exitCodes, std::vector<UINT>{0});
}
