// The launcher's dialogs and start page under Xvfb, with boxes, exit and shell through the fake
// services and both registry roots in a scratch key: the password prompt and dialog, the
// settings, language and About dialogs, the rows' looks and the lock at load.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/alpha_image_button.h"
#include "launcher/dialogs.h"
#include "launcher/identity.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_texts.h"
#include "launcher/launcher_window.h"
#include "launcher/password_store.h"
#include "launcher/tray_menu_window.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/scan_date.h"
#include "platform/user_settings.h"
#include "ui/modal.h"
#include "support/fake_services.h"
#include "support/host_window.h"
#include "support/keyboard.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"
#include "support/sent_log.h"
#include "support/text_fit.h"

using launcher::LauncherDialog;
using testsupport::Fake;

namespace {

// Handles everything already queued for this thread, such as posted WM_CLOSE, destruction and
// timer messages, then returns without waiting, so the checks after it see their effects.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Every text of every window of this thread, the controls' included.
std::vector<std::wstring> AllWindowTexts() {
  // Capture-less lambdas convert to the callbacks the enumerators need, so the vector travels
  // through LPARAM. Texts longer than 1023 characters are cut, and EnumChildWindows also reaches
  // the controls' own children.
  std::vector<std::wstring> texts;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM l) -> BOOL {
        wchar_t buffer[1024] = {};
        GetWindowTextW(w, buffer, 1024);
        reinterpret_cast<std::vector<std::wstring>*>(l)->push_back(buffer);
        EnumChildWindows(
            w,
            [](HWND c, LPARAM l2) -> BOOL {
              wchar_t b[1024] = {};
              GetWindowTextW(c, b, 1024);
              reinterpret_cast<std::vector<std::wstring>*>(l2)->push_back(b);
              return TRUE;
            },
            l);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// A value under HKEY_CURRENT_USER as the code under test sees it (the scratch key's "CU").
void SetUserString(const std::wstring& subKey, const wchar_t* name, const std::wstring& value) {
  // The byte count includes the terminating null that REG_SZ data carries. ASSERT_EQ here ends
  // only this helper, not the calling test.
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, subKey.c_str(), name, REG_SZ, value.c_str(),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
}

// Substring search, so a secret embedded in a longer text also counts.
bool AnyWindowHolds(const std::wstring& secret) {
  for (const std::wstring& t : AllWindowTexts())
    if (t.find(secret) != std::wstring::npos) return true;
  return false;
}

class LauncherDialogs : public testing::Test {
 protected:
  // Set once for the whole suite: the identity, the launcher's bound of the language table, and
  // the program folder the dialogs read files from.
  static void SetUpTestSuite() {
    launcher::InitIdentity();
    platform::InitLanguageTable(platform::kLauncherLanguageBound);
    platform::SetProgramFolder(SUITE_DIST_DIR);
  }
  // Restores the cleaner's bound so suites that run later see their own language table.
  static void TearDownTestSuite() { platform::InitLanguageTable(platform::kCleanerLanguageBound); }
  void SetUp() override {
    // A fresh scratch key per test, with LM and CU halves that stand in for the two registry
    // roots.
    scratch.CreateKey(L"LM\\SOFTWARE\\Olvaren\\Dorvella 6");
    scratch.CreateKey(L"CU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // From here until the overrides are reset, the code under test reads and writes the predefined
    // roots inside the scratch key.
    lm = std::make_unique<testsupport::PredefOverride>(HKEY_LOCAL_MACHINE, scratch.SubKey() + L"\\LM");
    cu = std::make_unique<testsupport::PredefOverride>(HKEY_CURRENT_USER, scratch.SubKey() + L"\\CU");
    // Tests switch languages, so each starts from English.
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    Fake().Reset();
  }
  // Windows are destroyed and their messages handled while the registry is still redirected, and
  // only then are the overrides dropped.
  void TearDown() override {
    for (HWND w : opened)
      if (IsWindow(w)) DestroyWindow(w);
    Pump();
    cu.reset();
    lm.reset();
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  }
  // Records the handle for TearDown. EXPECT rather than ASSERT lets the caller add its own
  // message, and a null dialog is returned unchanged.
  LauncherDialog* Keep(LauncherDialog* d) {
    EXPECT_TRUE(d);
    if (d) opened.push_back(d->hwnd());
    return d;
  }
  // Sets the text directly, with no key messages.
  void Type(LauncherDialog* d, int id, const std::wstring& text) { SetWindowTextW(d->Control(id), text.c_str()); }
  // Enter in a text box, through the dialog manager as the modal loop hands it every key.
  void PressEnter(LauncherDialog* d, int box) {
    // The focus is set first, so the dialog manager treats Enter as pressed in this box.
    // IsDialogMessageW returns TRUE when it took the message.
    SetFocus(d->Control(box));
    MSG msg{};
    msg.hwnd = d->Control(box);
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    msg.lParam = 1;
    EXPECT_TRUE(IsDialogMessageW(d->hwnd(), &msg));
  }
  // "(none)" makes a failed comparison print readable text instead of reading past an empty list.
  std::wstring LastMessage() const { return Fake().messages.empty() ? L"(none)" : Fake().messages.back().text; }

  testsupport::ScratchKey scratch;
  std::unique_ptr<testsupport::PredefOverride> lm, cu;
  std::vector<HWND> opened;
};

}  // namespace

TEST_F(LauncherDialogs, PromptAndPasswordDialogTable) {
  using namespace launcher;
  // -1 marks rows pressed with Enter and 0 rows closed with WM_CLOSE; any other value is sent as
  // that button's command.
  constexpr int kEnter = -1;
  enum class Dlg { Prompt, Set };
  const std::wstring saved = L"The passwords was saved";
  const struct {
    const wchar_t* name;
    Dlg dialog;
    const wchar_t* stored;  // saved before, as a hash; nullptr: none
    const wchar_t* legacy;  // or a clear-text value of an earlier version
    const wchar_t* first;
    const wchar_t* second;  // the password dialog's second box
    int button;
    std::wstring message;   // the box shown; L"" none
    bool accepted;          // the prompt let the user in
    bool exited;
    const wchar_t* works;   // the password that opens the lock afterwards; nullptr: none set
  } cases[] = {
      {L"prompt: empty entry", Dlg::Prompt, L"pw", nullptr, L"", nullptr, kPromptOk, platform::Lang(texts::kPromptEmpty),
       false, false, L"pw"},
      {L"prompt: wrong case", Dlg::Prompt, L"pw", nullptr, L"PW", nullptr, kPromptOk, platform::Lang(texts::kPromptWrong),
       false, false, L"pw"},
      {L"prompt: right", Dlg::Prompt, L"pw", nullptr, L"pw", nullptr, kPromptOk, L"", true, false, L"pw"},
      {L"prompt: blanks are a password", Dlg::Prompt, L"  ", nullptr, L"  ", nullptr, kPromptOk, L"", true, false, L"  "},
      {L"prompt: a clear-text password of before", Dlg::Prompt, nullptr, L"old one", L"old one", nullptr, kPromptOk, L"",
       true, false, L"old one"},
      {L"prompt: Cancel ends the program", Dlg::Prompt, L"pw", nullptr, L"pw", nullptr, kPromptCancel, L"", false, true,
       L"pw"},
      {L"prompt: the close box ends it too", Dlg::Prompt, L"pw", nullptr, L"", nullptr, 0, L"", false, true, L"pw"},
      {L"set: one box empty", Dlg::Set, nullptr, nullptr, L"new", L"", kSetSave, platform::Lang(texts::kPasswordBoxEmpty),
       false, false, nullptr},
      {L"set: boxes differ in case", Dlg::Set, nullptr, nullptr, L"new", L"New", kSetSave,
       platform::Lang(texts::kPasswordsDiffer), false, false, nullptr},
      {L"set: saved", Dlg::Set, nullptr, nullptr, L"new one", L"new one", kSetSave, saved, false, false, L"new one"},
      {L"set: replaces the old one", Dlg::Set, L"old", nullptr, L"new", L"new", kSetSave, saved, false, false, L"new"},
      {L"set: delete", Dlg::Set, L"old", nullptr, L"", L"", kSetDelete, platform::Lang(texts::kPasswordDeleted), false,
       false, nullptr},
      {L"prompt: Enter presses OK", Dlg::Prompt, L"pw", nullptr, L"pw", nullptr, kEnter, L"", true, false, L"pw"},
      {L"set: Enter presses Save", Dlg::Set, nullptr, nullptr, L"new", L"new", kEnter, saved, false, false, L"new"},
  };
  for (const auto& c : cases) {
    // Each row starts without a password, so the rows do not depend on one another.
    ASSERT_TRUE(ClearPassword());
    if (c.stored) ASSERT_TRUE(SavePassword(c.stored));
    // Written straight to the setting, bypassing the hash, as an earlier version stored it.
    if (c.legacy) ASSERT_TRUE(platform::SaveSetting(kSettingsApp, kSettingsSection, kPasswordKey, c.legacy));
    // Reset after the setup, so only what the dialog does is counted.
    Fake().Reset();
    // Shared with the dialog, so the result can still be read after its window is gone.
    auto outcome = std::make_shared<PromptOutcome>();
    LauncherDialog* d = Keep(c.dialog == Dlg::Prompt ? OpenPasswordPrompt(nullptr, outcome) : OpenSetPassword(nullptr));
    ASSERT_TRUE(d) << c.name;
    const HWND hwnd = d->hwnd();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    // No window ever holds what is stored, clear text of before included.
    const std::wstring raw = platform::GetSetting(kSettingsApp, kSettingsSection, kPasswordKey);
    // Guarded because an empty search text is found in every string.
    if (!raw.empty()) EXPECT_FALSE(AnyWindowHolds(raw)) << c.name;
    if (c.legacy) EXPECT_FALSE(AnyWindowHolds(c.legacy)) << c.name;
    Type(d, c.dialog == Dlg::Prompt ? kPromptEntry : kSetFirst, c.first);
    // Rows 1 (prompt, wrong case) and 9 (set, saved) are held for a screenshot with only the first
    // box filled.
    if (&c == &cases[1] || &c == &cases[9]) testsupport::HoldForScreenshot(hwnd);
    if (c.second) Type(d, kSetSecond, c.second);
    if (c.button == kEnter)
      PressEnter(d, c.dialog == Dlg::Prompt ? kPromptEntry : kSetSecond);
    else if (c.button)
      d->Command(c.button);
    else
      SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
    // Only the last message counts, and an empty expected text means no message at all.
    EXPECT_EQ(Fake().messages.empty() ? L"" : Fake().messages.back().text, c.message) << c.name;
    if (!c.message.empty()) EXPECT_EQ(Fake().messages.back().title, ThisLauncher().ProgramTitle) << c.name;
    EXPECT_EQ(outcome->accepted, c.accepted) << c.name;
    EXPECT_EQ(!Fake().exitCodes.empty(), c.exited) << c.name;
    // The prompt goes after a right entry or an end; it stays after a wrong one. The dialog stays.
    const bool gone = c.dialog == Dlg::Prompt && (c.accepted || c.exited);
    EXPECT_EQ(!IsWindow(hwnd), gone) << c.name;
    if (c.accepted) EXPECT_FALSE(AnyWindowHolds(c.first)) << c.name;
    // In the clear-text row, "old one" still opens the lock afterwards, yet the check below
    // requires a hash form. Accepting an old clear-text password therefore leaves it stored
    // hashed.
    EXPECT_EQ(PasswordSet(), c.works != nullptr) << c.name;
    if (c.works) EXPECT_TRUE(CheckPassword(c.works)) << c.name;
    const std::wstring after = platform::GetSetting(kSettingsApp, kSettingsSection, kPasswordKey);
    // Whatever the row did, the setting ends empty or hashed, never in clear text.
    EXPECT_TRUE(after.empty() || IsHashForm(after)) << c.name << ": " << after;
    // Destroyed here as well, because the next row opens a fresh dialog, and handling the
    // destruction now keeps its messages out of that row.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    Pump();
  }
}

TEST_F(LauncherDialogs, ADamagedLockSaysSoAndNothingOpensIt) {
  using namespace launcher;
  // Cutting the last three characters off a valid hash gives a value that is neither a hash nor
  // the password.
  const std::wstring good = *HashPassword(L"pw");
  const std::wstring damaged = good.substr(0, good.size() - 3);
  ASSERT_TRUE(platform::SaveSetting(kSettingsApp, kSettingsSection, kPasswordKey, damaged));
  // In each language, with the owner's password and with the damaged text itself.
  const struct {
    const wchar_t* language;
    std::wstring typed;
    const wchar_t* howToStart;
  } tries[] = {{L"English.lng", L"pw", L"The stored password is damaged: "},
               {L"German.lng", damaged, L"Das gespeicherte Kennwort ist besch\u00E4digt: "}};
  for (const auto& [language, typed, howToStart] : tries) {
    // The row's language file goes in both the per-user and the machine-wide value before the
    // prompt opens.
    SetUserString(L"Software\\Olvaren\\PC_Velmora2007", L"Lang", language);
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Olvaren\\Dorvella 6", L"Language", REG_SZ, language,
                    static_cast<DWORD>((wcslen(language) + 1) * sizeof(wchar_t)));
    auto outcome = std::make_shared<PromptOutcome>();
    LauncherDialog* d = Keep(OpenPasswordPrompt(nullptr, outcome));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Text(kPromptRequestLabel), platform::Lang(texts::kLockDamaged));
    ShowWindow(d->hwnd(), SW_SHOWNOACTIVATE);
    // Lists controls whose text is clipped, as German texts run longer.
    const auto misfits = testsupport::TextsThatDoNotFit(d->hwnd());
    EXPECT_TRUE(misfits.empty()) << testsupport::DescribeMisfits(misfits);
    testsupport::HoldForScreenshot(d->hwnd());
    Type(d, kPromptEntry, typed);
    // Reset after opening, so the last message is the one Enter caused.
    Fake().Reset();
    PressEnter(d, kPromptEntry);
    Pump();
    // The value and its key exactly as the registry editor shows them, underscores and all.
    const std::wstring howTo = LastMessage();
    EXPECT_NE(howTo.find(L" GdqmoUdIyi "), std::wstring::npos) << howTo;
    EXPECT_NE(howTo.find(L" HKEY_CURRENT_USER\\Software\\Olvaren\\PC_Velmora2007"), std::wstring::npos) << howTo;
    // No leftover % means every placeholder was filled; no line breaks means the message reads as
    // one line.
    EXPECT_EQ(howTo.find_first_of(L"%\r\n"), std::wstring::npos) << howTo;
    // rfind with position 0 matches only at the start, making this a starts-with test.
    EXPECT_EQ(howTo.rfind(howToStart, 0), 0u) << howTo;
    EXPECT_FALSE(outcome->accepted);
    EXPECT_TRUE(IsWindow(d->hwnd()));
    DestroyWindow(d->hwnd());
  }
  // Neither try, not even typing the damaged text itself, rewrote the stored value.
  EXPECT_EQ(platform::GetSetting(kSettingsApp, kSettingsSection, kPasswordKey), damaged);
}

