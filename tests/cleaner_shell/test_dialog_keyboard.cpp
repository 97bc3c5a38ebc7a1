// The cleaner's dialogs and the keyboard, each opened as the program opens it (modal over the main
// window): shown by the modal loop and active, the focus in the named control, the focus back after
// a box, and Escape closes it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "cleaner_shell/dialogs/about_form.h"
#include "cleaner_shell/dialogs/lang_form.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/schedule/schedule_form.h"
#include "cleaner_shell/shell_fixture.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/backup_list_form.h"
#include "restore/backup_selection.h"
#include "restore/ignore_form.h"
#include "restore/restore_fixture.h"
#include "restore/restore_manager_form.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "ui/modal.h"

using testsupport::Fake;

namespace {

// Whether the window of the class watched was shown by the modal loop (the rest disabled already).
struct ShowWatch {
  const wchar_t* className = nullptr;
  int shows = 0, showsInsideLoop = 0;
};
ShowWatch g_watch;

LRESULT CALLBACK WatchShows(int code, WPARAM wp, LPARAM lp) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && call->message == WM_SHOWWINDOW && call->wParam && g_watch.className) {
    wchar_t name[64] = {};
    GetClassNameW(call->hwnd, name, 64);
    if (lstrcmpW(name, g_watch.className) == 0) {
      ++g_watch.shows;
      if (ui::OpenModalCount() > 0) ++g_watch.showsInsideLoop;
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

class DialogKeyboard : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    engine::Paths().RegBackupsPath = folder_.Path();
    const std::wstring S = L"^_P@T_^";
    folder_.Write(L"one.reg", L"REGEDIT4\r\n");
    folder_.Write(L"one.rvreg", restoretest::CurrentFile(L"HKEY_CURRENT_USER" + S + L"Software\\X" + S + L"v" + S + L"d" +
                                                              S + L"Low" + S + L"Fonts\r\n",
                                                          L"//KeysCount = 1"));
    restore::Selection().SelectedBackupFile = folder_.File(L"one.reg");
    Fake().Reset();
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, WatchShows, nullptr, GetCurrentThreadId());
    owner_ = testsupport::MakeHostWindow(L"main", 200, 150);
    SetActiveWindow(owner_);
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook_);
    DestroyWindow(owner_);
    Fake().Reset();
    ShellSettingsTest::TearDown();
  }

  restoretest::BackupFolder folder_;
  HHOOK hook_ = nullptr;
  HWND owner_ = nullptr;
};

}  // namespace

TEST_F(DialogKeyboard, EachOpensActiveWithItsFocusKeepsItOverABoxAndEscapeCloses) {
  struct Row {
    const char* name;
    const wchar_t* className;
    std::function<void(HWND)> show;  // opens it modally over the owner and returns once it is gone
    int focus;                       // the control with the focus once it opens; 0: any of its controls
  };
  const Row rows[] = {
      {"backup list", restore::RestoreForm::kClassName, restore::RestoreForm::ShowModalOver, restore::kLvwRegBackups},
      {"ignore-list editor", restore::IgnoreForm::kClassName, restore::IgnoreForm::ShowModalOver, restore::kTxtString},
      {"Restore Manager", L"ClerovanResListForm", restore::ResListForm::ShowModalOver, restore::kRestoreLV},
      {"settings", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal, 0},
      {"language chooser", cleaner::LangForm::kClassName, cleaner::LangForm::ShowModal, cleaner::kLangList},
      {"About", cleaner::AboutForm::kClassName, cleaner::AboutForm::ShowModal, 0},
      {"schedule", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    g_watch = {row.className};
    HWND dialog = nullptr, afterTab = nullptr, afterBox = nullptr;
    bool active = false, openedInside = false, afterTabInside = false;
    int opened = -1;
    // Whether a control of the dialog has the focus.
    auto focusInside = [&] { return dialog && IsChild(dialog, GetFocus()); };
    testsupport::TimedSteps steps(
        {[&] {
           dialog = testsupport::OwnWindowOfClass(row.className);
           active = dialog && GetActiveWindow() == dialog;
           openedInside = focusInside();
           opened = GetDlgCtrlID(GetFocus());
           testsupport::PressKey(VK_TAB);
         },
         [&] {
           afterTab = GetFocus();
           afterTabInside = focusInside();
           testsupport::BoxOver(dialog);
         },
         [&] {
           afterBox = GetFocus();
           testsupport::PressKey(VK_ESCAPE);
         },
         // A close asked for while the Restore Manager still reads its backup waits for the end.
         [] {}, [] {}, [] {}, [] {}},
        [&] {
          if (HWND left = testsupport::OwnWindowOfClass(row.className)) DestroyWindow(left);
        });
    row.show(owner_);
    EXPECT_FALSE(steps.Done()) << "Escape closed it";
    EXPECT_EQ(testsupport::OwnWindowOfClass(row.className), nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(g_watch.shows, 1);
    EXPECT_EQ(g_watch.showsInsideLoop, 1) << "hidden until the modal loop shows and activates it";
    EXPECT_TRUE(active);
    EXPECT_TRUE(openedInside) << "a control has the focus";
    if (row.focus) EXPECT_EQ(opened, row.focus);
    EXPECT_TRUE(afterTabInside);
    EXPECT_EQ(afterBox, afterTab) << "the focus came back to the control that had it";
  }
}

TEST_F(DialogKeyboard, EnterInTheIgnoreEditorsTextBoxAddsIt) {
  platform::SetProgramFolder(folder_.Path());  // its list file: none yet, nothing written
  int rows = -1, box = -1;
  testsupport::TimedSteps steps(
      {[&] {
         box = GetDlgCtrlID(GetFocus());
         SetWindowTextW(GetFocus(), L"HKEY_CURRENT_USER\\Software\\Typed");
         testsupport::PressKey(VK_RETURN);
       },
       [&] {
         rows = ListView_GetItemCount(restore::IgnoreForm::Instance()->Control(restore::kLvIgnore));
         testsupport::PressKey(VK_ESCAPE);
       }},
      [&] {
        if (restore::IgnoreForm* f = restore::IgnoreForm::Instance()) DestroyWindow(f->hwnd());
      });
  restore::IgnoreForm::ShowModalOver(owner_);
  platform::SetProgramFolder(SUITE_DIST_DIR);
  EXPECT_EQ(box, restore::kTxtString);
  EXPECT_EQ(rows, 1) << "Enter pressed Add";
  EXPECT_FALSE(steps.Done());
}
