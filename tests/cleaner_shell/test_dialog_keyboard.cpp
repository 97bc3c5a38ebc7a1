// The cleaner's dialogs and the keyboard, each opened as the program opens it (modal over the main
// window): shown by the modal loop and active, the focus in the named control, the focus back after
// a box, and Escape closes it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <tuple>

#include "cleaner_shell/dialogs/about_form.h"
#include "cleaner_shell/dialogs/lang_form.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/schedule/schedule_form.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/temp_folder.h"
#include "cleaner_shell/start/startup.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/window_utils.h"
#include "restore/backup_list_form.h"
#include "restore/backup_selection.h"
#include "restore/ignore_form.h"
#include "restore/restore_fixture.h"
#include "restore/restore_manager_form.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "support/list_clicks.h"
#include "support/sent_log.h"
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
    restore::Selection().SelectedBackupFile = L"one.reg";  // in the backup folder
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

namespace {

// A control of a dialog, inside a frame or not.
HWND ControlOf(HWND dialog, int id) {
  return platform::FindDescendant(dialog, [id](HWND h) { return GetDlgCtrlID(h) == id; });
}

// What a user does to close a dialog.
void PressControl(HWND dialog, int id) {
  HWND control = ControlOf(dialog, id);
  ASSERT_NE(control, nullptr) << "control " << id;
  SendMessageW(control, BM_CLICK, 0, 0);
}
void Command(HWND dialog, int id) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
void CloseBox(HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace

// However a dialog goes (its buttons, its menu's Close, the close box, Escape), it gives the input
// back before it is destroyed, and the window beneath is active again.
TEST_F(DialogKeyboard, EveryWayOutEnablesTheOwnerBeforeTheDialogGoes) {
  struct Row {
    const char* name;
    const wchar_t* className;
    std::function<void(HWND)> show;
    std::function<void(HWND)> close;
  };
  const auto escape = [](HWND) { testsupport::PressKey(VK_ESCAPE); };
  const Row rows[] = {
      {"backup list, Close", restore::RestoreForm::kClassName, restore::RestoreForm::ShowModalOver,
       [](HWND d) { Command(d, restore::kCloseRF); }},
      {"backup list, close box", restore::RestoreForm::kClassName, restore::RestoreForm::ShowModalOver, CloseBox},
      {"backup list, Escape", restore::RestoreForm::kClassName, restore::RestoreForm::ShowModalOver, escape},
      {"ignore-list editor, Close", restore::IgnoreForm::kClassName, restore::IgnoreForm::ShowModalOver,
       [](HWND d) { Command(d, restore::kMnuClose); }},
      {"ignore-list editor, Escape", restore::IgnoreForm::kClassName, restore::IgnoreForm::ShowModalOver, escape},
      {"Restore Manager, Exit", L"ClerovanResListForm", restore::ResListForm::ShowModalOver,
       [](HWND d) { Command(d, restore::kExitLCB); }},
      {"Restore Manager, close box", L"ClerovanResListForm", restore::ResListForm::ShowModalOver, CloseBox},
      {"settings, OK", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kBtnSettingsOK); }},
      {"settings, Cancel", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kBtnSettingsCancel); }},
      {"settings, close box", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal, CloseBox},
      {"language chooser, Save", cleaner::LangForm::kClassName, cleaner::LangForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kSaveLangCB); }},
      {"language chooser, close box", cleaner::LangForm::kClassName, cleaner::LangForm::ShowModal, CloseBox},
      {"About, X", cleaner::AboutForm::kClassName, cleaner::AboutForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kBtnCloseAbout); }},
      {"About, Escape", cleaner::AboutForm::kClassName, cleaner::AboutForm::ShowModal, escape},
      {"schedule, OK", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kSchBtnOk); }},
      {"schedule, Cancel", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal,
       [](HWND d) { PressControl(d, cleaner::kSchBtnCancel); }},
      {"schedule, close box", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal, CloseBox},
      {"schedule, Escape", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal, escape},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND dialog = nullptr;
    testsupport::SentLog order;
    testsupport::TimedSteps steps(
        {[&] {
           dialog = testsupport::OwnWindowOfClass(row.className);
           // The Restore Manager takes its commands once it has read its backup.
           restore::ResListForm* manager = restore::ResListForm::FromHandle(dialog);
           if (manager && ListView_GetItemCount(manager->Control(restore::kRestoreLV)) == 0)
             return testsupport::TimedSteps::Again();
           order.Clear();
           if (dialog) row.close(dialog);
         },
         [] {}, [] {}},
        [&] {
          if (HWND left = testsupport::OwnWindowOfClass(row.className)) DestroyWindow(left);
        });
    row.show(owner_);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(steps.Done()) << "it closed";
    EXPECT_TRUE(order.OwnerEnabledFirst(owner_, dialog));
    EXPECT_EQ(GetActiveWindow(), owner_);
  }
}

