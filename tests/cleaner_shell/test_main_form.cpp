// The main window in this process: its commands, the busy guard, the statistics panel and the tray.
#include <functional>
#include <vector>

#include "cleaner_shell/common/dialog_host.h"
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/scan/scan_window_host.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/shell_services_impl.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/start_application.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/backup_writer.h"
#include "engine/engine_notices.h"
#include "engine/product_info.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "platform/busy_guard.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/fake_services.h"
#include "support/move_starts.h"
#include "support/text_fit.h"
#include "ui/pump.h"
#include "ui/tray_mouse.h"

using cleaner::MainForm;
using testsupport::Fake;

namespace {

// Takes the scan window's place: each ShowAndScan records its hidden flag and, at that moment, the
// scan mode, whether the main window shows and the busy state, runs the optional hook, then sets
// the mode back to none.
struct RecordingScanWindow : cleaner::ScanWindowHost {
  void ShowAndScan(bool hidden) override {
    scans.push_back(hidden);
    modeDuringScan = engine::Scan().ScanMode;
    mainVisibleDuringScan = IsWindowVisible(MainForm::Instance()->Handle()) != FALSE;
    busyDuringScan = platform::IsBusy();
    if (during) during();
    engine::Scan().ScanMode = engine::kScanNone;  // as the scan window does at the end of its run
  }
  std::function<void()> during;
  void BringBack() override { ++bringBacks; }
  std::vector<bool> scans;
  int modeDuringScan = -1;
  bool mainVisibleDuringScan = true;
  bool busyDuringScan = false;
  int bringBacks = 0;
};

// Each Show call only records its name, so tests check which dialogs opened and in what order
// without opening windows.
struct RecordingDialogs : cleaner::ShellDialogs {
  void ShowSettings(HWND) override { calls.push_back(L"settings"); }
  void ShowSchedule(HWND) override { calls.push_back(L"schedule"); }
  void ShowAbout(HWND) override { calls.push_back(L"about"); }
  void ShowRestoreList(HWND) override { calls.push_back(L"restore"); }
  void ShowIgnoreList(HWND) override { calls.push_back(L"ignore"); }
  void ShowTrayMenu(HWND, POINT) override { calls.push_back(L"traymenu"); }
  std::vector<std::wstring> calls;
};

// Each call's data is copied when it is recorded; RecordNotify returns TRUE so the tray code sees
// every call succeed.
std::vector<std::pair<DWORD, NOTIFYICONDATAW>> notifyCalls;
BOOL WINAPI RecordNotify(DWORD message, PNOTIFYICONDATAW data) {
  notifyCalls.emplace_back(message, *data);
  return TRUE;
}

class MainFormTest : public ShellSettingsTest {
 protected:
  // "Error" as the last operation is the marker that the panel shows as never; the hooks are set
  // before Load so the window is built with them.
  void SetUp() override {
    ShellSettingsTest::SetUp();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    engine::Statics() = engine::ScanStatics{};
    engine::Statics().LastScanOperation = L"Error";
    engine::Scan().ScanMode = engine::kScanNone;
    cleaner::SetScanWindowHost(&scan);
    cleaner::SetShellDialogs(&dialogs);
    cleaner::SetNotifyIconFunction(&RecordNotify);
    cleaner::InstallShellServices();
    notifyCalls.clear();
    form = MainForm::Load();
    ASSERT_NE(form, nullptr);
    // Shown at the start so the visibility checks begin from a visible window.
    form->SetVisible(true);
  }
  void TearDown() override {
    // The window is destroyed before the hooks are removed, since its destruction removes the tray
    // icon through the notify function.
    if (MainForm::Instance()) DestroyWindow(MainForm::Instance()->Handle());
    cleaner::SetScanWindowHost(nullptr);
    cleaner::SetShellDialogs(nullptr);
    cleaner::SetNotifyIconFunction(nullptr);
    ShellSettingsTest::TearDown();
  }
  std::wstring Text(int id) {
    wchar_t buf[512] = {};
    GetWindowTextW(form->Control(id), buf, 512);
    return buf;
  }
  bool Enabled(int id) { return IsWindowEnabled(form->Control(id)) != FALSE; }
  // Sent to make the window apply the current scan and busy state to its commands, as the tests
  // that follow show.
  void Activate() { SendMessageW(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0); }

