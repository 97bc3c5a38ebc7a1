// The schedule dialog as a window: opened from the main window's Schedule Scan, clicked and
// confirmed; its texts in English and German; Cancel and the close box store nothing.
#include <functional>

#include "cleaner_shell/main/main_form.h"
#include "cleaner_shell/schedule/schedule_form.h"
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/shell_dialogs_impl.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/tray/tray.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/text_fit.h"
#include "ui/modal.h"

using cleaner::ScheduleForm;
using cleaner::SchCtl;

namespace {

// This is the test body that runs against the open dialog. Each test must set it before starting
// the timer, because DriveDialog calls it without checking whether it is empty.
std::function<void(ScheduleForm&)> g_whileOpen;

// Runs inside the dialog's modal loop: finds the dialog and hands it to the test.
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR id, DWORD) {
  // The thread timer keeps firing until the dialog exists. A tick that comes before the dialog has
  // opened returns and waits for the next one, and the timer is killed only once the dialog is
  // found.
  HWND dialog = testsupport::OwnWindowOfClass(cleaner::kScheduleFormClass);
  if (!dialog) return;
  KillTimer(nullptr, id);
  if (ScheduleForm* form = ScheduleForm::FromHandle(dialog)) g_whileOpen(*form);
}

// BM_CLICK runs the control's click handling inside SendMessageW, so the form's reaction has
// already happened when this returns.
void Click(HWND control) { SendMessageW(control, BM_CLICK, 0, 0); }

// Each test starts with English texts and the shell dialogs installed. TearDown stops the
// scheduler timer and removes the dialogs, so a later test does not inherit them.
class ScheduleFormTest : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    cleaner::InstallShellDialogs();
  }
  void TearDown() override {
    cleaner::SetSchedulerTimer(false);
    cleaner::SetShellDialogs(nullptr);
    ShellSettingsTest::TearDown();
  }
  std::wstring Stored(const wchar_t* name) { return Read(L"Scan Schedule Settings", name); }
};

// OnCommand blocks in the dialog's modal loop until OK closes it. The 50 ms timer started just
// before is what runs g_whileOpen inside that loop.
TEST_F(ScheduleFormTest, ScheduleScanOpensTheDialogModallyAndOkStoresTheScheduleAndStartsTheTimer) {
  cleaner::MainForm* main = cleaner::MainForm::Load();
  ASSERT_NE(main, nullptr);
  main->SetVisible(true);
  int modalWhileOpen = -1;
  bool mainEnabledWhileOpen = true;
  // The click order matters. Turning the schedule on enables the Daily choice. Choosing any time
  // disables the time picker, and Full scan is expected to be disabled as well. Shutdown is
  // checked only after repair is checked, and unchecking repair clears it again, so both are
  // stored as False.
  g_whileOpen = [&](ScheduleForm& form) {
    modalWhileOpen = ui::OpenModalCount();
    mainEnabledWhileOpen = IsWindowEnabled(main->Handle()) != FALSE;
    EXPECT_FALSE(IsWindowEnabled(form.Control(SchCtl::DailyScan)));  // the schedule is off
    Click(form.Control(SchCtl::EnableSchedule));
    Click(form.Control(SchCtl::DailyScan));
    Click(form.Control(SchCtl::AnyTimeDaily));
    EXPECT_FALSE(IsWindowEnabled(form.Control(SchCtl::PickDailyTime)));
    EXPECT_FALSE(IsWindowEnabled(form.Control(SchCtl::FullScan)));
    Click(form.Control(SchCtl::AutoRepair));
    Click(form.Control(SchCtl::AutoShutDown));
    Click(form.Control(SchCtl::AutoRepair));  // unchecks the shutdown box again
    Click(form.Button(cleaner::kSchBtnOk));
  };
  SetTimer(nullptr, 0, 50, &DriveDialog);
  main->OnCommand(cleaner::kBtnSchScan);

  // While the dialog was open there was exactly one modal window and the main window was disabled.
  // Afterwards the main window is enabled again and the dialog is gone.
  EXPECT_EQ(modalWhileOpen, 1);
  EXPECT_FALSE(mainEnabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(main->Handle()));
  EXPECT_EQ(testsupport::OwnWindowOfClass(cleaner::kScheduleFormClass), nullptr);
  EXPECT_TRUE(cleaner::SchedulerTimerRunning());
  EXPECT_TRUE(cleaner::Schedule().SChScanEnabled);
  // SChScanTray and SChLoadScanWin were never clicked, yet OK still stores them along with the
  // clicked choices.
  const wchar_t* expected[][2] = {{L"SChScanEnabled", L"True"},  {L"SChScanType", L"3"},      {L"SChDailyScan", L"True"},
                                  {L"SChDailyAnyTime", L"True"}, {L"SChAutoRepair", L"False"}, {L"SChAutoTurnOff", L"False"},
                                  {L"SChScanTray", L"True"},     {L"SChLoadScanWin", L"False"}, {L"SChWeeklyScan", L"False"}};
  for (const auto& e : expected) EXPECT_EQ(Stored(e[0]), e[1]) << e[0];
  // The stored time comes from the fake clock, so the expected text is fixed.
  EXPECT_EQ(Stored(L"SChDailyTime"), L"2026-03-05 14:30:15");  // the fake clock's moment
  DestroyWindow(main->Handle());
}

// There are four passes, two languages times schedule off and on. Each opens the form without a
// modal loop, checks its layout, clicks Monthly and then closes it with WM_CLOSE. The final checks
// prove that the unconfirmed click reached neither memory nor storage.
TEST_F(ScheduleFormTest, EveryTextFitsInBothLanguagesAndTheCloseBoxStoresNothing) {
  HWND owner = testsupport::MakeHostWindow(L"owner", 200, 100);
  for (const wchar_t* language : {L"English.lng", L"German.lng"}) {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language);
    for (bool on : {false, true}) {
      // Weekly is set together with the enabled flag, so the weekly day picker should be enabled
      // exactly when on is true.
      cleaner::Schedule().SChScanEnabled = on;
      cleaner::Schedule().SChWeeklyScan = on;
      ScheduleForm* form = ScheduleForm::Open(owner);
      ASSERT_NE(form, nullptr);
      ShowWindow(form->hwnd(), SW_SHOW);
      UpdateWindow(form->hwnd());
      const auto misfits = testsupport::TextsThatDoNotFit(form->hwnd());
      EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
      RECT client{};
      GetClientRect(form->hwnd(), &client);
      RECT ok{};
      GetWindowRect(form->Button(cleaner::kSchBtnOk), &ok);
      // Passing 2 treats the RECT as two POINTs, which turns the button's screen rectangle into
      // the form's client coordinates so it can be compared with GetClientRect.
      MapWindowPoints(nullptr, form->hwnd(), reinterpret_cast<POINT*>(&ok), 2);
      EXPECT_LE(ok.bottom, client.bottom) << "the buttons show";
      EXPECT_EQ(IsWindowEnabled(form->Control(SchCtl::PickWeeklyDay)) != FALSE, on);
      testsupport::HoldForScreenshot(form->hwnd());
      Click(form->Control(SchCtl::MonthlyScan));
      SendMessageW(form->hwnd(), WM_CLOSE, 0, 0);
      // The close box path destroys the window synchronously, inside SendMessageW.
      EXPECT_FALSE(IsWindow(form->hwnd()));
    }
  }
  EXPECT_FALSE(cleaner::Schedule().SChMonthlyScan);
  EXPECT_FALSE(scratch.KeyExists(L"Scan Schedule Settings"));
  DestroyWindow(owner);
}

}  // namespace