TEST_F(LauncherDialogs, PasswordBoxesTakeAtMostTheLongestPassword) {
  using namespace launcher;
  LauncherDialog* prompt = Keep(OpenPasswordPrompt(nullptr, std::make_shared<PromptOutcome>()));
  LauncherDialog* set = Keep(OpenSetPassword(nullptr));
  ASSERT_TRUE(prompt && set);
  // EM_GETLIMITTEXT returns the box's character limit, so every password box must share
  // kMaxPasswordChars.
  for (HWND box : {prompt->Control(kPromptEntry), set->Control(kSetFirst), set->Control(kSetSecond)})
    EXPECT_EQ(SendMessageW(box, EM_GETLIMITTEXT, 0, 0), static_cast<LRESULT>(kMaxPasswordChars));
}

TEST_F(LauncherDialogs, NoLabelCoversAControl) {
  using namespace launcher;
  // What a click reaches: the window the system finds at the centre and the corners of each
  // control that takes input (everything but the labels) must be that control.
  const struct {
    const wchar_t* name;
    // A plain function pointer, which the capture-less lambdas below convert to.
    LauncherDialog* (*open)();
  } dialogs[] = {
      {L"prompt", [] { return OpenPasswordPrompt(nullptr, std::make_shared<PromptOutcome>()); }},
      {L"password", [] { return OpenSetPassword(nullptr); }},
      {L"settings", [] { return OpenSettings(nullptr); }},
      {L"language", [] { return OpenLanguage(nullptr); }},
      {L"about", [] { return OpenAbout(nullptr); }},
  };
  // In both languages, as the texts change nothing of the places; the held windows are looked at.
  for (const wchar_t* language : {L"English.lng", L"German.lng"})
  for (const auto& dialog : dialogs) {
    // Loaded before the dialog opens, because a dialog takes its texts when it is created.
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\" + language);
    LauncherDialog* d = Keep(dialog.open());
    ASSERT_TRUE(d) << dialog.name;
    // Topmost and shown without activation, so WindowFromPoint finds the dialog above every other
    // window of the test.
    SetWindowPos(d->hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Pump();
    testsupport::HoldForScreenshot(d->hwnd());
    std::vector<HWND> controls;
    EnumChildWindows(
        d->hwnd(),
        [](HWND c, LPARAM l) -> BOOL {
          wchar_t cls[32] = {};
          GetClassNameW(c, cls, 32);
          // A disabled control takes no click by design (the language dialog's Save before a choice).
          if (IsWindowVisible(c) && IsWindowEnabled(c) && _wcsicmp(cls, L"Static") != 0)
            reinterpret_cast<std::vector<HWND>*>(l)->push_back(c);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    EXPECT_FALSE(controls.empty()) << dialog.name;
    for (HWND c : controls) {
      RECT r;
      GetWindowRect(c, &r);
      // The centre, plus points one pixel inside each corner. Right and bottom are exclusive, so
      // right - 2 is one pixel in: a control spanning x 10 to 110 is probed at x 11 and 108.
      const POINT probes[] = {{(r.left + r.right) / 2, (r.top + r.bottom) / 2},
                              {r.left + 1, r.top + 1},
                              {r.right - 2, r.top + 1},
                              {r.left + 1, r.bottom - 2},
                              {r.right - 2, r.bottom - 2}};
      // A rounded control's face is its window region: a corner point outside it is not the face.
      HRGN face = CreateRectRgn(0, 0, 0, 0);
      // GetWindowRgn returns ERROR when no region is set. A set region is in window coordinates,
      // hence the offsets subtracted below.
      const bool shaped = GetWindowRgn(c, face) != ERROR;
      for (const POINT& p : probes) {
        if (shaped && !PtInRegion(face, p.x - r.left, p.y - r.top)) continue;
        HWND hit = WindowFromPoint(p);
        // A text box's or list's own inner parts count as the control.
        while (hit && hit != c && GetParent(hit) != d->hwnd() && hit != d->hwnd()) hit = GetParent(hit);
        EXPECT_EQ(hit, c) << dialog.name << ": control " << GetDlgCtrlID(c) << " at " << p.x - r.left << ","
                          << p.y - r.top << " is covered by " << GetDlgCtrlID(hit);
      }
      // Each control gets its own region, so each is freed after its probes.
      DeleteObject(face);
    }
    DestroyWindow(d->hwnd());
    Pump();
  }
}

TEST_F(LauncherDialogs, LanguageDialogLoadsAtOnceAndSavesOnlyAChoice) {
  using namespace launcher;
  LauncherDialog* d = Keep(OpenLanguage(nullptr));
  ASSERT_TRUE(d);
  const HWND list = d->Control(kLangFiles), save = d->Control(kLangSave);
  // Until a file is chosen, Save is disabled, and a command sent to it anyway shows no message.
  EXPECT_FALSE(IsWindowEnabled(save)) << "nothing to store before a file is chosen";
  d->Command(kLangSave);
  EXPECT_TRUE(Fake().messages.empty());
  const std::wstring english = d->Text(kLangChoose);

  // Index -1 searches the whole list, and LB_ERR means the name is absent.
  const LRESULT german = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(L"German.lng"));
  ASSERT_NE(german, LB_ERR);
  EXPECT_NE(SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"English.lng")),
            LB_ERR);
  SendMessageW(list, LB_SETCURSEL, german, 0);
  // Sending the list's command stands for picking an item. The chosen file is loaded at once, so
  // the label and the shared table, for example the Exit text, turn German.
  d->Command(kLangFiles);
  EXPECT_NE(d->Text(kLangChoose), english);
  EXPECT_EQ(d->Text(kLangChoose), platform::Lang(texts::kLanguageChoose));
  EXPECT_EQ(platform::Lang(texts::kExit), L"Beenden");
  wchar_t caption[64] = {};
  GetWindowTextW(d->hwnd(), caption, 64);
  // The caption keeps this literal English text even after German is loaded.
  EXPECT_STREQ(caption, L"Please Select Your language.");
  EXPECT_TRUE(IsWindowEnabled(save));
  ShowWindow(d->hwnd(), SW_SHOWNOACTIVATE);
  testsupport::HoldForScreenshot(d->hwnd());

  // Save shows the restart message, writes the choice to both the machine-wide and the per-user
  // value, and closes the dialog.
  d->Command(kLangSave);
  Pump();
  EXPECT_EQ(LastMessage(), L"You must restarting the application");
  EXPECT_EQ(platform::AdvancedRegistryCM(platform::RegistryRevision::Launcher).GetStringValue(kMachineKey, L"Language"),
            L"German.lng");
  EXPECT_EQ(platform::GetSetting(kSettingsApp, kSettingsSection, L"Lang"), L"German.lng");
  EXPECT_FALSE(IsWindow(d->hwnd()));
}

