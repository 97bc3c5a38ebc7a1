// The real Clerovan.exe as a new user meets its About window and language chooser: About from the
// main window and X, then Settings, its Language button, German picked with the keyboard and
// saved. It also finds the startup-entries snapshot written at the start. It drives the program's
// windows from outside, so it runs alone on the display.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "cleaner_shell/dialogs/about_form.h"
#include "cleaner_shell/dialogs/lang_form.h"
#include "cleaner_shell/dialogs/settings_form.h"
#include "cleaner_shell/main/main_form.h"
#include "platform/advanced_registry.h"
#include "platform/check_path.h"
#include "support/program_process.h"
#include "support/text_fit.h"

namespace {

const std::wstring kDist = SUITE_DIST_DIR;
const std::wstring kProductKey = L"Software\\Olvaren\\Registry Velmora 2012";
const std::wstring kHidden = L"HKEY_CURRENT_USER\\" + kProductKey +
                             L"\\{QZT482913-QXR7730561842-QPNX9958146-VZT937264-VXR8815092637-VPNX5527619}";

// The process's window of the class once it is visible; nullptr after the time is up.
HWND WaitForWindow(DWORD pid, const wchar_t* cls, DWORD ms) {
  for (DWORD waited = 0; waited < ms; waited += 100) {
    for (HWND h : testsupport::WindowsOf(pid, cls))
      if (IsWindowVisible(h)) return h;
    Sleep(100);
  }
  return nullptr;
}

bool WaitGone(HWND w, DWORD ms) {
  for (DWORD waited = 0; waited < ms && IsWindow(w); waited += 100) Sleep(100);
  return !IsWindow(w);
}

// Asked of the window itself: a styled button keeps its caption to itself.
std::wstring TextOf(HWND h) {
  wchar_t text[256] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &got);
  return text;
}

void Hold() {
  if (const char* hold = getenv("SUITE_HOLD_MS")) Sleep(strtoul(hold, nullptr, 10));
}

class ProgramWindows : public testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey.c_str());
    snapshot_ = kDist + L"\\SupOrgKeys.dat";
    DeleteFileW(snapshot_.c_str());
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey.c_str());
    DeleteFileW(snapshot_.c_str());
  }
  std::wstring snapshot_;
};

}  // namespace

TEST_F(ProgramWindows, AboutFromTheMainWindowAndGermanPickedInTheSettingsDialogsChooser) {
  testsupport::ProgramProcess program;
  ASSERT_TRUE(program.Start(kDist + L"\\Clerovan.exe", L"/NoSplash", kDist));
  const DWORD pid = program.pi.dwProcessId;
  HWND main = WaitForWindow(pid, cleaner::kMainWindowClass, 60000);
  ASSERT_NE(main, nullptr) << "the main window did not show";
  EXPECT_TRUE(platform::CheckPathExist(snapshot_)) << "no startup-entries snapshot after the start";

  // About: a click on the main window's button; X closes it.
  PostMessageW(GetDlgItem(main, cleaner::kBtnAbout), BM_CLICK, 0, 0);
  HWND about = WaitForWindow(pid, cleaner::AboutForm::kClassName, 20000);
  ASSERT_NE(about, nullptr) << "About did not open";
  // Modal over the main window: the window shows a moment before its modal loop disables the owner.
  for (int i = 0; i < 100 && IsWindowEnabled(main); ++i) Sleep(50);
  EXPECT_FALSE(IsWindowEnabled(main));
  EXPECT_EQ(TextOf(GetDlgItem(about, cleaner::kBuildL)), L"Build: 29072012F");
  Hold();
  PostMessageW(GetDlgItem(about, cleaner::kBtnCloseAbout), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitGone(about, 20000));

  // Settings, Language, then German with the keyboard (End, Enter) and Save.
  for (int i = 0; i < 100 && !IsWindowEnabled(main); ++i) Sleep(100);
  PostMessageW(GetDlgItem(main, cleaner::kBtnSettings), BM_CLICK, 0, 0);
  HWND settings = WaitForWindow(pid, cleaner::SettingsForm::kClassName, 20000);
  ASSERT_NE(settings, nullptr) << "Settings did not open";
  PostMessageW(GetDlgItem(settings, cleaner::kBtnSettingsLanguage), BM_CLICK, 0, 0);
  HWND chooser = WaitForWindow(pid, cleaner::LangForm::kClassName, 20000);
  ASSERT_NE(chooser, nullptr) << "the language chooser did not open";
  HWND list = GetDlgItem(chooser, cleaner::kLangList);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
  // A real click on the second icon (German), where the list places it.
  const LRESULT spacing = SendMessageW(list, LVM_GETITEMSPACING, FALSE, 0);
  RECT at{};
  GetWindowRect(list, &at);
  SetForegroundWindow(chooser);
  SetCursorPos(at.left + 2 + LOWORD(spacing) * 3 / 2, at.top + 2 + 16);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
  for (int i = 0; i < 100 && TextOf(chooser) != L"Sprache w\u00e4hlen"; ++i) Sleep(100);
  EXPECT_EQ(TextOf(chooser), L"Sprache w\u00e4hlen");
  EXPECT_EQ(TextOf(GetDlgItem(settings, cleaner::kBtnSettingsLanguage)), L"Sprache");
  EXPECT_EQ(TextOf(GetDlgItem(main, cleaner::kBtnAbout)), L"Info");
  Hold();
  PostMessageW(GetDlgItem(chooser, cleaner::kSaveLangCB), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitGone(chooser, 20000));
  EXPECT_EQ(platform::AdvancedRegistryCM().GetStringValue(kHidden, L"Default Language"), L"German.lng");

  PostMessageW(GetDlgItem(settings, cleaner::kBtnSettingsCancel), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitGone(settings, 20000));
  EXPECT_EQ(TextOf(GetDlgItem(main, cleaner::kBtnAbout)), L"Info");  // Cancel keeps the language
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.WaitEnd(30000));
}
