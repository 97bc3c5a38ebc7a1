// The pop-up menu: its key navigator, placement and inside test as rules, and the window itself
// over a loaded main window with recording dialogs, scan window and tray.
#include <vector>

#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/scan/scan_window_host.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/shell_services_impl.h"
#include "cleaner_shell/start/startup.h"
#include "cleaner_shell/tray/tray.h"
#include "cleaner_shell/tray/tray_menu.h"
#include "engine/scan_state.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/sounds.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "support/text_fit.h"

using cleaner::kNoItem;
using cleaner::TrayMenu;
using testsupport::Fake;

// Every case below treats index 10 as the last item and ends at the first enabled item found in
// the given direction. From kNoItem, +1 starts at the top and -1 starts at the bottom. The search
// wraps past either end and skips disabled items. It gives kNoItem when nothing is enabled. When
// only the current item is enabled, the search comes back to that same item.
TEST(TrayMenuRules, NextItemWrapsSkipsDisabledAndStopsAfterOneRound) {
  std::array<bool, cleaner::kMenuItems> all{};
  all.fill(true);
  std::array<bool, cleaner::kMenuItems> no5 = all;
  no5[5] = false;
  std::array<bool, cleaner::kMenuItems> ends = all;
  ends[0] = ends[10] = false;
  std::array<bool, cleaner::kMenuItems> none{};
  std::array<bool, cleaner::kMenuItems> only7{};
  only7[7] = true;
  // The enabled set is held by reference; the arrays it points to are locals above that outlive
  // the loop.
  struct Case { const char* what; int current, direction; const std::array<bool, cleaner::kMenuItems>& enabled; int next; };
  const Case cases[] = {
      {"down from none", kNoItem, +1, all, 0},   {"up from none", kNoItem, -1, all, 10},
      {"down", 3, +1, all, 4},                    {"up", 3, -1, all, 2},
      {"down wraps", 10, +1, all, 0},             {"up wraps", 0, -1, all, 10},
      {"skips a disabled one", 4, +1, no5, 6},   {"up skips it too", 6, -1, no5, 4},
      {"from none past a disabled first", kNoItem, +1, ends, 1},
      {"up from none past a disabled last", kNoItem, -1, ends, 9},
      {"wrap past disabled ends", 9, +1, ends, 1},
      {"nothing enabled", 3, +1, none, kNoItem},
      {"only one: itself again", 7, +1, only7, 7},
      {"only one from none", kNoItem, -1, only7, 7},
  };
  // The case label is streamed into each failure, so a broken case names itself.
  for (const Case& c : cases) EXPECT_EQ(cleaner::NextMenuItem(c.current, c.direction, c.enabled), c.next) << c.what;
}

