/*
 * These tests check the settings dialog and the model behind it. The model rules are that
 * automatic shutdown stays on only with automatic repair, and that DefaultChoices gives the
 * first-run choices. The form is filled from Settings() and engine::Switches(), and its title and
 * captions come from the loaded language. OK writes the ten "Main Settings" values plus the
 * autostart value under "Run". Cancel, the close box, Escape, and Reset followed by Cancel change
 * neither storage nor memory. Each test opens the form with Open(nullptr), drives it with
 * BM_CLICK, and pumps messages briefly because the window closes after the click has returned.
 */
#include "cleaner_shell/common/shell_texts.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/start/main_settings.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/host_window.h"
#include "support/text_fit.h"
#include "ui/check_box.h"
#include "ui/frame.h"

using cleaner::SettingsModel;
using cleaner::SettingsForm;
using cleaner::Settings;

namespace {

// The order is the order of Stored() and of the expected vector in the OK test. Reordering these
// names breaks that comparison.
const wchar_t* const kNames[] = {L"RunStartUP",   L"AutoStartMonitor", L"AddTray",     L"MainTrayClose", L"MainTrayMin",
                                 L"MainEndClose", L"ScanTrayClose",    L"ScanTrayMin", L"AutoRepair",    L"AutoShutDown"};
// This is the name of the autostart value under "Run".
constexpr const wchar_t* kRunValue = L"Olvaren - Registry Velmora 2009";

class SettingsFormTest : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  }
  // Every stored value, the autostart one last ("-" when missing).
  std::vector<std::wstring> Stored() {
    std::vector<std::wstring> all;
    for (const wchar_t* n : kNames) all.push_back(Read(L"Main Settings", n));
    // "-" stands for a missing value, so it cannot be confused with a stored empty string.
    all.push_back(scratch.ValueExists(L"Run", kRunValue) ? Read(L"Run", kRunValue) : L"-");
    return all;
  }
  static bool Ticked(SettingsForm* f, int id) { return SendMessageW(f->Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Closing happens after the button message returns, so 30 ms of message pumping comes before the
  // IsWindow check.
  static bool Gone(HWND w) {
    testsupport::PumpFor(30);
    return !IsWindow(w);
  }
};

}  // namespace

// With repair off, CoupleAutoShutDown clears shutdown, and AutoShutDownEnabled is false. With both
// on, shutdown stays on.
TEST(SettingsModel, ShutdownGoesOnlyWithRepairAndResetMatchesTheFirstRun) {
  SettingsModel c;
  c.autoRepair = false;
  c.autoShutDown = true;
  cleaner::CoupleAutoShutDown(c);
  EXPECT_FALSE(c.autoShutDown);
  EXPECT_FALSE(cleaner::AutoShutDownEnabled(c));
  c.autoRepair = c.autoShutDown = true;
  cleaner::CoupleAutoShutDown(c);
  EXPECT_TRUE(c.autoShutDown);

  const SettingsModel d = cleaner::DefaultChoices();
  EXPECT_TRUE(d.autoStart && d.autoMonitor && d.addTrayIcon && d.scanMinToTray && d.sendToTray);
  EXPECT_FALSE(d.mainMinToTray || d.endApplication || d.scanCloseToTray || d.autoRepair || d.autoShutDown);
}