// Enter on a control that is no push button presses the dialog's OK, as in any dialog; what the
// keyboard changed before is saved.
TEST_F(DialogKeyboard, EnterFromACheckBoxPressesOk) {
  struct Row {
    const char* name;
    const wchar_t* className;
    std::function<void(HWND)> show;
    std::function<HWND(HWND)> box;  // the check box the keyboard ticks
    std::function<std::wstring()> stored;
  };
  const Row rows[] = {
      {"settings", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal,
       [](HWND d) { return cleaner::SettingsForm::FromHandle(d)->Control(cleaner::kChkAutoStart); },
       [this] { return Read(L"Main Settings", L"RunStartUP"); }},
      {"schedule", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal,
       [](HWND d) { return cleaner::ScheduleForm::FromHandle(d)->Control(cleaner::SchCtl::EnableSchedule); },
       [this] { return Read(L"Scan Schedule Settings", L"SChScanEnabled"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND dialog = nullptr;
    bool ticked = false;
    testsupport::TimedSteps steps(
        {[&] {
           dialog = testsupport::OwnWindowOfClass(row.className);
           ASSERT_NE(dialog, nullptr);
           SetFocus(row.box(dialog));
           testsupport::PressKey(VK_SPACE);
         },
         [&] {
           ticked = SendMessageW(row.box(dialog), BM_GETCHECK, 0, 0) == BST_CHECKED;
           testsupport::PressKey(VK_RETURN);
         },
         [] {}},
        [&] {
          if (HWND left = testsupport::OwnWindowOfClass(row.className)) DestroyWindow(left);
        });
    row.show(owner_);
    EXPECT_FALSE(steps.Done()) << "Enter closed it";
    EXPECT_EQ(row.stored(), ticked ? L"True" : L"False") << "OK saved what Space ticked";
  }
  cleaner::SetSchedulerTimer(false);
}

namespace {

// How deep this thread is inside the language list's notifications to the chooser.
struct ListNotifications {
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
  static bool FromList(UINT message, LPARAM lp) {
    return message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->idFrom == cleaner::kLangList;
  }
  static LRESULT CALLBACK Enter(int code, WPARAM wp, LPARAM lp) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && FromList(call->message, call->lParam)) ++Depth();
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  static LRESULT CALLBACK Leave(int code, WPARAM wp, LPARAM lp) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lp);
    if (code == HC_ACTION && FromList(call->message, call->lParam)) --Depth();
    return CallNextHookEx(nullptr, code, wp, lp);
  }
  ListNotifications() {
    Depth() = 0;
    enter_ = SetWindowsHookExW(WH_CALLWNDPROC, Enter, nullptr, GetCurrentThreadId());
    leave_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Leave, nullptr, GetCurrentThreadId());
  }
  ~ListNotifications() {
    UnhookWindowsHookEx(enter_);
    UnhookWindowsHookEx(leave_);
  }
  HHOOK enter_ = nullptr, leave_ = nullptr;
};

}  // namespace

