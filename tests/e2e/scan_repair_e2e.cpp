// End to end, in a fresh prefix seeded from scan_repair.reg (tools/run-e2e.sh): a quick scan in
// the scan window, every row checked and repaired, then exactly the broken entries are gone, the
// valid ones untouched, the backup pair lies in the backup folder, and restoring from it brings
// back every removed entry with its type and data.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_entries.h"
#include "engine/app_paths.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "engine/scan_system_paths.h"
#include "platform/language.h"
#include "platform/sounds.h"
#include "support/fake_services.h"
#include "ui/pump.h"
#include "wizard/qscan_form.h"
#include "wizard/scan_categories.h"
#include "wizard/wizard_fixture_files.h"

using namespace wizard;
using namespace e2e;

namespace {

const std::wstring kBackups = L"C:\\ClvE2EBackups";

TEST(ScanRepairEndToEnd, ScanCheckRepairAllThenRestoreFromTheBackup) {
  const wizardtest::FixtureFiles files{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  files.SetUp();
  engine::SetProductConstants();
  engine::Paths().RegBackupsPath = kBackups;
  CreateDirectoryW(kBackups.c_str(), nullptr);
  platform::LoadSoundPaths();

  // The seed is in place, broken and valid alike.
  std::map<Entry, Snapshot> valid;
  for (const Entry& e : kValid) {
    valid[e] = Read(e);
    ASSERT_TRUE(valid[e].present) << "valid entry not seeded: " << Show(e);
  }
  for (const Entry& e : kBroken) ASSERT_TRUE(Read(e).present) << "broken entry not seeded: " << Show(e);

  QScanForm* form = QScanForm::Load();
  ASSERT_NE(form, nullptr);
  form->Lists().OpenRegEdit = [](const std::wstring&) {};
  form->Show();
  engine::Scan().ScanMode = engine::kScanQuick;
  form->LoadScanCounter();
  ASSERT_EQ(QScanForm::Instance(), form);
  const std::vector<engine::DetectedError> rows = form->Lists().Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(form->Visible(QCtl::NextCB));

  // Every broken entry became a row; no valid one did.
  for (const Entry& e : kBroken) {
    bool found = false;
    for (const auto& r : rows) found = found || SameEntry(EntryOf(r), e);
    EXPECT_TRUE(found) << "broken entry not found: " << Show(e);
  }
  for (const auto& r : rows)
    for (const Entry& e : kValid) EXPECT_FALSE(SameEntry(EntryOf(r), e)) << "valid entry reported: " << Show(e);

  // What every row's entry holds before the repair.
  std::map<Entry, Snapshot> before;
  for (const auto& r : rows) before[EntryOf(r)] = Read(EntryOf(r));

  form->NextClick();
  form->Lists().SetAllChecked(true);
  form->FixErrorsClick();
  ASSERT_TRUE(form->Lists().Model().Repaired());

  for (const Entry& e : kBroken) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
  for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);
  for (const auto& [e, snapshot] : before) {
    if (!e.wholeKey) {
      EXPECT_FALSE(Read(e).present) << "repaired entry left: " << Show(e);
    }
  }

  // The pair in the backup folder.
  const std::wstring base = BackupBaseName(kBackups, testsupport::Fake().now);
  ASSERT_TRUE(BackupPairExists(base));

  // Restore every entry of the pair; each removed entry comes back with its type and data.
  size_t entries = 0;
  std::string failure;
  EXPECT_TRUE(e2e::RestoreAllFrom(base + L".rvreg", &entries, &failure)) << failure;
  EXPECT_EQ(entries, rows.size());
  for (const auto& [e, snapshot] : before) EXPECT_TRUE(Read(e) == snapshot) << "not restored exactly: " << Show(e);
  for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);

  DestroyWindow(form->hWnd());
  ui::DoEvents();
  files.TearDown();
}

}  // namespace