TEST_F(SettingsFormTest, FillsFromTheStoredSettingsWithTheShutdownBoxFollowingRepair) {
  // Each case holds the stored repair and shutdown flags, then the expected tick and enabled state
  // of the shutdown box. For example, {false, true} stores shutdown without repair, and the box
  // shows cleared and disabled.
  struct Case { bool repair, shutdown; bool shutdownTicked, shutdownEnabled; };
  const Case cases[] = {{false, false, false, false}, {true, false, false, true}, {true, true, true, true},
                        {false, true, false, false}};
  for (const Case& c : cases) {
    // Settings are reset to their value-initialised state on every pass, so flags from the
    // previous case do not leak.
    Settings() = {};
    Settings().AddTray = true;
    Settings().MainEndClose = true;
    Settings().ScanTrayMin = true;
    engine::Switches().AutoRepair = c.repair;
    engine::Switches().AutoShutDown = c.shutdown;
    SettingsForm* f = SettingsForm::Open(nullptr);
    ASSERT_TRUE(f);
    EXPECT_TRUE(Ticked(f, cleaner::kChkAddTrayIcon));
    // MainEndClose ticks the end-application option, and the send-to-tray option stays clear.
    // ScanTrayMin ticks kChkMinToTray, and kChkMWMinTray stays clear.
    EXPECT_TRUE(Ticked(f, cleaner::kOptEndApplication));
    EXPECT_FALSE(Ticked(f, cleaner::kOptSendTray));
    EXPECT_TRUE(Ticked(f, cleaner::kChkMinToTray));
    EXPECT_FALSE(Ticked(f, cleaner::kChkMWMinTray));
    EXPECT_EQ(Ticked(f, cleaner::kChkAutoRepair), c.repair);
    EXPECT_EQ(Ticked(f, cleaner::kChkAutoShutDown), c.shutdownTicked) << c.repair << c.shutdown;
    EXPECT_EQ(IsWindowEnabled(f->Control(cleaner::kChkAutoShutDown)) != FALSE, c.shutdownEnabled);
    // The window is destroyed directly, without OK or Cancel, before the next case opens a new
    // form.
    DestroyWindow(f->hwnd());
  }
}

TEST_F(SettingsFormTest, StaleAutostartShowsClearedAndTitleAndCaptionsComeFromTheLanguage) {
  // The stored command points at a different program. So even though RunStartUP is true, the form
  // shows autostart cleared.
  scratch.SetString(L"Run", kRunValue, L"\"C:\\Elsewhere\\Clerovan.exe\"/T");
  for (const wchar_t* language : {L"English.lng", L"German.lng"}) {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language);
    Settings().RunStartUP = true;
    SettingsForm* f = SettingsForm::Open(nullptr);
    ASSERT_TRUE(f);
    EXPECT_FALSE(Ticked(f, cleaner::kChkAutoStart));
    wchar_t title[200] = {};
    GetWindowTextW(f->hwnd(), title, 200);
    EXPECT_EQ(std::wstring(title), engine::Product().AppName + L" - " + platform::Lang(cleaner::texts::kSettings));
    wchar_t caption[200] = {};
    GetWindowTextW(f->Control(cleaner::kChkAutoRepair), caption, 200);
    EXPECT_EQ(std::wstring(caption), platform::Lang(cleaner::texts::kAutoRepair));
    // This check stops the equality above from passing when both the caption and the language text
    // are empty.
    EXPECT_FALSE(std::wstring(caption).empty());
    const auto misfits = testsupport::TextsThatDoNotFit(f->hwnd());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
    testsupport::HoldForScreenshot(f->hwnd());
    HWND w = f->hwnd();
    SendMessageW(f->Control(cleaner::kBtnSettingsCancel), BM_CLICK, 0, 0);
    EXPECT_TRUE(Gone(w));
    // The stale value is still there after Cancel, in each language.
    EXPECT_EQ(Read(L"Run", kRunValue), L"\"C:\\Elsewhere\\Clerovan.exe\"/T") << "a Cancel removes nothing";
  }
}

