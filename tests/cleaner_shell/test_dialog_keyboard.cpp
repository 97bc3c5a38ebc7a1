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
#include "cleaner_shell/shell_dialogs_impl.h"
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
#include "restore/backup_list_texts.h"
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
#include "ui/pump.h"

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

// The ignore editor by keyboard: Shift+Tab from the text box lands on the chosen kind, the arrows
// choose the kind (round the ends too), Tab goes on to the text box, and Enter there adds the
// typed entry of the kind chosen last.
TEST_F(DialogKeyboard, TheIgnoreEditorAddsWhatWasTypedAsTheKindTheArrowsChose) {
  platform::SetProgramFolder(folder_.Path());  // its list file: none yet, nothing written
  const std::wstring typed = L"HKEY_CURRENT_USER\\Software\\Typed";
  HWND dialog = nullptr;
  int opened = -1, backTab = -1, afterTab = -1;
  std::vector<int> chosen;  // the kind chosen and the control with the focus, after each arrow
  std::vector<engine::IgnoreEntry> rows;
  std::wstring listedKind;
  auto note = [&] {
    for (int id : {restore::kOptSubKey, restore::kOptValueName, restore::kOptValueData})
      if (SendMessageW(ControlOf(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED) chosen.push_back(id);
    chosen.push_back(GetDlgCtrlID(GetFocus()));
  };
  testsupport::TimedSteps steps(
      {[&] {
         dialog = testsupport::OwnWindowOfClass(restore::IgnoreForm::kClassName);
         opened = GetDlgCtrlID(GetFocus());
         testsupport::HoldKey(VK_SHIFT, true);
         testsupport::PressKey(VK_TAB);
       },
       [&] {
         testsupport::HoldKey(VK_SHIFT, false);
         backTab = GetDlgCtrlID(GetFocus());
         testsupport::PressKey(VK_RIGHT);
       },
       [&] {
         note();
         testsupport::PressKey(VK_LEFT);
       },
       [&] {
         note();
         testsupport::PressKey(VK_LEFT);  // round the start
       },
       [&] {
         note();
         testsupport::PressKey(VK_TAB);
       },
       [&] {
         afterTab = GetDlgCtrlID(GetFocus());
         SetWindowTextW(GetFocus(), typed.c_str());
         testsupport::PressKey(VK_RETURN);
       },
       [&] {
         rows = restore::IgnoreForm::Instance()->Editor().Rows();
         wchar_t text[64] = {};
         ListView_GetItemText(ControlOf(dialog, restore::kLvIgnore), 0, 0, text, 64);
         listedKind = text;
         testsupport::PressKey(VK_ESCAPE);
       }},
      [&] {
        if (restore::IgnoreForm* f = restore::IgnoreForm::Instance()) DestroyWindow(f->hwnd());
      });
  restore::IgnoreForm::ShowModalOver(owner_);
  platform::SetProgramFolder(SUITE_DIST_DIR);
  EXPECT_FALSE(steps.Done());
  EXPECT_EQ(opened, restore::kTxtString);
  EXPECT_EQ(backTab, restore::kOptSubKey) << "Shift+Tab lands on the chosen kind";
  using namespace restore;
  const std::vector<int> want = {kOptValueName, kOptValueName, kOptSubKey, kOptSubKey, kOptValueData, kOptValueData};
  EXPECT_EQ(chosen, want) << "each arrow chose the option it moved to";
  EXPECT_EQ(afterTab, kTxtString);
  ASSERT_EQ(rows.size(), 1u) << "Enter pressed Add";
  EXPECT_EQ(rows[0].kind, engine::IgnoreKind::ValueData);
  EXPECT_EQ(rows[0].text, typed);
  EXPECT_EQ(listedKind, platform::Lang(listtexts::kKindValueData));
}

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
// keys chose before is saved: Space ticks a box, an arrow chooses the next option of its group.
TEST_F(DialogKeyboard, EnterPressesOkAndSavesWhatTheKeysChose) {
  using Find = std::function<HWND(HWND)>;
  auto setting = [](int id) -> Find { return [id](HWND d) { return cleaner::SettingsForm::FromHandle(d)->Control(id); }; };
  auto schedule = [](cleaner::SchCtl c) -> Find {
    return [c](HWND d) { return cleaner::ScheduleForm::FromHandle(d)->Control(c); };
  };
  struct Press {
    Find control;  // takes the focus, then the key
    UINT key;
  };
  struct Saved {
    Find control;  // chosen by the keys, so stored as "True"
    const wchar_t *section, *name;
  };
  struct Row {
    const char* name;
    const wchar_t* className;
    std::function<void(HWND)> show;
    std::vector<Press> presses;
    std::vector<Saved> saved;
  };
  using cleaner::SchCtl;
  const wchar_t* const kMain = L"Main Settings";
  const wchar_t* const kSchedule = L"Scan Schedule Settings";
  const Row rows[] = {
      {"settings, a box", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal,
       {{setting(cleaner::kChkAutoStart), VK_SPACE}},
       {{setting(cleaner::kChkAutoStart), kMain, L"RunStartUP"}}},
      {"settings, the close action", cleaner::SettingsForm::kClassName, cleaner::SettingsForm::ShowModal,
       {{setting(cleaner::kOptSendTray), VK_DOWN}},
       {{setting(cleaner::kOptEndApplication), kMain, L"MainEndClose"}}},
      {"schedule, a box, then tray or window", cleaner::kScheduleFormClass, cleaner::ScheduleForm::ShowModal,
       {{schedule(SchCtl::EnableSchedule), VK_SPACE}, {schedule(SchCtl::MinTray), VK_RIGHT}},
       {{schedule(SchCtl::EnableSchedule), kSchedule, L"SChScanEnabled"},
        {schedule(SchCtl::LoadScanWindow), kSchedule, L"SChLoadScanWin"}}},
  };
  auto checked = [](HWND control) { return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND dialog = nullptr;
    std::vector<bool> before, after;
    std::vector<std::function<void()>> keys = {[&] {
      dialog = testsupport::OwnWindowOfClass(row.className);
      ASSERT_NE(dialog, nullptr);
      for (const Saved& s : row.saved) before.push_back(checked(s.control(dialog)));
    }};
    for (const Press& p : row.presses) {
      keys.push_back([&dialog, &p] {
        SetFocus(p.control(dialog));
        testsupport::PressKey(p.key);
      });
    }
    keys.push_back([&] {
      for (const Saved& s : row.saved) after.push_back(checked(s.control(dialog)));
      testsupport::PressKey(VK_RETURN);
    });
    keys.push_back([] {});
    testsupport::TimedSteps steps(std::move(keys), [&] {
      if (HWND left = testsupport::OwnWindowOfClass(row.className)) DestroyWindow(left);
    });
    row.show(owner_);
    EXPECT_FALSE(steps.Done()) << "Enter closed it";
    ASSERT_EQ(after.size(), row.saved.size());
    for (size_t i = 0; i < row.saved.size(); ++i) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(row.saved[i].name)));
      EXPECT_FALSE(before[i]);
      EXPECT_TRUE(after[i]) << "the keys chose it";
      EXPECT_EQ(Read(row.saved[i].section, row.saved[i].name), L"True") << "OK saved what the keys chose";
    }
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
// selected. Right (which scrolls a report list sideways) and Ctrl+Down (which moves the focus
// alone) select nothing; Space checks it; End then selects the last row, where the focus is already.
TEST_F(DialogKeyboard, AFreshlyOpenedListActsFromItsFirstRow) {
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
    int focused = -1, selected = -1, selectedByRight = -1, selectedByCtrlDown = -1, selectedByEnd = -1;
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
           testsupport::PressKey(VK_RIGHT);
         },
         [&] {
           selectedByRight = ListView_GetNextItem(list, -1, LVNI_SELECTED);
           testsupport::HoldKey(VK_CONTROL, true);
           testsupport::PressKey(VK_DOWN);
         },
         [&] {
           testsupport::HoldKey(VK_CONTROL, false);
           selectedByCtrlDown = ListView_GetNextItem(list, -1, LVNI_SELECTED);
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
    EXPECT_EQ(selectedByRight, -1);
    EXPECT_EQ(selectedByCtrlDown, -1);
    EXPECT_EQ(before, 1u) << "unchecked at the opening";
    EXPECT_EQ(after, 2u) << "Space checked the focused row";
    EXPECT_EQ(selectedByEnd, 0) << "End selects the last row";
  }
}