// The language chooser by keyboard: each selection the arrows, Home, End or a typed letter make
// loads that language once, as a click does, after the list's notification has returned; the row
// selected at the opening loads nothing; a file that does not load shows one box per arrow onto it;
// Save first loads a row picked just before it, then stores the language that loaded last.
TEST_F(DialogKeyboard, TheLanguageChooserTakesArrowsAndSavesWhatTheyChose) {
  using Seen = std::tuple<std::wstring, int, int>;  // the language in use, the loads, the boxes
  struct Row {
    const char* name;
    bool brokenBetweenGood;  // English, Faulty (no banner line), German; else the shipped folder
    std::vector<std::vector<UINT>> keys;  // pressed together, a group a step; the last one saves
    std::vector<Seen> want;               // after each group
    std::wstring stored;
  };
  const Row rows[] = {
      {"the shipped languages",
       false,
       {{VK_RIGHT}, {VK_HOME}, {'G'}, {VK_TAB}, {VK_RETURN}},  // the flags stand side by side
       {{L"German.lng", 1, 0}, {L"English.lng", 2, 0}, {L"German.lng", 3, 0}, {L"German.lng", 3, 0}, {L"German.lng", 3, 0}},
       L"German.lng"},
      {"a broken file between two good ones",
       true,
       {{VK_RIGHT}, {VK_RIGHT}, {VK_LEFT}, {VK_RETURN}},
       {{L"", 0, 1}, {L"German.lng", 1, 1}, {L"German.lng", 1, 2}, {L"German.lng", 1, 2}},
       L"German.lng"},
      {"Enter right after an arrow onto a good one", true, {{VK_END, VK_RETURN}}, {{L"German.lng", 1, 0}}, L"German.lng"},
      {"Enter right after an arrow onto the broken one",
       true,
       {{VK_RIGHT}, {VK_RIGHT}, {VK_LEFT, VK_RETURN}},
       {{L"", 0, 1}, {L"German.lng", 1, 1}, {L"German.lng", 1, 2}},
       L"German.lng"},
  };
  const std::wstring shipped = platform::ProgramFolder();
  shelltest::TempFolder folder(L"langkeys");
  folder.MakeDir(L"Lang");
  folder.MakeDir(L"Lang\\Flags");
  auto copy = [&](const std::wstring& from, const std::wstring& to) {
    CopyFileW((shipped + L"\\" + from).c_str(), folder.Path(to).c_str(), FALSE);
  };
  for (const std::wstring name : {L"English", L"German"}) {
    copy(L"Lang\\" + name + L".lng", L"Lang\\" + name + L".lng");
    copy(L"Lang\\Flags\\" + name + L".gif", L"Lang\\Flags\\" + name + L".gif");
  }
  folder.Write(L"Lang\\Faulty.lng", "998 no banner line\r\n");
  copy(L"Lang\\Flags\\English.gif", L"Lang\\Flags\\Faulty.gif");

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform::SetProgramFolder(row.brokenBetweenGood ? folder.Dir() : shipped);
    platform::LoadLanguageFile(shipped + L"\\Lang\\English.lng");
    engine::Paths().LangFileName.clear();
    cleaner::Globals().LangName = L"English";
    platform::AdvancedRegistryCM().DeleteKeyValue(cleaner::HiddenUserKey(), L"Default Language");
    Fake().Reset();
    ListNotifications notifications;
    int boxesInsideNotification = 0;
    Fake().whileBoxShows = [&] { boxesInsideNotification += ListNotifications::Depth() > 0; };
    HWND dialog = nullptr;
    int opened = -1;
    std::wstring atOpening;
    std::vector<Seen> seen;
    testsupport::SentLog log;
    // Each load sets the chooser's caption once.
    auto note = [&] {
      seen.emplace_back(engine::Paths().LangFileName, log.Count(dialog, WM_SETTEXT),
                        static_cast<int>(Fake().messages.size()));
    };
    std::vector<std::function<void()>> steps;
    for (size_t n = 0; n < row.keys.size(); ++n) {
      steps.push_back([&, n] {
        if (n == 0) {
          dialog = testsupport::OwnWindowOfClass(cleaner::LangForm::kClassName);
          opened = GetDlgCtrlID(GetFocus());
          atOpening = engine::Paths().LangFileName;
          log.Clear();
        } else {
          note();
        }
        for (UINT key : row.keys[n]) testsupport::PressKey(key);
      });
    }
    steps.push_back([] {});
    testsupport::TimedSteps timed(steps, [&] {
      if (HWND left = testsupport::OwnWindowOfClass(cleaner::LangForm::kClassName)) DestroyWindow(left);
    });
    cleaner::LangForm::ShowModal(owner_);
    note();
    EXPECT_FALSE(timed.Done()) << "Enter saved and closed it";
    EXPECT_EQ(opened, cleaner::kLangList);
    EXPECT_EQ(atOpening, L"") << "the row selected at the opening loads nothing";
    EXPECT_EQ(seen, row.want);
    EXPECT_EQ(boxesInsideNotification, 0) << "a box shows once the list's notification has returned";
    EXPECT_EQ(platform::AdvancedRegistryCM().GetStringValue(cleaner::HiddenUserKey(), L"Default Language"), row.stored);
    Fake().whileBoxShows = nullptr;
  }
  platform::SetProgramFolder(shipped);
  platform::LoadLanguageFile(shipped + L"\\Lang\\English.lng");
}

// A list that opens with the keyboard focus has a row to act on: its first, focused but not
// selected, and Space checks it; End then selects the last row, where the focus is already.
TEST_F(DialogKeyboard, SpaceInAFreshlyOpenedListChecksItsFirstRow) {
  struct Row {
    const char* name;
    const wchar_t* className;
    std::function<void(HWND)> show;
    int list;
  };
  const Row rows[] = {
      {"backup list", restore::RestoreForm::kClassName, restore::RestoreForm::ShowModalOver, restore::kLvwRegBackups},
      {"Restore Manager", L"ClerovanResListForm", restore::ResListForm::ShowModalOver, restore::kRestoreLV},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND list = nullptr;
    int focused = -1, selected = -1, selectedByEnd = -1;
    UINT before = 0, after = 0;
    testsupport::TimedSteps steps(
        {[&] {
           HWND dialog = testsupport::OwnWindowOfClass(row.className);
           list = ControlOf(dialog, row.list);
           // The Restore Manager shows its rows once it has read its backup.
           if (ListView_GetItemCount(list) == 0) return testsupport::TimedSteps::Again();
           ASSERT_EQ(GetFocus(), list);
           focused = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
           selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
           before = testsupport::StateImage(list, 0);
           testsupport::PressKey(VK_SPACE);
         },
         [&] {
           after = testsupport::StateImage(list, 0);
           ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
           testsupport::PressKey(VK_END);  // the focus is on the last row already
         },
         [&] {
           selectedByEnd = ListView_GetNextItem(list, -1, LVNI_SELECTED);
           testsupport::PressKey(VK_ESCAPE);
         },
         [] {}, [] {}},
        [&] {
          if (HWND left = testsupport::OwnWindowOfClass(row.className)) DestroyWindow(left);
        });
    row.show(owner_);
    EXPECT_FALSE(steps.Done());
    EXPECT_EQ(focused, 0);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(before, 1u) << "unchecked at the opening";
    EXPECT_EQ(after, 2u) << "Space checked the focused row";
    EXPECT_EQ(selectedByEnd, 0) << "End selects the last row";
  }
}