  RecordingScanWindow scan;
  RecordingDialogs dialogs;
  MainForm* form = nullptr;
};

// The colours the statistics panel uses.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 128, 0);

}  // namespace

TEST_F(MainFormTest, APressOnTheBackgroundMovesTheWindowOnlyWhileTheLeftButtonIsDown) {
  HWND window = form->Handle();
  const POINT at = testsupport::BackgroundPoint(window);
  ASSERT_GE(at.x, 0);
  // A press still queued when the button is already up must start no move; a real drag starts at
  // least one.
  EXPECT_EQ(testsupport::MovesStartedByDrag(window, window, at, false, WM_LBUTTONDOWN), 0)
      << "a press queued before the release";
  EXPECT_GE(testsupport::MovesStartedByDrag(window, window, at, true), 1);
}

TEST_F(MainFormTest, LoadSetsRiskTextsCaptionsAndTitle) {
  // The three risk texts are taken from language entries at load.
  EXPECT_EQ(engine::RiskLevels().High, platform::Lang(196));
  EXPECT_EQ(engine::RiskLevels().Medium, platform::Lang(197));
  EXPECT_EQ(engine::RiskLevels().Low, platform::Lang(198));
  EXPECT_FALSE(platform::Lang(cleaner::texts::kScanRegistry).empty());
  EXPECT_EQ(Text(cleaner::kStartScanCB), platform::Lang(cleaner::texts::kScanRegistry));
  // Two labels carry fixed prefixes: "* " and eight spaces.
  EXPECT_EQ(Text(cleaner::kLabel6in), L"* " + platform::Lang(cleaner::texts::kAdvancedToolsAbout));
  EXPECT_EQ(Text(cleaner::kCheckUpdatesLCB), L"        " + platform::Lang(cleaner::texts::kCheckForUpdates));
  EXPECT_EQ(Text(cleaner::kOptionsPicCB), platform::Lang(cleaner::texts::kCustomScan));
  engine::Paths().LangFileName = L"German.lng";
  form->LangMainForm();
  // With German.lng as the file name the custom scan caption gets six leading spaces; "german.lng"
  // does not, so the name is compared with case.
  EXPECT_EQ(Text(cleaner::kOptionsPicCB), L"      " + platform::Lang(cleaner::texts::kCustomScan));
  engine::Paths().LangFileName = L"german.lng";  // compared with case
  form->LangMainForm();
  EXPECT_EQ(Text(cleaner::kOptionsPicCB), platform::Lang(cleaner::texts::kCustomScan));
  engine::Paths().LangFileName.clear();
  // This label keeps its fixed text whatever the language.
  EXPECT_EQ(Text(cleaner::kLabel58), L"Registry Velmora 2012");
  wchar_t title[128] = {};
  GetWindowTextW(form->Handle(), title, 128);
  // The title is a fixed prefix, a space and the product's name.
  EXPECT_EQ(std::wstring(title), L"SuiteTests " + engine::Product().AppName);
  // The hidden commands stay hidden; the description labels sit under their buttons.
  EXPECT_FALSE(IsWindowVisible(form->Control(cleaner::kLangCB)));
  EXPECT_FALSE(IsWindowVisible(form->Control(cleaner::kBtnCloseForm)));
  RECT button, label;
  GetWindowRect(form->Control(cleaner::kOptSpeedCB), &button);
  GetWindowRect(form->Control(cleaner::kLabel2op), &label);
  // Each description label starts below its button, and the next button starts below the label.
  EXPECT_GT(label.top, button.bottom - 1);
  RECT next;
  GetWindowRect(form->Control(cleaner::kBtnAdvTools), &next);
  EXPECT_GE(next.top, label.bottom);
}

