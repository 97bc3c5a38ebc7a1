// The repair: the backup pair first, then the deletions; a whole key or a value by the row's
// category; no pair, no deletion; and everything removed comes back from the pair exactly.
#include <gtest/gtest.h>
#include <windows.h>

#include "engine/backup_format.h"
#include "engine/restore_entry.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"
#include "wizard/repair.h"
#include "wizard/scan_categories.h"

using namespace wizard;

namespace {

class RepairTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"RepairTest" + std::to_wstring(GetCurrentProcessId());
    base_ = BackupBaseName(folder_, testsupport::Fake().now);
    key_.SetString(L"", L"Gone", L"C:\\missing\\gone.exe");
    key_.SetString(L"", L"Expand", L"%windir%\\missing.exe", REG_EXPAND_SZ);
    key_.SetDword(L"", L"Count", 7);
    key_.SetString(L"", L"Kept", L"C:\\missing\\kept.exe");
    key_.CreateKey(L".ext\\OpenWithList");
    key_.SetString(L".ext\\OpenWithList", L"MRUList", L"");
  }
  void TearDown() override {
    DeleteFileW((base_ + L".reg").c_str());
    DeleteFileW((base_ + L".rvreg").c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  engine::DetectedError Row(const std::wstring& sub, const std::wstring& name, std::int32_t category) const {
    engine::DetectedError e;
    e.Risk_Level = L"High";
    e.HKEY_Root = L"HKEY_CURRENT_USER";
    e.Sub_Key = sub.empty() ? key_.SubKey() : key_.SubKey() + L"\\" + sub;
    e.Value_Name = name;
    e.Error_Description = category == kCatFileExt ? L"File Extensions" : L"Software Locations";
    e.Category = category;
    return e;
  }

  testsupport::ScratchKey key_;
  std::wstring folder_, base_;
};

TEST(BackupName, DateAndTimeWithCommas) {
  EXPECT_EQ(BackupBaseName(L"C:\\B", SYSTEMTIME{2012, 7, 0, 29, 14, 5, 9, 0}), L"C:\\B\\Backup (2012-07-29 14,05,09)");
}

TEST_F(RepairTest, WritesThePairFirstThenDeletesValuesAndWholeKeysByCategory) {
  std::vector<engine::DetectedError> rows = {Row(L"", L"Gone", kCatSoftLoc), Row(L"", L"Expand", kCatSoftLoc),
                                             Row(L"", L"Count", kCatSharedDlls), Row(L"", L"Kept", kCatSoftLoc),
                                             Row(L".ext\\OpenWithList", L"", kCatFileExt),
                                             Row(L"Parent", L"", kCatFileExt)};
  // Even a text that looks like the file-extension category does not make a value row a key row.
  rows[3].Error_Description = L"File Extensions";
  key_.CreateKey(L"Parent\\Child");  // a key with sub keys is not deleted
  const std::vector<bool> checked = {true, true, true, false, true, true};
  const RepairReport report = RepairRows(rows, checked, base_);
  ASSERT_TRUE(report.backupWritten);
  EXPECT_TRUE(BackupPairExists(base_));
  EXPECT_FALSE(key_.ValueExists(L"", L"Gone"));
  EXPECT_FALSE(key_.ValueExists(L"", L"Expand"));
  EXPECT_FALSE(key_.ValueExists(L"", L"Count"));
  EXPECT_TRUE(key_.ValueExists(L"", L"Kept"));
  EXPECT_FALSE(key_.KeyExists(L".ext\\OpenWithList"));
  EXPECT_TRUE(key_.KeyExists(L".ext"));
  const std::vector<RowOutcome> want = {RowOutcome::Deleted, RowOutcome::Deleted, RowOutcome::Deleted,
                                        RowOutcome::LeftUnchecked, RowOutcome::Deleted, RowOutcome::Failed};
  EXPECT_EQ(report.outcomes, want);
  EXPECT_EQ(report.fixed, 4);
  EXPECT_EQ(report.ignored, 1);
  EXPECT_EQ(report.failed, 1);

  // The own-format file brings every deleted entry back with its type and data.
  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(base_ + L".rvreg", &lines));
  int restored = 0;
  for (const std::wstring& line : lines) {
    const auto f = engine::SplitBackupEntryLine(line);
    if (f.size() < 7) continue;
    const auto typed = engine::ParseTypedField(f[6]);
    const bool keyOnly = typed && typed->wholeKey;
    if (engine::RestoreRegEntry(f[0], f[1], f[2], f[3], keyOnly, typed ? &*typed : nullptr)) ++restored;
  }
  EXPECT_EQ(restored, 5);
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(key_.GetRaw(L"", L"Expand", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
  ASSERT_TRUE(key_.GetRaw(L"", L"Count", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(*reinterpret_cast<const DWORD*>(bytes.data()), 7u);
  EXPECT_TRUE(key_.ValueExists(L".ext\\OpenWithList", L"MRUList"));
  EXPECT_TRUE(key_.ValueExists(L"", L"Gone"));
}

TEST_F(RepairTest, WhenThePairCannotBeWrittenNothingIsDeleted) {
  // The backup folder lies below a file, so it can be neither made nor written.
  const std::wstring blocker = folder_ + L".file";
  HANDLE h = CreateFileW(blocker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  const std::wstring base = BackupBaseName(blocker + L"\\RegBackups", testsupport::Fake().now);
  const std::vector<engine::DetectedError> rows = {Row(L"", L"Gone", kCatSoftLoc),
                                                   Row(L".ext\\OpenWithList", L"", kCatFileExt)};
  const RepairReport report = RepairRows(rows, {true, true}, base);
  EXPECT_FALSE(report.backupWritten);
  EXPECT_TRUE(key_.ValueExists(L"", L"Gone"));
  EXPECT_TRUE(key_.KeyExists(L".ext\\OpenWithList"));
  EXPECT_EQ(report.fixed + report.failed + report.ignored, 0);
  EXPECT_EQ(report.outcomes, std::vector<RowOutcome>(2, RowOutcome::None));
  DeleteFileW(blocker.c_str());
}

}  // namespace
