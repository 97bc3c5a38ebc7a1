// End to end, in a fresh prefix seeded from scan_repair.reg (tools/run-e2e.sh), as a user would:
// an unattended scan repairs the broken entries and writes its backup pair; a second start's
// Restore button opens the backup list, where the backup is checked and restored whole; a second
// repair and a third start then open the newer backup from the list in the Restore Manager, whose
// Check All and Restore put every entry back. Each time every entry comes back with its type and
// data, and the valid entries stay as they were.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "cleaner_shell/main/main_form.h"
#include "e2e/e2e_entries.h"
#include "e2e/e2e_program.h"
#include "restore/restore_manager_form.h"
#include "restore/backup_list_form.h"
#include "support/program_process.h"
#include "wizard/wizard_fixture_files.h"

using namespace e2e;
using testsupport::ProgramProcess;
using testsupport::WindowsOf;

namespace {

constexpr DWORD kRunLimitMs = 300000;

// The first window of a class the process shows within the time, or nullptr.
HWND WaitForWindow(const ProgramProcess& program, const std::wstring& cls, DWORD ms) {
  for (DWORD waited = 0; waited < ms; waited += 100) {
    for (HWND h : WindowsOf(program.pi.dwProcessId, cls))
      if (IsWindowVisible(h)) return h;
    if (program.WaitEnd(100)) return nullptr;
  }
  return nullptr;
}

bool WaitGone(HWND window) {
  for (int waited = 0; waited < 100 && IsWindow(window); ++waited) Sleep(100);
  return !IsWindow(window);
}

void Command(HWND window, int id) { PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

// The closing box of a command: its text, answered with OK.
std::wstring AnswerBox(const ProgramProcess& program) {
  HWND box = WaitForWindow(program, L"#32770", 60000);
  if (!box) return L"<no box>";
  const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  WaitGone(box);
  return text;
}

class RestoreEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    files_.SetUp();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"ClvE2ERestore";
    RemoveTree(folder_);
    ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder_));
    for (const Entry& e : kBroken) {
      broken_[e] = Read(e);
      ASSERT_TRUE(broken_[e].present) << "broken entry not seeded: " << Show(e);
    }
    for (const Entry& e : kValid) valid_[e] = Read(e);
  }
  void TearDown() override {
    RemoveTree(folder_);
    files_.TearDown();
  }

  // An unattended scan and repair, which writes one backup pair.
  void Repair() {
    ProgramProcess scan;
    ASSERT_TRUE(scan.Start(folder_ + L"\\Clerovan.exe", L"/Auto /Q /NoSplash /HideMain", folder_));
    ASSERT_NE(WaitForFinalReport(scan, kRunLimitMs), nullptr);
    for (const Entry& e : kBroken) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
    for (HWND main : WindowsOf(scan.pi.dwProcessId, cleaner::kMainWindowClass)) PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(scan.WaitEnd(30000));
  }

  // A start of the program and its main window's Restore: the backup list, modal over the main
  // window, with the newest of its rows selected; nullptr when it does not come.
  HWND OpenBackupList(ProgramProcess& program, HWND* main, int rows) {
    if (!program.Start(folder_ + L"\\Clerovan.exe", L"/NoSplash", folder_)) return nullptr;
    *main = WaitForWindow(program, cleaner::kMainWindowClass, 30000);
    if (!*main) return nullptr;
    PostMessageW(*main, WM_COMMAND, MAKEWPARAM(cleaner::kRestorePicCB, BN_CLICKED), 0);
    HWND form = WaitForWindow(program, restore::RestoreForm::kClassName, 30000);
    if (!form) return nullptr;
    HWND list = GetDlgItem(form, restore::kLvwRegBackups);
    EXPECT_EQ(ListView_GetItemCount(list), rows);
    EXPECT_FALSE(IsWindowEnabled(*main)) << "the backup list is modal over the main window";
    PostMessageW(list, WM_KEYDOWN, VK_END, 0);
    for (int waited = 0; waited < 50 && ListView_GetNextItem(list, -1, LVNI_SELECTED) != rows - 1; ++waited) Sleep(100);
    return form;
  }

  void ExpectAllBack() {
    for (const auto& [e, snapshot] : broken_) EXPECT_TRUE(Read(e) == snapshot) << "not restored exactly: " << Show(e);
    for (const auto& [e, snapshot] : valid_) EXPECT_TRUE(Read(e) == snapshot) << "valid entry changed: " << Show(e);
  }

  wizardtest::FixtureFiles files_{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  std::wstring folder_;
  std::map<Entry, Snapshot> broken_, valid_;
};

TEST_F(RestoreEndToEnd, TheBackupListRestoresWholeBackupsAndHandsOneToTheRestoreManager) {
  Repair();
  {  // The backup list: check the backup, Restore.
    ProgramProcess program;
    HWND main = nullptr;
    HWND form = OpenBackupList(program, &main, 1);
    ASSERT_NE(form, nullptr) << "Restore opened no backup list";
    Command(form, restore::kCheckItemRF);
    Command(form, restore::kRestoreRF);
    EXPECT_EQ(AnswerBox(program), L"The checked backups have been restored.");
    ExpectAllBack();
    Command(form, restore::kCloseRF);
    EXPECT_TRUE(WaitGone(form));
    EXPECT_TRUE(IsWindowEnabled(main));
    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitEnd(30000));
  }

  Sleep(1100);  // the next pair's name is a second later
  Repair();
  {  // The newer backup from the list, opened in the Restore Manager.
    ProgramProcess program;
    HWND main = nullptr;
    HWND form = OpenBackupList(program, &main, 2);
    ASSERT_NE(form, nullptr) << "Restore opened no backup list";
    Command(form, restore::kRestoreManRF);
    EXPECT_TRUE(WaitGone(form)) << "the list closes first";
    HWND manager = WaitForWindow(program, L"ClerovanResListForm", 30000);
    ASSERT_NE(manager, nullptr) << "no Restore Manager";
    EXPECT_FALSE(IsWindowEnabled(main)) << "the Restore Manager is modal over the main window";
    HWND rows = GetDlgItem(manager, restore::kRestoreLV);
    for (int waited = 0; waited < 100 && ListView_GetItemCount(rows) == 0; ++waited) Sleep(100);
    EXPECT_GE(ListView_GetItemCount(rows), static_cast<int>(kBroken.size()));
    Command(manager, restore::kCheckAllLCB);
    Command(manager, restore::kRestoreLCB);
    EXPECT_EQ(AnswerBox(program), L"The work on the checked entries is done.");
    ExpectAllBack();
    Command(manager, restore::kExitLCB);
    EXPECT_TRUE(WaitGone(manager));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(FindWindowW(restore::RestoreForm::kClassName, nullptr), nullptr) << "the list does not come back";
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.WaitEnd(30000));
  }
}

}  // namespace