// With a 1280 x 994 work area and a 214 x 396 menu, the expected points follow one rule. From the
// icon, the menu's bottom-right goes at the cursor: 800 - 214 = 586 across, and 303 down, one
// above 700 - 396. From a main window point, the menu's top-left goes at the point. Either way the
// result is then clamped into the work area: x stays within 0..1066 (1280 - 214) and y within
// 0..598 (994 - 396).
TEST(TrayMenuRules, PlacementKeepsTheMenuOnTheCursorsWorkArea) {
  const RECT work{0, 0, 1280, 994};
  const SIZE menu{214, 396};
  struct Case { const char* what; POINT anchor; bool fromIcon; POINT at; };
  const Case cases[] = {
      {"icon mid screen: bottom-right at the cursor", {800, 700}, true, {586, 303}},
      {"icon in the top-left tray", {20, 20}, true, {0, 0}},
      {"icon in the bottom-right corner", {1279, 1023}, true, {1065, 598}},
      {"main window point: top-left there", {300, 200}, false, {300, 200}},
      {"main window point near the right and bottom", {1200, 900}, false, {1066, 598}},
      {"point off the top-left", {-50, -40}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    // Outside the table, the fourth argument is always 1.
    const POINT at = cleaner::PlaceMenu(c.anchor, c.fromIcon, menu, 1, work);
    EXPECT_EQ(at.x, c.at.x) << c.what;
    EXPECT_EQ(at.y, c.at.y) << c.what;
  }
  // A second monitor's work area to the right.
  const POINT right = cleaner::PlaceMenu({1300, 10}, true, menu, 1, RECT{1280, 0, 2560, 1024});
  EXPECT_EQ(right.x, 1280);
  EXPECT_EQ(right.y, 0);
}

// The right edge (314) and bottom edge (446) count as inside, as do the left and top edges. A
// point that is 315 across or 447 down is outside, so the test is inclusive on all four sides.
TEST(TrayMenuRules, EdgesCountAsInsideOnePixelBeyondDoesNot) {
  const RECT w{100, 50, 314, 446};  // left, top, left + width, top + height
  struct Case { POINT p; bool inside; };
  const Case cases[] = {{{100, 50}, true},  {{314, 446}, true},  {{314, 200}, true},  {{200, 446}, true},
                        {{315, 200}, false}, {{200, 447}, false}, {{99, 200}, false}, {{200, 49}, false},
                        {{0, 0}, false},     {{1279, 1023}, false}};
  for (const Case& c : cases) EXPECT_EQ(cleaner::CursorInside(c.p, w), c.inside) << c.p.x << "," << c.p.y;
}

// During a quick scan at 45 % the tick shows the scanning text and keeps running. At 100 % it
// shows the finished text and asks to stop. With no scan it shows nothing and stops.
TEST(TrayMenuRules, ProgressTickShowsScanningThenFinishedAndStops) {
  struct Case { int mode, percent; bool show; int entry; bool stop; };
  const Case cases[] = {{engine::kScanQuick, 45, true, cleaner::texts::kScanning, false},
                        {engine::kScanQuick, 100, true, cleaner::texts::kScanFinished, true},
                        {engine::kScanNone, 45, false, 0, true}};
  for (const Case& c : cases) {
    const cleaner::TipTick t = cleaner::ProgressTipTick(c.mode, c.percent);
    EXPECT_EQ(t.show, c.show) << c.percent;
    // The entry is only meaningful when something is shown, so the idle case leaves it unchecked.
    if (c.show) {
      EXPECT_EQ(t.entry, c.entry);
    }
    EXPECT_EQ(t.stop, c.stop);
  }
  // Both captions put two spaces after the text: the menu's first build uses "( n )" and each
  // timer tick uses "[ n % ]".
  EXPECT_EQ(cleaner::ScanItemCaptionAtLoad(L"Scanning", 45), L"Scanning  ( 45 )");
  EXPECT_EQ(cleaner::ScanItemCaptionOnTick(L"Scanning", 45), L"Scanning  [ 45 % ]");
}

namespace {

// Counts scan starts and returns to a scan window, and drops ScanMode back to kScanNone, so after
// the scan item runs no scan is left in progress.
struct RecordingScanWindow : cleaner::ScanWindowHost {
  void ShowAndScan(bool hidden) override {
    ++scans;
    engine::Scan().ScanMode = engine::kScanNone;
  }
  void BringBack() override { ++bringBacks; }
  int scans = 0;
  int bringBacks = 0;
};

// Records each dialog request by name so a test can compare the exact sequence. The tray menu
// calls are passed on to the real TrayMenu, so anything that opens or hides the menu through this
// interface gets the genuine window.
struct RecordingDialogs : cleaner::ShellDialogs {
  void ShowSettings(HWND) override { calls.push_back(L"settings"); }
  void ShowSchedule(HWND) override { calls.push_back(L"schedule"); }
  void ShowAbout(HWND) override { calls.push_back(L"about"); }
  void ShowRestoreList(HWND) override { calls.push_back(L"restore"); }
  void ShowIgnoreList(HWND) override { calls.push_back(L"ignore"); }
  void ShowRestoreListModeless(HWND) override { calls.push_back(L"restore modeless"); }
  void ShowIgnoreListModeless(HWND) override { calls.push_back(L"ignore modeless"); }
  void ShowTrayMenu(HWND, POINT at) override { TrayMenu::Open(at); }
  void HideTrayMenu() override { TrayMenu::CloseCurrent(); }
  std::vector<std::wstring> calls;
};

// A copy of every tray icon call's data is kept, so a test can read the last tip text after the
// call has returned.
std::vector<NOTIFYICONDATAW> g_notified;
// Replaces the shell's notify icon call; it answers TRUE, so the caller always sees success.
BOOL WINAPI RecordNotify(DWORD, PNOTIFYICONDATAW data) {
  g_notified.push_back(*data);
  return TRUE;
}

// Each test gets a loaded main window with the recording scan window, dialogs and notify function
// hooked in, English captions and an idle scan state.
class TrayMenuTest : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    // English captions are loaded so the expected texts from platform::Lang match what the menu
    // shows.
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    engine::Scan().ScanMode = engine::kScanNone;
    // The recording hooks go in before the main form loads, so every dialog, scan window and tray
    // call made from then on is recorded here.
    cleaner::SetScanWindowHost(&scan);
    cleaner::SetShellDialogs(&dialogs);
    cleaner::SetNotifyIconFunction(&RecordNotify);
    cleaner::InstallShellServices();
    platform::LoadSoundPaths();
    // g_notified is global and outlives each test, so it is emptied for every test.
    g_notified.clear();
    main = cleaner::MainForm::Load();
    ASSERT_TRUE(main);
  }
  // The menu is closed and the main window destroyed before the hooks are cleared. The hooks point
  // at this fixture's members, which die with the fixture, so nothing later may reach them.
  void TearDown() override {
    TrayMenu::CloseCurrent();
    if (cleaner::MainForm::Instance()) DestroyWindow(cleaner::MainForm::Instance()->Handle());
    engine::Scan().ScanMode = engine::kScanNone;
    cleaner::SetScanWindowHost(nullptr);
    cleaner::SetShellDialogs(nullptr);
    cleaner::SetNotifyIconFunction(nullptr);
    ShellSettingsTest::TearDown();
  }
  // The default point (300, 200) is not from the icon and fits the work area, so the menu's
  // top-left lands exactly there. EXPECT_TRUE is used because gtest's ASSERT_* macros can only
  // return from functions returning void.
  static TrayMenu* OpenAt(POINT p = {300, 200}) {
    TrayMenu* m = TrayMenu::Open(p);
    EXPECT_TRUE(m);
    return m;
  }
  // SendMessageW delivers the key straight to the menu's window procedure and returns after it is
  // handled, without going through keyboard focus.
  static void Key(TrayMenu* m, WPARAM key) { SendMessageW(m->hwnd(), WM_KEYDOWN, key, 0); }

  RecordingScanWindow scan;
  RecordingDialogs dialogs;
  cleaner::MainForm* main = nullptr;
};

}  // namespace