// Escape closes the backup list however it was opened: modal over the main window, or from the
// pop-up menu as an ordinary window, where the dialog manager hands it on as IDCANCEL. Pressed
// while a restore runs, the restore's pump takes the key, and the close waits for the restore's
// end as the close box's does.
TEST_F(DialogKeyboard, EscapeClosesTheBackupListHoweverItWasOpened) {
  struct Row {
    const char* name;
    bool modal;
    bool duringRestore;
  };
  const Row rows[] = {
      {"modal", true, false},
      {"from the pop-up menu", false, false},
      {"modal, during a restore", true, true},
      {"from the pop-up menu, during a restore", false, true},
  };
  // The backup's entry names a root that does not exist: the restore runs and changes nothing.
  const std::wstring S = L"^_P@T_^";
  folder_.Write(L"one.rvreg", restoretest::CurrentFile(L"HKEY_NOPE" + S + L"Software\\X" + S + L"v" + S + L"d" + S +
                                                           L"Low" + S + L"Fonts\r\n",
                                                       L"//KeysCount = 1"));
  cleaner::ShellDialogsImpl dialogs;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fake().messages.clear();
    HWND dialog = nullptr;
    bool active = false, keyLeft = true, openAfterRestore = false;
    testsupport::TimedSteps steps(
        {[&] {
           dialog = testsupport::OwnWindowOfClass(restore::RestoreForm::kClassName);
           ASSERT_NE(dialog, nullptr);
           active = GetActiveWindow() == dialog && IsChild(dialog, GetFocus());
           testsupport::PressKey(VK_ESCAPE);
           if (!row.duringRestore) return;
           ListView_SetCheckState(ControlOf(dialog, restore::kLvwRegBackups), 0, TRUE);
           // Each yield of the restore pumps: the key waits in the queue for the first.
           Fake().realTicks = false;
           Fake().tickStep = 1000;
           SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(restore::kRestoreRF, 0), 0);
           Fake().realTicks = true;
           MSG key;
           keyLeft = PeekMessageW(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) != FALSE;
           openAfterRestore = IsWindow(dialog) != FALSE;
         },
         [] {}, [] {}},
        [&] {
          if (HWND left = testsupport::OwnWindowOfClass(restore::RestoreForm::kClassName)) DestroyWindow(left);
        });
    if (row.modal) {
      restore::RestoreForm::ShowModalOver(owner_);
    } else {
      dialogs.ShowRestoreListModeless(owner_);
      MSG msg;  // the program's own loop
      while (restore::RestoreForm::Instance() && GetMessageW(&msg, nullptr, 0, 0) > 0) ui::DispatchLoopMessage(msg);
    }
    EXPECT_FALSE(steps.Done()) << "Escape closed it";
    EXPECT_EQ(testsupport::OwnWindowOfClass(restore::RestoreForm::kClassName), nullptr);
    EXPECT_TRUE(active);
    if (!row.duringRestore) continue;
    EXPECT_FALSE(keyLeft) << "the restore's pump took the key";
    EXPECT_TRUE(openAfterRestore) << "the close waited for the restore's end";
    ASSERT_EQ(Fake().messages.size(), 1u) << "the restore ran to its end";
    EXPECT_EQ(Fake().messages[0].text, platform::Lang(restore::listtexts::kBackupsNotRestored) + L" 1");
  }
}