TEST_F(LauncherDialogs, LanguageDialogWithoutTheMachineKeyStillReachesTheLauncher) {
  using namespace launcher;
  // The machine-wide write needs its key; without it the per-user choice is what the next start
  // reads, so the restart message is still right.
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Olvaren\\Dorvella 6");
  LauncherDialog* d = Keep(OpenLanguage(nullptr));
  ASSERT_TRUE(d);
  const HWND list = d->Control(kLangFiles);
  // The found index goes straight into LB_SETCURSEL.
  SendMessageW(list, LB_SETCURSEL,
               SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"German.lng")), 0);
  d->Command(kLangFiles);
  d->Command(kLangSave);
  Pump();
  EXPECT_EQ(LastMessage(), L"You must restarting the application");
  EXPECT_EQ(platform::GetSetting(kSettingsApp, kSettingsSection, L"Lang"), L"German.lng");
  // Saving does not create the missing machine key; only the per-user value is written.
  EXPECT_FALSE(platform::AdvancedRegistryCM(platform::RegistryRevision::Launcher).KeyExist(kMachineKey));
}

TEST_F(LauncherDialogs, SettingsAutostartIsQuotedAndReportsWhatHappened) {
  using namespace launcher;
  // An existing Run value makes the box open checked, whatever its text.
  SetUserString(L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", kMonitorValue, L"old");
  LauncherDialog* d = Keep(OpenSettings(nullptr));
  ASSERT_TRUE(d);
  const HWND check = d->Control(kSettingsAutoCheck);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  // The check box itself stays hidden; commands to its label toggle it.
  EXPECT_FALSE(IsWindowVisible(check));
  ShowWindow(d->hwnd(), SW_SHOWNOACTIVATE);
  testsupport::HoldForScreenshot(d->hwnd());
  platform::AdvancedRegistryCM reg(platform::RegistryRevision::Launcher);

  d->Command(kSettingsAutoLabel);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  d->Command(kSettingsAutoApply);
  // Apply with the box cleared deletes the Run value and reports it under the "Start Up" title.
  EXPECT_FALSE(reg.KeyValueExist(kRunKey, kMonitorValue));
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kAutostartOff));
  EXPECT_EQ(Fake().messages.back().title, L"Start Up");

  d->Command(kSettingsAutoLabel);
  d->Command(kSettingsAutoApply);
  // Toggling back and applying writes the launcher's path in quotes, so a folder with spaces stays
  // one command.
  EXPECT_EQ(reg.GetStringValue(kRunKey, kMonitorValue), L"\"" + platform::ProgramFolder() + L"\\zastel.exe\"");
  EXPECT_EQ(LastMessage(), platform::Lang(texts::kAutostartOn));
}

