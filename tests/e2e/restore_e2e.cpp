// End to end, in a fresh prefix seeded from scan_repair.reg (tools/run-e2e.sh), as a user would:
// an unattended scan repairs the broken entries and writes its backup pair; a second start's
// Restore button opens that pair in the Restore Manager, Check All and Restore put every entry back
// with its type and data, the closing box says it is done, Finish shows the counts, Exit closes.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "cleaner_shell/main_form.h"
#include "e2e/e2e_entries.h"
#include "e2e/e2e_program.h"
#include "restore/res_list_form.h"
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

void Command(HWND window, int id) { PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

TEST(RestoreEndToEnd, RestoreButtonPutsTheRepairedEntriesBack) {
  const wizardtest::FixtureFiles files{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  files.SetUp();
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"ClvE2ERestore";
  RemoveTree(folder);
  ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));
  std::map<Entry, Snapshot> broken;
  for (const Entry& e : kBroken) {
    broken[e] = Read(e);
    ASSERT_TRUE(broken[e].present) << "broken entry not seeded: " << Show(e);
  }

  {  // The repair that writes the pair.
    ProgramProcess scan;
    ASSERT_TRUE(scan.Start(folder + L"\\Clerovan.exe", L"/Auto /Q /NoSplash /HideMain", folder));
    ASSERT_NE(WaitForFinalReport(scan, kRunLimitMs), nullptr);
    for (const Entry& e : kBroken) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
    for (HWND main : WindowsOf(scan.pi.dwProcessId, cleaner::kMainWindowClass)) PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(scan.WaitEnd(30000));
  }

  ProgramProcess program;
  ASSERT_TRUE(program.Start(folder + L"\\Clerovan.exe", L"/NoSplash", folder));
  HWND main = WaitForWindow(program, cleaner::kMainWindowClass, 30000);
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(cleaner::kRestorePicCB, BN_CLICKED), 0);
  HWND form = WaitForWindow(program, L"ClerovanResListForm", 30000);
  ASSERT_NE(form, nullptr) << "Restore opened no Restore Manager";
  HWND list = GetDlgItem(form, restore::kRestoreLV);
  for (int waited = 0; waited < 100 && ListView_GetItemCount(list) == 0; ++waited) Sleep(100);
  const int rows = ListView_GetItemCount(list);
  EXPECT_GE(rows, static_cast<int>(kBroken.size()));
  EXPECT_FALSE(IsWindowEnabled(main)) << "the Restore Manager is modal over the main window";

  Command(form, restore::kCheckAllLCB);
  Command(form, restore::kRestoreLCB);
  HWND box = WaitForWindow(program, L"#32770", 60000);
  ASSERT_NE(box, nullptr) << "no closing box";
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), L"The work on the checked entries is done.");
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  for (const auto& [e, snapshot] : broken) EXPECT_TRUE(Read(e) == snapshot) << "not restored exactly: " << Show(e);

  Command(form, restore::kFinishLCB);
  HWND report = GetDlgItem(form, restore::kFinalReportFrame);
  for (int waited = 0; waited < 50 && !IsWindowVisible(report); ++waited) Sleep(100);
  EXPECT_EQ(TextOf(GetDlgItem(report, restore::kRestoredItemsRL)), std::to_wstring(rows));
  EXPECT_EQ(TextOf(GetDlgItem(report, restore::kItemsFailedRL)), L"0");
  Command(form, restore::kExitLCB);
  for (int waited = 0; waited < 50 && IsWindow(form); ++waited) Sleep(100);
  EXPECT_FALSE(IsWindow(form));
  EXPECT_TRUE(IsWindowEnabled(main));

  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.WaitEnd(30000));
  RemoveTree(folder);
  files.TearDown();
}

}  // namespace