TEST_F(TrayMenuTest, LoadsCaptionsAndKeysMoveOneHighlight) {
  // With the monitor active, item 8 offers to switch it off.
  cleaner::Globals().MonitorActive = true;
  TrayMenu* m = OpenAt();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->CurrentItem(), kNoItem);
  EXPECT_EQ(m->Caption(0), platform::Lang(cleaner::texts::kMenuMainWindow));
  EXPECT_EQ(m->Caption(5), platform::Lang(cleaner::texts::kIgnoreList));
  EXPECT_EQ(m->Caption(8), platform::Lang(cleaner::texts::kMenuMonitorOff));
  EXPECT_TRUE(m->MonitorOnShown());
  for (int i = 0; i < cleaner::kMenuItems; ++i) EXPECT_FALSE(m->Caption(i).empty()) << i;
  RECT rc;
  GetWindowRect(m->hwnd(), &rc);
  // The menu was opened at the default point, so its top-left corner is (300, 200).
  EXPECT_EQ(rc.left, 300);
  EXPECT_EQ(rc.top, 200);

  // Down from no highlight selects item 0. The highlight is one item at full opacity 100, with
  // every other item at 0.
  Key(m, VK_DOWN);
  EXPECT_EQ(m->CurrentItem(), 0);
  for (int i = 1; i < cleaner::kMenuItems; ++i) EXPECT_EQ(m->ItemOpacity(i), 0);
  EXPECT_EQ(m->ItemOpacity(0), 100);
  // Up from item 0 wraps to the last item, 10.
  Key(m, VK_UP);
  EXPECT_EQ(m->CurrentItem(), 10);
  EXPECT_EQ(m->ItemOpacity(0), 0);
  Key(m, VK_DOWN);
  EXPECT_EQ(m->CurrentItem(), 0);
  // Left and right arrows leave the highlight alone and do not close the menu.
  for (WPARAM ignored : {VK_LEFT, VK_RIGHT}) Key(m, ignored);
  EXPECT_EQ(m->CurrentItem(), 0);
  EXPECT_EQ(TrayMenu::Current(), m);
  for (int i = 0; i < cleaner::kMenuItems; ++i) EXPECT_TRUE(m->CaptionFits(i)) << i;
  testsupport::HoldForScreenshot(m->hwnd());

  // Only one menu: a second opening replaces the first.
  HWND first = m->hwnd();
  TrayMenu* again = OpenAt({10, 10});
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(TrayMenu::Current(), again);
  // With the monitor off and German captions, item 8 offers to switch it on, and every caption
  // must still fit its item.
  cleaner::Globals().MonitorActive = false;
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\German.lng");
  again = OpenAt();
  EXPECT_EQ(again->Caption(8), platform::Lang(cleaner::texts::kMenuMonitorOn));
  EXPECT_FALSE(again->MonitorOnShown());
  for (int i = 0; i < cleaner::kMenuItems; ++i) EXPECT_TRUE(again->CaptionFits(i)) << i;
  cleaner::Globals().MonitorActive = true;
  again = OpenAt();
  for (int i = 0; i < cleaner::kMenuItems; ++i) EXPECT_TRUE(again->CaptionFits(i)) << i;
  testsupport::HoldForScreenshot(again->hwnd());

  // Escape, typed as a user types it while the menu has the keyboard, closes it and runs nothing.
  dialogs.calls.clear();
  HWND menu = again->hwnd();
  ASSERT_EQ(GetFocus(), menu);
  testsupport::PressKey(VK_ESCAPE);
  MSG msg;
  for (int i = 0; i < 20 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) ui::DispatchLoopMessage(msg);
  testsupport::PumpFor(30);
  EXPECT_FALSE(IsWindow(menu));
  EXPECT_EQ(TrayMenu::Current(), nullptr);
  EXPECT_TRUE(dialogs.calls.empty());
}