TEST_F(LauncherDialogs, AboutBoxTextsLinksAndEsc) {
  using namespace launcher;
  LauncherDialog* d = Keep(OpenAbout(nullptr));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Text(kAboutVersion), platform::Lang(texts::kVersion) + L"  8.0");
  EXPECT_EQ(d->Text(kAboutBuild), platform::Lang(texts::kBuild) + L" 15032012");
  // No WS_CAPTION bits means the About box has no title bar.
  EXPECT_EQ(GetWindowLongPtrW(d->hwnd(), GWL_STYLE) & WS_CAPTION, 0);
  ShowWindow(d->hwnd(), SW_SHOWNOACTIVATE);
  testsupport::HoldForScreenshot(d->hwnd());
  d->Command(kAboutWeb);
  d->Command(kAboutMail);
  // Both links go through the fake shell, the mail link with a mailto: prefix and a normal window.
  ASSERT_EQ(Fake().shellCalls.size(), 2u);
  EXPECT_EQ(Fake().shellCalls[0].file, ThisLauncher().CompanyWebSite);
  EXPECT_EQ(Fake().shellCalls[1].file, L"mailto:" + ThisLauncher().CompanyEmail);
  EXPECT_EQ(Fake().shellCalls[1].show, SW_SHOWNORMAL);
  // IDCANCEL is the command the dialog manager sends for Esc.
  SendMessageW(d->hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);  // Esc
  Pump();
  EXPECT_FALSE(IsWindow(d->hwnd()));
}