// The last scan text shows as never and red for "Error" or an empty text, and as given in green
// otherwise; each count shows red when nonzero (3, -1, 7, 12) and green at 0.
TEST_F(MainFormTest, StatisticsPanelTable) {
  struct Case {
    std::wstring last;
    int lastErrors, total;
    std::wstring shownLast;  // empty: the "never" entry
    COLORREF lastColor, lastErrorsColor, totalColor;
  };
  const Case cases[] = {
      {L"Error", 0, 0, L"", kRed, kGreen, kGreen},
      {L"", 3, 0, L"", kRed, kRed, kGreen},
      {L"error", 0, 7, L"error", kGreen, kGreen, kRed},  // only the exact marker means "never"
      {L"3/5/2026 14:30:15", -1, 12, L"3/5/2026 14:30:15", kGreen, kRed, kRed},
  };
  for (const Case& c : cases) {
    engine::Statics().LastScanOperation = c.last;
    engine::Statics().LastDetectedErrors = c.lastErrors;
    engine::Statics().TotalDetectedErrors = c.total;
    form->PutStatic();
    // The case's last text is streamed so a failing case can be told apart.
    EXPECT_EQ(Text(cleaner::kLastScanRL), c.shownLast.empty() ? platform::Lang(cleaner::texts::kNever) : c.shownLast) << c.last;
    EXPECT_EQ(form->TextColor(cleaner::kLastScanRL), c.lastColor) << c.last;
    EXPECT_EQ(Text(cleaner::kLastErrorsRL), std::to_wstring(c.lastErrors));
    EXPECT_EQ(form->TextColor(cleaner::kLastErrorsRL), c.lastErrorsColor);
    EXPECT_EQ(Text(cleaner::kTotalErrorRL), std::to_wstring(c.total));
    EXPECT_EQ(form->TextColor(cleaner::kTotalErrorRL), c.totalColor);
  }
}

TEST_F(MainFormTest, LabelsDrawTheirColourOnTheHeaderOrOnWhite) {
  struct Case {
    int id;
    COLORREF text, back;
  };
  // Header labels draw on the dark header colour, the others on white; the plain label uses the
  // system window text colour.
  const Case cases[] = {{cleaner::kLabel58, RGB(170, 215, 66), RGB(24, 58, 112)},
                        {cleaner::kLabel59, RGB(255, 255, 255), RGB(24, 58, 112)},
                        {cleaner::kLabel2op, RGB(128, 0, 0), RGB(255, 255, 255)},
                        {cleaner::kLabel1, GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255)}};
  // A memory DC is enough: the handler only sets the text colour, background colour and mode on
  // the DC it is given.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  for (const Case& c : cases) {
    // The control's handle in lParam tells the handler which label's colours to set.
    SendMessageW(form->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(form->Control(c.id)));
    EXPECT_EQ(GetTextColor(dc), c.text) << c.id;
    EXPECT_EQ(GetBkColor(dc), c.back) << c.id;
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT) << c.id;
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST_F(MainFormTest, ResetWritesTheStatisticsAndShowsThemGreen) {
  // Stored as the three values that Reset writes back as zero and never.
  engine::Statics().LastScanOperation = L"3/5/2026 14:30:15";
  engine::Statics().LastDetectedErrors = 4;
  engine::Statics().TotalDetectedErrors = 9;
  // The statistics key is absent before Reset and written by it.
  EXPECT_FALSE(scratch.KeyExists(L"Scan Statics"));
  form->OnCommand(cleaner::kResetCounterL);
  // Reset stores the language's never text, not the "Error" marker, so the panel shows it green.
  EXPECT_EQ(Read(L"Scan Statics", L"Last Scan Operation"), platform::Lang(cleaner::texts::kNever));
  EXPECT_EQ(Read(L"Scan Statics", L"Last Detected Errors"), L"0");
  EXPECT_EQ(Read(L"Scan Statics", L"Total Detected Errors"), L"0");
  EXPECT_EQ(Text(cleaner::kLastScanRL), platform::Lang(cleaner::texts::kNever));
  EXPECT_EQ(form->TextColor(cleaner::kLastScanRL), kGreen);  // a stored text, not the "never" marker
  EXPECT_EQ(form->TextColor(cleaner::kLastErrorsRL), kGreen);
  EXPECT_EQ(form->TextColor(cleaner::kTotalErrorRL), kGreen);
}

