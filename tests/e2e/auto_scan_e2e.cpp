// End to end, in a fresh prefix seeded from scan_repair.reg (tools/run-e2e.sh): the real
// Clerovan.exe from a copy of the program folder, started for an unattended quick scan. It scans,
// repairs without asking, writes the backup pair next to itself and the scan statistics, and stays
// up on the final report with its main window hidden; a second start brings that window to the
// front. "/Shut" is not run for real: tests never
// shut a session down; its rule is covered through the shutdown seam.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_entries.h"
#include "e2e/e2e_program.h"
#include "launcher/status_rows.h"
#include "platform/advanced_registry.h"
#include "support/program_process.h"
#include "wizard/qscan_form.h"
#include "wizard/wizard_fixture_files.h"

using namespace e2e;
using testsupport::ProgramProcess;
using testsupport::WindowsOf;

namespace {

const std::wstring kStatics = L"HKEY_CURRENT_USER\\Software\\Olvaren\\Registry Velmora 2012\\Scan Statics";
constexpr DWORD kRunLimitMs = 300000;

class AutoScanEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    files.SetUp();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"ClvE2EProgram";
    RemoveTree(folder);
    ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));
    for (const Entry& e : kValid) {
      valid[e] = Read(e);
      ASSERT_TRUE(valid[e].present) << "valid entry not seeded: " << Show(e);
    }
    for (const Entry& e : kBroken) {
      broken[e] = Read(e);
      ASSERT_TRUE(broken[e].present) << "broken entry not seeded: " << Show(e);
    }
  }
  void TearDown() override {
    RemoveTree(folder);
    files.TearDown();
  }

  bool Start(const std::wstring& args) { return program.Start(folder + L"\\Clerovan.exe", args, folder); }

  // Exactly the broken entries are gone, the pair lies in RegBackups, the statistics count its
  // entries, and restoring the pair brings every broken entry back as it was.
  void CheckRepairBackupAndStatistics() {
    for (const Entry& e : kBroken) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
    for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);

    const std::wstring backups = folder + L"\\RegBackups";
    std::vector<std::wstring> names = FilesIn(backups);
    ASSERT_EQ(names.size(), 2u) << "expected one backup pair in " << Utf8(backups);
    std::wstring base = names[0].substr(0, names[0].rfind(L'.'));
    EXPECT_TRUE(wizard::BackupPairExists(backups + L"\\" + base)) << Utf8(base);
    EXPECT_EQ(base.rfind(L"Backup (", 0), 0u) << Utf8(base);

    platform::AdvancedRegistryCM reg;
    EXPECT_FALSE(reg.GetStringValue(kStatics, L"Last Scan Operation").empty());
    const std::wstring last = reg.GetStringValue(kStatics, L"Last Detected Errors");
    // The fresh prefix had no totals before this first scan.
    EXPECT_EQ(reg.GetStringValue(kStatics, L"Total Detected Errors"), last);

    size_t entries = 0;
    std::string failure;
    EXPECT_TRUE(RestoreAllFrom(backups + L"\\" + base + L".rvreg", &entries, &failure)) << failure;
    EXPECT_GE(entries, kBroken.size());
    EXPECT_EQ(last, std::to_wstring(entries));
    for (const auto& [e, snapshot] : broken) EXPECT_TRUE(Read(e) == snapshot) << "not restored exactly: " << Show(e);
    for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);
  }

  const wizardtest::FixtureFiles files{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  std::wstring folder;
  std::map<Entry, Snapshot> valid, broken;
  ProgramProcess program;
};

// Without "/Shut" the run ends on the final report: the scan window stays, the main window was
// loaded but never shown, and closing the main window ends the program.
TEST_F(AutoScanEndToEnd, QuickScanRepairsWithoutAskingAndStaysOnTheFinalReport) {
  ASSERT_TRUE(Start(L"/Auto /Q /NoSplash /HideMain"));
  HWND form = WaitForFinalReport(program, kRunLimitMs);
  ASSERT_NE(form, nullptr) << (program.WaitEnd(0) ? "the program ended before its final report"
                                                   : "no final report in time");
  EXPECT_TRUE(IsWindowVisible(form));
  const std::vector<HWND> main = WindowsOf(program.pi.dwProcessId, L"ClerovanMainForm");
  ASSERT_EQ(main.size(), 1u);
  EXPECT_FALSE(IsWindowVisible(main[0]));
  // The scan window's caption shows the program's own icon, the one of its main window.
  for (int index : {GCLP_HICON, GCLP_HICONSM})
    EXPECT_EQ(GetClassLongPtrW(form, index), GetClassLongPtrW(main[0], index)) << index;
  // No box waits for a person: the process has no dialog window.
  EXPECT_TRUE(WindowsOf(program.pi.dwProcessId, L"#32770").empty());

  HWND report = Control(form, wizard::QCtl::FinalReport_Frame);
  const std::wstring found = TextOf(Control(report, wizard::QCtl::TotalErrorsRL));
  EXPECT_EQ(TextOf(Control(report, wizard::QCtl::FixedErrorsRL)), found);
  EXPECT_EQ(TextOf(Control(report, wizard::QCtl::FailFixedRL)), L"0");
  EXPECT_EQ(TextOf(Control(report, wizard::QCtl::NotFixedErrorsRL)), L"0");

  CheckRepairBackupAndStatistics();
  EXPECT_EQ(platform::AdvancedRegistryCM().GetStringValue(kStatics, L"Last Detected Errors"), found);
  // The launcher's registry row reads the date this scan wrote, and calls it fresh.
  const launcher::StatusRowSpec& row = launcher::SpecOf(launcher::StatusRow::Registry);
  SYSTEMTIME today;
  GetLocalTime(&today);
  const std::wstring date = launcher::ReadRowCaption(row, L"-", today);
  EXPECT_EQ(date, platform::AdvancedRegistryCM().GetStringValue(kStatics, L"Last Scan Operation"));
  EXPECT_TRUE(launcher::IsFresh(row, date, L"-", today)) << date;

  // Never locked out: a second start brings the hidden main window to the front, then ends.
  ProgramProcess second;
  ASSERT_TRUE(second.Start(folder + L"\\Clerovan.exe", L"", folder));
  ASSERT_TRUE(second.WaitEnd(30000)) << "the second start did not end";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(IsWindowVisible(main[0])) << "the second start did not show the main window";
  EXPECT_FALSE(IsIconic(main[0]));
  EXPECT_FALSE(program.WaitEnd(0)) << "the first instance must run on";

  PostMessageW(main[0], WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitEnd(30000)) << "closing the main window did not end the program";
  EXPECT_EQ(program.ExitCode(), 0u);
}

}  // namespace