// From the fixture's starting settings, the clicks tick autostart, select send-to-tray, and tick
// repair. Ticking repair enables the shutdown box, which is then ticked. In kNames order the
// result is RunStartUP True, MainTrayClose True, AutoRepair True, AutoShutDown True, and the other
// six False, followed by AutostartCommand() as the "Run" value.
TEST_F(SettingsFormTest, OkWritesTheTenValuesAndTheAutostartValue) {
  SettingsForm* f = SettingsForm::Open(nullptr);
  ASSERT_TRUE(f);
  SendMessageW(f->Control(cleaner::kChkAutoStart), BM_CLICK, 0, 0);
  SendMessageW(f->Control(cleaner::kOptSendTray), BM_CLICK, 0, 0);
  SendMessageW(f->Control(cleaner::kChkAutoRepair), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(f->Control(cleaner::kChkAutoShutDown)));
  SendMessageW(f->Control(cleaner::kChkAutoShutDown), BM_CLICK, 0, 0);
  HWND w = f->hwnd();
  SendMessageW(f->Control(cleaner::kBtnSettingsOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(Gone(w));
  const std::vector<std::wstring> expected = {L"True",  L"False", L"False", L"True", L"False", L"False",
                                              L"False", L"False", L"True",  L"True", cleaner::AutostartCommand()};
  EXPECT_EQ(Stored(), expected);
  EXPECT_TRUE(Settings().RunStartUP && Settings().MainTrayClose && engine::Switches().AutoShutDown);

  // Cleared again and OK: the autostart value goes.
  f = SettingsForm::Open(nullptr);
  EXPECT_TRUE(Ticked(f, cleaner::kChkAutoStart));
  SendMessageW(f->Control(cleaner::kChkAutoStart), BM_CLICK, 0, 0);
  // Clearing repair clears and disables the shutdown box at once; ticking it again enables it, cleared.
  SendMessageW(f->Control(cleaner::kChkAutoRepair), BM_CLICK, 0, 0);
  EXPECT_FALSE(Ticked(f, cleaner::kChkAutoShutDown));
  EXPECT_FALSE(IsWindowEnabled(f->Control(cleaner::kChkAutoShutDown)));
  SendMessageW(f->Control(cleaner::kChkAutoRepair), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(f->Control(cleaner::kChkAutoShutDown)));
  EXPECT_FALSE(Ticked(f, cleaner::kChkAutoShutDown));
  SendMessageW(f->Control(cleaner::kBtnSettingsOK), BM_CLICK, 0, 0);
  // Storage is read after pumping, once the form has closed.
  testsupport::PumpFor(30);
  EXPECT_FALSE(scratch.ValueExists(L"Run", kRunValue));
  EXPECT_EQ(Read(L"Main Settings", L"RunStartUP"), L"False");
  EXPECT_EQ(Read(L"Main Settings", L"AutoShutDown"), L"False");
}

// MainTrayMin is saved first so that the snapshot taken before has a value that differs from the
// defaults. Every pass changes the tray-icon box before dismissing the form, so any write would
// show up.
TEST_F(SettingsFormTest, CancelCloseBoxAndResetThenCancelWriteNothing) {
  Settings().MainTrayMin = true;
  cleaner::SaveMainSettings();
  const std::vector<std::wstring> before = Stored();
  const cleaner::MainSettings inMemory = Settings();
  enum class Way { Cancel, CloseBox, Escape, ResetThenCancel };
  for (Way way : {Way::Cancel, Way::CloseBox, Way::Escape, Way::ResetThenCancel}) {
    SettingsForm* f = SettingsForm::Open(nullptr);
    ASSERT_TRUE(f);
    HWND w = f->hwnd();
    SendMessageW(f->Control(cleaner::kChkAddTrayIcon), BM_CLICK, 0, 0);
    switch (way) {
      case Way::Cancel:
        SendMessageW(f->Control(cleaner::kBtnSettingsCancel), BM_CLICK, 0, 0);
        break;
      case Way::CloseBox:
        SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case Way::Escape:
        // IDCANCEL is the command a dialog receives for the Escape key.
        SendMessageW(w, WM_COMMAND, IDCANCEL, 0);
        break;
      case Way::ResetThenCancel:
        SendMessageW(f->Control(cleaner::kBtnSettingsReset), BM_CLICK, 0, 0);
        // Reset changes only what the form shows. The defaults have repair off, so the shutdown
        // box is disabled.
        EXPECT_EQ(f->Shown(), cleaner::DefaultChoices());
        EXPECT_FALSE(IsWindowEnabled(f->Control(cleaner::kChkAutoShutDown)));
        SendMessageW(f->Control(cleaner::kBtnSettingsCancel), BM_CLICK, 0, 0);
        break;
    }
    EXPECT_TRUE(Gone(w)) << static_cast<int>(way);
    EXPECT_EQ(Stored(), before) << static_cast<int>(way);
    // The in-memory settings, including the clicked tray-icon flag, stay as they were before.
    EXPECT_EQ(Settings().MainTrayMin, inMemory.MainTrayMin);
    EXPECT_EQ(Settings().AddTray, inMemory.AddTray);
  }
}