TEST_F(MainFormTest, ScanRegistryStartsOneQuickScanWithTheMainWindowHidden) {
  // The main window was activated while the scan ran (its commands off), and the scan found errors.
  scan.during = [&] {
    // As if the main window were activated during the scan, which turns its commands off.
    form->ShowCurrentState();
    engine::Statics().TotalDetectedErrors = 2;
  };
  form->OnCommand(cleaner::kStartScanCB);
  // The panel is refreshed as the scan ends, without any activation.
  EXPECT_EQ(Text(cleaner::kTotalErrorRL), L"2") << "the figures are shown as the scan ends, without a click";
  EXPECT_TRUE(IsWindowEnabled(form->Control(cleaner::kStartScanPicCB)));
  ASSERT_EQ(scan.scans.size(), 1u);
  // The hidden flag is false: the scan window is shown while the main window is hidden.
  EXPECT_FALSE(scan.scans[0]);
  EXPECT_EQ(scan.modeDuringScan, engine::kScanQuick);
  EXPECT_FALSE(scan.mainVisibleDuringScan);
  // The program counts as busy during the scan and is free again after it.
  EXPECT_TRUE(scan.busyDuringScan);
  EXPECT_FALSE(platform::IsBusy());

  // While a scan runs, Scan Registry only brings the scan window back.
  engine::Scan().ScanMode = engine::kScanQuick;
  form->OnCommand(cleaner::kStartScanCB);
  EXPECT_EQ(scan.bringBacks, 1);
  EXPECT_EQ(scan.scans.size(), 1u);
  engine::Scan().ScanMode = engine::kScanNone;
}

TEST_F(MainFormTest, ScanRestoreAndEditAreRefusedWhileAScanRuns) {
  engine::Scan().ScanMode = engine::kScanQuick;
  // Activation applies the running scan: the scan, custom scan, restore and ignore list commands
  // turn off.
  Activate();
  EXPECT_FALSE(Enabled(cleaner::kStartScanPicCB));
  EXPECT_FALSE(Enabled(cleaner::kOptionsPicCB));
  EXPECT_FALSE(Enabled(cleaner::kRestorePicCB));
  EXPECT_FALSE(Enabled(cleaner::kShowIgnoresListCB));
  EXPECT_TRUE(Enabled(cleaner::kBtnSettings));
  EXPECT_TRUE(Enabled(cleaner::kStartScanCB));
  // Even a click that reaches them does nothing.
  for (int id : {cleaner::kStartScanPicCB, cleaner::kRestorePicCB, cleaner::kShowIgnoresListCB,
                 cleaner::kStartQuickScanCB})
    form->OnCommand(id);
  EXPECT_TRUE(scan.scans.empty());
  // Settings, About and Schedule stay available.
  form->OnCommand(cleaner::kBtnSettings);
  form->OnCommand(cleaner::kBtnAbout);
  form->OnCommand(cleaner::kBtnSchScan);
  // The allowed dialogs open in the order they were asked for.
  EXPECT_EQ(dialogs.calls, (std::vector<std::wstring>{L"settings", L"about", L"schedule"}));

  engine::Scan().ScanMode = engine::kScanNone;
  {
    // While the restore work is in scope the program is busy, so scan and restore are refused even
    // with no scan mode set.
    platform::BusyScope restoring(platform::BusyWork::Restore);
    form->OnCommand(cleaner::kStartScanCB);
    form->OnCommand(cleaner::kRestorePicCB);
    EXPECT_TRUE(scan.scans.empty());
  }
  // After the scope ends, a new activation turns the commands back on.
  Activate();
  EXPECT_TRUE(Enabled(cleaner::kStartScanPicCB));
  EXPECT_TRUE(Enabled(cleaner::kRestorePicCB));
  form->OnCommand(cleaner::kRestorePicCB);
  form->OnCommand(cleaner::kShowIgnoresListCB);
  EXPECT_EQ(dialogs.calls.back(), L"ignore");
  // Restore opens its list, then the ignore list opens.
  EXPECT_EQ(dialogs.calls[dialogs.calls.size() - 2], L"restore");
}