// Each dialog opened as the launcher opens it, modal over its window, and typed into as a user
// types: shown by the modal loop and active with the focus in its control, the focus back in that
// control after a box, and the keys' outcome.
TEST_F(LauncherDialogs, KeyboardTable) {
  using namespace launcher;
  ASSERT_TRUE(ClearPassword());
  ASSERT_TRUE(SavePassword(L"pw"));
  // The dialogs open modal over this owner, which starts active so returning to it can be checked.
  HWND owner = testsupport::MakeHostWindow(L"launcher", 200, 150);
  SetActiveWindow(owner);
  auto focusId = [] { return GetDlgCtrlID(GetFocus()); };
  // Looked up each time it is called, because the steps run while a dialog opened after the lambda
  // exists.
  auto dialog = [] { return testsupport::OwnWindowOfClass(LauncherDialog::kClassName); };
  auto type = [](const wchar_t* text) { SetWindowTextW(GetFocus(), text); };
  bool accepted = false;
  // Clicks a button of whichever dialog is open when the step runs.
  auto press = [&](int id) { SendMessageW(GetDlgItem(dialog(), id), BM_CLICK, 0, 0); };
  HWND settings = nullptr, language = nullptr;
  // Records sent messages, so the order of re-enabling the owner and destroying the dialog can be
  // checked.
  testsupport::SentLog log;
  struct Row {
    const char* name;
    std::function<void(HWND)> show;
    int focus;                                // the control with the focus when it opens; 0: any control
    std::vector<std::function<void()>> keys;  // typed one step at a time; the dialog is gone after
    std::function<void()> check;              // after it has gone
  };
  const Row rows[] = {
      {"prompt: the focus back in the box after \"wrong\", then the right one",
       [&](HWND o) { accepted = AskPassword(o); },
       kPromptEntry,
       {[&] { type(L"nope"); testsupport::PressKey(VK_RETURN); },
        [&] {
          EXPECT_EQ(Fake().messages.size(), 1u);
          EXPECT_EQ(focusId(), kPromptEntry);
          type(L"pw");
          testsupport::PressKey(VK_RETURN);
        }},
       [&] { EXPECT_TRUE(accepted); }},
      {"password: the focus back in the first box after \"fill in both\"; Escape",
       ShowSetPassword,
       kSetFirst,
       {[&] { testsupport::PressKey(VK_RETURN); },
        [&] {
          ASSERT_EQ(Fake().messages.size(), 1u);
          EXPECT_EQ(Fake().messages[0].text, platform::Lang(texts::kPasswordBoxEmpty));
          EXPECT_EQ(focusId(), kSetFirst);
          testsupport::PressKey(VK_ESCAPE);
        }},
       [] {}},
      {"settings: Escape", ShowSettings, 0, {[] { testsupport::PressKey(VK_ESCAPE); }}, [] {}},
      {"language: Enter on the focused Save",
       ShowLanguage,
       kLangFiles,
       {[] { testsupport::PressKey(VK_DOWN); }, [] { testsupport::PressKey(VK_TAB); },
        [&] {
          EXPECT_EQ(focusId(), kLangSave);
          testsupport::PressKey(VK_RETURN);
        }},
       [] { EXPECT_EQ(Fake().messages.size(), 1u) << "saved and told"; }},
      {"About: Enter", ShowAbout, 0, {[] { testsupport::PressKey(VK_RETURN); }}, [] {}},
      {"prompt: Cancel", [&](HWND o) { accepted = AskPassword(o); }, kPromptEntry,
       {[&] { press(kPromptCancel); }}, [&] { EXPECT_FALSE(accepted); }},
      {"password: Close", ShowSetPassword, kSetFirst, {[&] { press(kSetClose); }}, [] {}},
      {"settings: the close box", ShowSettings, 0,
       {[&] { PostMessageW(dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); }}, [] {}},
      // The language dialog over the settings: once it has told that the choice needs a new start,
      // the settings are the active window again and take Escape.
      {"settings: Language, Save, the box, then Escape", ShowSettings, 0,
       {[&] {
          // The click is posted, not sent, so the language dialog opens in the settings' modal
          // loop after this step returns.
          settings = GetActiveWindow();
          PostMessageW(GetDlgItem(settings, kSettingsLanguage), BM_CLICK, 0, 0);
        },
        [&] {
          language = GetActiveWindow();
          testsupport::PressKey(VK_DOWN);
        },
        [] { testsupport::PressKey(VK_TAB); }, [] { testsupport::PressKey(VK_RETURN); },
        [&] {
          EXPECT_EQ(Fake().messages.size(), 1u) << "saved and told";
          EXPECT_NE(language, settings);
          EXPECT_FALSE(IsWindow(language));
          // The settings must take input back before the language dialog goes, just as the
          // launcher does for its own dialogs.
          EXPECT_TRUE(log.OwnerEnabledFirst(settings, language));
          EXPECT_EQ(GetActiveWindow(), settings);
          EXPECT_TRUE(IsChild(settings, GetFocus()));
          testsupport::PressKey(VK_ESCAPE);
        }},
       [] {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fake().Reset();
    Fake().boxTakesActivation = true;
    HWND opened = nullptr;
    bool shownInLoop = false, active = false, focusInside = false;
    int focus = -1;
    // The first step snapshots the freshly opened dialog: shown, owner disabled by the modal loop,
    // active, and a control with the focus.
    std::vector<std::function<void()>> steps = {[&] {
      opened = dialog();
      shownInLoop = opened && IsWindowVisible(opened) && !IsWindowEnabled(owner);
      active = opened && GetActiveWindow() == opened;
      focusInside = opened && IsChild(opened, GetFocus());
      focus = focusId();
    }};
    // The row's keys follow the snapshot, one step each.
    steps.insert(steps.end(), row.keys.begin(), row.keys.end());
    // Runs the steps one at a time while the dialog's modal loop is running; the fallback destroys
    // a dialog still open.
    testsupport::TimedSteps script(steps, [&] {
      if (HWND left = dialog()) DestroyWindow(left);
    });
    log.Clear();
    row.show(owner);
    EXPECT_FALSE(script.Done()) << "the keys closed it";
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(log.OwnerEnabledFirst(owner, opened)) << "the owner takes the input back before the dialog goes";
    // After the dialog has gone, the owner is the active window again.
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_TRUE(shownInLoop);
    EXPECT_TRUE(active);
    EXPECT_TRUE(focusInside) << "a control has the focus";
    // Rows with 0 accept the focus on any control.
    if (row.focus) EXPECT_EQ(focus, row.focus);
    row.check();
  }
  // The language rows may have loaded another file, so English is restored for the tests that
  // follow.
  Fake().Reset();
  DestroyWindow(owner);
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
}

TEST_F(LauncherDialogs, StartPageRowsAndPanel) {
  using namespace launcher;
  // Today is the fake clock's day; the registry row from the cleaner's own writer.
  SetUserString(platform::kScanStaticsKey, platform::kLastScanValue, platform::ScanDateText(Fake().now));
  // An old disk-scan date makes that row stale. With no shortcuts value, that row shows the
  // placeholder.
  SetUserString(L"Software\\olvaren\\LastScan", L"LS", L"2020-01-01, 4 MB");
  SetUserString(L"Software\\olvaren\\OptimizeServices", L"lastOptimize", L"2026-03-01");
  LauncherWindow* w = LauncherWindow::Load();
  ASSERT_TRUE(w);
  opened.push_back(w->Handle());
  // The tray window may be absent, so it is recorded only when it exists.
  if (w->Tray()) opened.push_back(w->Tray()->hwnd());
  wchar_t shown[256] = {};
  GetWindowTextW(w->Control(kDateRegistry), shown, 256);
  EXPECT_EQ(w->RowFresh(StatusRow::Registry), true) << shown;
  EXPECT_EQ(w->RowFresh(StatusRow::Disk), false);
  EXPECT_EQ(w->RowFresh(StatusRow::Services), true);
  EXPECT_EQ(w->RowFresh(StatusRow::Shortcuts), false);
  // Two stale rows make the page as a whole stale.
  EXPECT_TRUE(w->OverallStale());
  wchar_t text[2048] = {};
  GetWindowTextW(w->Control(kDateShortcuts), text, 2048);
  EXPECT_EQ(std::wstring(text), platform::Lang(kPlaceholderEntry));
  GetWindowTextW(w->Control(kMsgRegistry), text, 2048);
  EXPECT_EQ(std::wstring(text), platform::Lang(SpecOf(StatusRow::Registry).freshEntry));
  GetWindowTextW(w->Control(kMsgDisk), text, 2048);
  EXPECT_EQ(std::wstring(text), platform::Lang(SpecOf(StatusRow::Disk).staleEntry));
  GetWindowTextW(w->Control(kPanelText), text, 2048);
  EXPECT_EQ(std::wstring(text).rfind(L"Windows:\r\n", 0), 0u);
  GetWindowTextW(w->Control(kWelcome), text, 2048);
  EXPECT_EQ(std::wstring(text).rfind(platform::Lang(texts::kWelcome) + L" ", 0), 0u);
  EXPECT_TRUE(Fake().exitCodes.empty());
  // The panel and the rows once the please-wait panel and the cover have gone.
  for (int i = 0; i < 5; ++i) w->PleaseWaitTick();
  ShowWindow(w->Handle(), SW_SHOWNOACTIVATE);
  // Each row's tool picture is loaded, shown inside the page, left of its title and clear of the
  // row's check or cross.
  RECT page;
  GetWindowRect(w->Control(kStartPage), &page);
  const struct {
    int tool, title, status;
  } rows[] = {{kToolRegistry, kRowRegistry, kStatusRegistry},
              {kToolDisk, kRowDisk, kStatusDisk},
              {kToolServices, kRowServices, kStatusServices},
              {kToolShortcuts, kRowShortcuts, kStatusShortcuts}};
  for (const auto& r : rows) {
    const auto* tool = controls::AlphaImageButton::FromHandle(w->Control(r.tool));
    ASSERT_TRUE(tool) << r.tool;
    EXPECT_FALSE(tool->Picture().Empty()) << r.tool;
    EXPECT_TRUE(IsWindowVisible(tool->hwnd())) << r.tool;
    RECT pic, title, status, both;
    GetWindowRect(tool->hwnd(), &pic);
    GetWindowRect(w->Control(r.title), &title);
    GetWindowRect(w->Control(r.status), &status);
    EXPECT_TRUE(pic.left >= page.left && pic.top >= page.top && pic.right <= page.right && pic.bottom <= page.bottom)
        << r.tool;
    EXPECT_LE(pic.right, title.left) << r.tool;
    // Two intervals overlap when each starts before the other ends, so the picture and its title
    // share some height.
    EXPECT_TRUE(pic.top < title.bottom && title.top < pic.bottom) << r.tool;
    // IntersectRect returns nonzero only when the rectangles share area.
    EXPECT_FALSE(IntersectRect(&both, &pic, &status)) << r.tool;
  }
  testsupport::HoldForScreenshot(w->Handle());
}

TEST_F(LauncherDialogs, ALockedLauncherEndsWithoutShowingWhenThePromptIsClosed) {
  using namespace launcher;
  ASSERT_TRUE(SavePassword(L"secret"));
  // Closes the prompt from inside its modal loop, as the user's close box would.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    if (HWND prompt = testsupport::OwnWindowOfClass(LauncherDialog::kClassName)) {
      KillTimer(nullptr, id);
      PostMessageW(prompt, WM_CLOSE, 0, 0);
    }
  });
  ASSERT_NE(timer, 0u);
  LauncherWindow* w = LauncherWindow::Load();
  // Killed here too, in case Load returned before the timer found a prompt.
  KillTimer(nullptr, timer);
  EXPECT_EQ(w, nullptr);
  // Exactly one exit, with code 0, recorded by the fake instead of ending the test process.
  EXPECT_EQ(Fake().exitCodes, std::vector<UINT>{0});
  EXPECT_EQ(LauncherWindow::Instance(), nullptr);
  ASSERT_TRUE(ClearPassword());
}