// Each item must close the menu, play the click sound and then do exactly its own job and nothing
// else. That job is a dialog, showing the main window, a scan, the launcher or an exit. The first
// Enter round has nothing highlighted and must run nothing at all.
TEST_F(TrayMenuTest, EachItemRunsByEnterAndByClickAfterTheMenuIsGone) {
  enum class How { Enter, Click };
  for (How how : {How::Enter, How::Click}) {
    for (int item = kNoItem; item < cleaner::kMenuItems; ++item) {
      // A click needs an item rectangle, so the no-highlight round is only run with Enter.
      if (how == How::Click && item == kNoItem) continue;
      dialogs.calls.clear();
      Fake().Reset();
      platform::LoadSoundPaths();  // the Exit item's run clears them, as the program's exit does
      scan.scans = 0;
      // The main window is hidden first, so only the item that shows it (item 0) can make it
      // visible.
      main->SetVisible(false);
      TrayMenu* m = OpenAt();
      ASSERT_TRUE(m);
      HWND menu = m->hwnd();
      if (how == How::Enter) {
        // From no highlight, item + 1 presses of Down reach the item; in the no-highlight round
        // there are zero presses.
        for (int i = 0; i <= item; ++i) Key(m, VK_DOWN);
        Key(m, VK_RETURN);
      } else {
        const RECT r = m->ItemRect(item);
        // The click is sent at the centre of the item's rectangle and is handled on button
        // release, in the menu's client coordinates.
        SendMessageW(menu, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
      }
      // All of these checks run after SendMessageW has returned, by which time the menu window
      // must already be destroyed.
      EXPECT_FALSE(IsWindow(menu)) << item;
      EXPECT_EQ(TrayMenu::Current(), nullptr);
      EXPECT_FALSE(Fake().sounds.empty()) << "the click sound, item " << item;
      std::vector<std::wstring> expectDialogs;
      if (item == 4) expectDialogs = {L"restore modeless"};
      if (item == 5) expectDialogs = {L"ignore modeless"};
      if (item == 6) expectDialogs = {L"settings"};
      if (item == 7) expectDialogs = {L"schedule"};
      if (item == 9) expectDialogs = {L"about"};
      EXPECT_EQ(dialogs.calls, expectDialogs) << item;
      // Item 1 is left out of the visibility check; for every other item, the main window is
      // visible only after item 0.
      if (item != 1) {
        EXPECT_EQ(IsWindowVisible(main->Handle()) != FALSE, item == 0) << item;
      }
      EXPECT_EQ(scan.scans, item == 1 ? 1 : 0) << item;
      // Item 3 is recognised by the first shell call naming the launcher executable.
      const bool launcher = !Fake().shellCalls.empty() && Fake().shellCalls[0].file.find(L"Hubrane.exe") != std::wstring::npos;
      EXPECT_EQ(launcher, item == 3) << item;
      // Only item 10 records an exit, and it records exactly one.
      EXPECT_EQ(Fake().exitCodes.size(), item == 10 ? 1u : 0u) << item;
    }
  }
}

TEST_F(TrayMenuTest, DuringWorkRestoreAndIgnoreAreSkippedAndTheScanItemShowsProgress) {
  // A quick scan at 45 % is under way while the menu opens.
  engine::Scan().ScanMode = engine::kScanQuick;
  engine::Scan().ScanPercent = 45;
  TrayMenu* m = OpenAt();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Caption(1), platform::Lang(cleaner::texts::kScanning) + L"  ( 45 )");
  EXPECT_FALSE(m->ItemEnabled(4));
  EXPECT_FALSE(m->ItemEnabled(5));
  // Four Down presses from no highlight go 0, 1, 2, 3. The fifth skips the disabled items 4 and 5
  // and lands on 6.
  for (int i = 0; i < 4; ++i) Key(m, VK_DOWN);
  EXPECT_EQ(m->CurrentItem(), 3);
  Key(m, VK_DOWN);
  EXPECT_EQ(m->CurrentItem(), 6);
  testsupport::HoldForScreenshot(m->hwnd());

  // The progress tick: the caption and the tray tip follow; at 100 % the finished text, then it stops.
  EXPECT_TRUE(m->TipTimerRunning());
  // The tick is called directly, so the test does not depend on the timer's timing.
  m->OnTipTick();
  EXPECT_EQ(m->Caption(1), platform::Lang(cleaner::texts::kScanning) + L"  [ 45 % ]");
  ASSERT_FALSE(g_notified.empty());
  // The tray tip holds only kTrayTipLength characters, so the expected progress text is cut to
  // that length before comparing.
  EXPECT_EQ(std::wstring(g_notified.back().szTip), cleaner::ScanProgressTip(platform::Lang(cleaner::texts::kScanning), 45).substr(0, cleaner::kTrayTipLength));
  EXPECT_TRUE(m->TipTimerRunning());
  engine::Scan().ScanPercent = 100;
  m->OnTipTick();
  EXPECT_EQ(m->Caption(1), platform::Lang(cleaner::texts::kScanFinished) + L"  [ 100 % ]");
  EXPECT_TRUE(m->CaptionFits(1));
  EXPECT_FALSE(m->TipTimerRunning());
  // Idle: nothing shown, the timer stops.
  m = OpenAt();
  engine::Scan().ScanMode = engine::kScanNone;
  const size_t before = g_notified.size();
  m->OnTipTick();
  EXPECT_EQ(g_notified.size(), before);
  EXPECT_FALSE(m->TipTimerRunning());

  // Item 1 while the quick scan runs brings its window back; no second scan starts.
  engine::Scan().ScanMode = engine::kScanQuick;
  m = OpenAt();
  // Two presses reach item 1 (none, then 0, then 1).
  Key(m, VK_DOWN);
  Key(m, VK_DOWN);
  Key(m, VK_RETURN);
  EXPECT_EQ(scan.bringBacks, 1);
  EXPECT_EQ(scan.scans, 0);
}

// While a MessageBoxScope is alive, Open refuses and gives nullptr. Once the scope ends, the same
// call opens the menu.
TEST_F(TrayMenuTest, OpensNotWhileABoxWaitsForTheUser) {
  {
    platform::MessageBoxScope box;
    EXPECT_EQ(TrayMenu::Open({300, 200}), nullptr);
  }
  EXPECT_NE(TrayMenu::Open({300, 200}), nullptr);
}

TEST_F(TrayMenuTest, ClosesOnDeactivationAndOnTheMainWindowsMouseMove) {
  TrayMenu* m = OpenAt();
  HWND menu = m->hwnd();
  // Closing on deactivation is checked only after pumping. The main window's mouse move, below,
  // must close the menu before SendMessageW returns.
  SendMessageW(menu, WM_ACTIVATE, WA_INACTIVE, 0);
  testsupport::PumpFor(30);
  EXPECT_FALSE(IsWindow(menu));
  main->SetVisible(true);
  m = OpenAt();
  menu = m->hwnd();
  SendMessageW(main->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(IsWindow(menu));
}