TEST_F(MainFormTest, HelpAndAdvancedToolsGoThroughTheShell) {
  form->OnCommand(cleaner::kHelpLCB);
  form->OnCommand(cleaner::kBtnAdvTools);
  // The fake records each shell call: help opens the English help file, and the advanced tools
  // start from the program folder minimised with no parameters.
  ASSERT_EQ(Fake().shellCalls.size(), 2u);
  EXPECT_EQ(Fake().shellCalls[0].file, platform::ProgramFolder() + L"\\Help\\English.chm");
  EXPECT_EQ(Fake().shellCalls[1].file, platform::ProgramFolder() + L"\\Hubrane.exe");
  EXPECT_EQ(Fake().shellCalls[1].show, SW_SHOWMINIMIZED);
  EXPECT_TRUE(Fake().shellCalls[1].params.empty());
  // The buttons that do nothing, do nothing.
  for (int id : {cleaner::kOptionsPicCB, cleaner::kOptSpeedCB, cleaner::kCheckUpdatesLCB}) form->OnCommand(id);
  EXPECT_EQ(Fake().shellCalls.size(), 2u);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_TRUE(scan.scans.empty());
}

TEST_F(MainFormTest, CloseWaitsForARunningRepairThenEndsTheProgram) {
  HWND hwnd = form->Handle();
  {
    platform::BusyScope repair(platform::BusyWork::Repair);
    // Closing during a repair leaves the window and records no exit while the repair's scope
    // lasts.
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    ui::DoEvents();
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(Fake().exitCodes.empty());
  }
  // Waits up to about half a second, pumping, for the close to finish after the repair ends.
  for (int i = 0; i < 50 && IsWindow(hwnd); ++i) {
    ui::DoEvents();
    Sleep(10);
  }
  EXPECT_FALSE(IsWindow(hwnd));
  // The close ends the program with code 0 and clears the main window instance.
  EXPECT_EQ(Fake().exitCodes, std::vector<UINT>{0});
  EXPECT_EQ(MainForm::Instance(), nullptr);
}

TEST_F(MainFormTest, ExitWaitsForARunningRepair) {
  // With this setting the close button ends the program instead of only hiding it.
  cleaner::Settings().MainEndClose = true;
  {
    platform::BusyScope repair(platform::BusyWork::Repair);
    form->OnCommand(cleaner::kBtnCloseForm);
    EXPECT_TRUE(Fake().exitCodes.empty());
    {
      // A nested scope ending does not release the wait while the repair's scope still holds.
      platform::BusyScope backup(platform::BusyWork::Backup);  // nested work: still waiting
    }
    EXPECT_TRUE(Fake().exitCodes.empty());
  }
  // The exit comes as the last scope ends, with no messages pumped in between.
  EXPECT_EQ(Fake().exitCodes, std::vector<UINT>{0});
}

TEST_F(MainFormTest, TrayIconIsAddedOnceWithTheHeaderSizeAndRestoresTheMainWindow) {
  // No icon yet: the progress tip changes nothing.
  cleaner::SetScanProgressTip();
  EXPECT_TRUE(notifyCalls.empty());

  // Close and minimise both go to the tray here, yet only one NIM_ADD is sent.
  cleaner::Settings().MainTrayClose = true;
  form->OnCommand(cleaner::kBtnCloseForm);  // to the tray
  cleaner::Settings().MainTrayMin = true;
  form->OnCommand(cleaner::kBtnMinForm);    // again: still one icon
  ASSERT_EQ(notifyCalls.size(), 1u);
  EXPECT_EQ(notifyCalls[0].first, static_cast<DWORD>(NIM_ADD));
  const NOTIFYICONDATAW& rec = notifyCalls[0].second;
  EXPECT_EQ(rec.cbSize, sizeof(NOTIFYICONDATAW));
  EXPECT_EQ(rec.hWnd, cleaner::TrayWindow());
  EXPECT_EQ(rec.uID, 1u);
  EXPECT_EQ(rec.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  // Tray events come back as WM_MOUSEMOVE, with the mouse message in lParam.
  EXPECT_EQ(rec.uCallbackMessage, static_cast<UINT>(WM_MOUSEMOVE));
  // The tip field holds 64 wide characters with the terminator, so the text is cut to 63.
  EXPECT_EQ(std::wstring(rec.szTip), (L"SuiteTests - " + engine::Product().AppName).substr(0, 63));  // cut to 63
  EXPECT_TRUE(cleaner::TrayIconAdded());
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(Fake().exitCodes.empty());

  // Once the icon exists, a progress tip goes out as NIM_MODIFY with the tip built from the
  // scanning text and the percent.
  engine::Scan().ScanPercent = 45;
  cleaner::SetScanProgressTip();
  ASSERT_EQ(notifyCalls.size(), 2u);
  EXPECT_EQ(notifyCalls[1].first, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(std::wstring(notifyCalls[1].second.szTip),
            cleaner::ScanProgressTip(platform::Lang(cleaner::texts::kScanning), 45).substr(0, 63));

  // Single clicks and right-button downs do nothing; a left double click brings the window back.
  HWND tray = cleaner::TrayWindow();
  for (LPARAM m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK})
    SendMessageW(tray, WM_MOUSEMOVE, 0, m);
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(dialogs.calls.empty());
  // A right button release opens the tray menu through the dialogs.
  SendMessageW(tray, WM_MOUSEMOVE, 0, WM_RBUTTONUP);
  EXPECT_EQ(dialogs.calls, std::vector<std::wstring>{L"traymenu"});
  SendMessageW(tray, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  // Restoring the window keeps the icon: no NIM_DELETE is sent.
  EXPECT_EQ(notifyCalls.size(), 2u);  // the icon stays

  // A restarted shell gets the icon again.
  SendMessageW(tray, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  ASSERT_EQ(notifyCalls.size(), 3u);
  EXPECT_EQ(notifyCalls[2].first, static_cast<DWORD>(NIM_ADD));

  // The way out removes it.
  DestroyWindow(form->Handle());
  // Destroying the main window sends NIM_DELETE.
  ASSERT_EQ(notifyCalls.size(), 4u);
  EXPECT_EQ(notifyCalls[3].first, static_cast<DWORD>(NIM_DELETE));
}

TEST_F(MainFormTest, UnattendedStartRunsTheQuickScanWhileTheMainWindowLoads) {
  DestroyWindow(form->Handle());
  Fake().Reset();
  ShellSettingsTest::SetUp();  // the way out cleared the product texts
  struct Case {
    const wchar_t* line;
    std::vector<bool> scans;  // ShowAndScan calls and their hidden flag
    bool mainVisible;
  };
  // A scan starts only when both /Q and /Auto appear, in any case; /HideScan hides the scan
  // window, and /HideMain or /T keep the main window hidden.
  const Case cases[] = {
      {L"/NoSplash /HideMain /q /auto /HideScan", {true}, false},
      {L"/NoSplash /Q /Auto", {false}, true},
      {L"/NoSplash /Auto /F", {}, true},
      {L"/NoSplash /Q", {}, true},
      {L"/NoSplash /HideMain", {}, false},
      {L"/NoSplash /T", {}, false},             // in the tray
      {L"/NoSplash C:/temp/x", {}, true},       // a "/t" inside a word is no tray switch
  };
  for (const Case& c : cases) {
    cleaner::Cmd() = cleaner::CommandLineFlags{};
    cleaner::Cmd().CmdLine = c.line;
    engine::Switches().AutoMode = false;
    // The tray setting is on so that /T can put the program in the tray.
    cleaner::Settings().AddTray = true;
    scan.scans.clear();
    cleaner::StartApplication();
    ASSERT_NE(MainForm::Instance(), nullptr);
    EXPECT_EQ(scan.scans, c.scans) << c.line;
    // The automatic switch is set whenever a scan started.
    if (!c.scans.empty()) EXPECT_TRUE(engine::Switches().AutoMode);
    EXPECT_EQ(IsWindowVisible(MainForm::Instance()->Handle()) != FALSE, c.mainVisible) << c.line;
    DestroyWindow(MainForm::Instance()->Handle());
    // Each destroyed window clears the product texts, so the fixture is set up again before the
    // next line.
    ShellSettingsTest::SetUp();
  }
  // The command line flags and the automatic switch are reset so later tests start without them.
  cleaner::Cmd() = cleaner::CommandLineFlags{};
  engine::Switches().AutoMode = false;
}

TEST_F(MainFormTest, EveryTextFitsItsControlInEnglishAndGerman) {
  for (const wchar_t* language : {L"English.lng", L"German.lng"}) {
    SCOPED_TRACE(testing::Message() << (language[0] == L'E' ? "English" : "German"));
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language);
    engine::Paths().LangFileName = language;
    // The longest values the statistics show: a date with the time, and large counts.
    engine::Statics().LastScanOperation = L"28/12/2026 12:59 PM";
    engine::Statics().LastDetectedErrors = 1234567;
    engine::Statics().TotalDetectedErrors = 123456789;
    // Captions, positions and figures are all redone for this language before the texts are
    // measured.
    form->LangMainForm();
    form->PutPos();
    form->PutStatic();
    const auto misfits = testsupport::TextsThatDoNotFit(form->Handle());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
    testsupport::HoldForScreenshot(form->Handle());
  }
  // English is loaded back and the file name cleared for the tests that follow.
  engine::Paths().LangFileName.clear();
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
}

// The windows' caption buttons print Marlett glyphs and their texts use Tahoma: both come with the
// prefix (Wine's own fonts, copied in by the scripts), never from the host.
// The shell installs the engine's boxes: an error box with its OK button, as the engine's Parts ask.
TEST(ShellNotices, TheEnginesErrorsShowAsErrorBoxes) {
  // Installing the shell services routes the engine's notices to the fake message box.
  cleaner::InstallShellServices();
  engine::RegBackUPCM writer;  // a backup without a file name
  // The backup fails and reports the failure through the notices.
  EXPECT_FALSE(writer.DoBackUP());
  // The engine's notice hook is cleared once the failure has been reported.
  engine::SetNotices(nullptr);
  ASSERT_EQ(Fake().messages.size(), 1u);
  // The box carries the engine's own fixed caption, not the program's title, and its type is
  // exactly OK with the error icon.
  EXPECT_EQ(Fake().messages[0].title, L"RV-Registry Code");
  EXPECT_EQ(Fake().messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST(WindowFonts, CaptionGlyphsAndTahomaAreInThePrefix) {
  HDC dc = CreateCompatibleDC(nullptr);
  for (const wchar_t* face : {L"Marlett", L"Tahoma"}) {
    // A negative height asks for that character height in logical units.
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t used[LF_FACESIZE] = {};
    // GetTextFaceW reports the face the DC actually uses; a font missing from the system is
    // replaced, so its name would differ.
    GetTextFaceW(dc, LF_FACESIZE, used);
    EXPECT_STREQ(used, face) << "not installed in the prefix: run tools/deps.sh and the test scripts";
    SelectObject(dc, old);
    DeleteObject(font);
  }
  DeleteDC(dc);
}

TEST(TrayTexts, MouseCodesAndTips) {
  const struct {
    LPARAM msg;
    int code;
  } codes[] = {{512, 0}, {513, 1}, {514, 2}, {515, 3}, {516, 4}, {517, 5}, {518, 6}, {519, 0}, {0, 0}};
  for (const auto& c : codes) EXPECT_EQ(ui::TrayMouseMsg(c.msg), c.code) << c.msg;
  // The product constants supply the tip's prefix.
  engine::SetProductConstants();
  // The tip is the product's title, two spaces, then the text and the percent in brackets, at both
  // 0 and 100.
  EXPECT_EQ(cleaner::ScanProgressTip(L"Scanning", 0), L"Olvaren - Registry Velmora 2012  [ Scanning  ( 0 % ) ]");
  EXPECT_EQ(cleaner::ScanProgressTip(L"Scanning", 100), L"Olvaren - Registry Velmora 2012  [ Scanning  ( 100 % ) ]");
}
