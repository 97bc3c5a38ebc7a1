// The repair: the backup pair first, then the deletions; a whole key or a value by the row's
// category; no pair, no deletion; and everything removed comes back from the pair exactly.
#include <gtest/gtest.h>
#include <windows.h>

#include "engine/backup_format.h"
#include "engine/backup_restore.h"
#include "engine/scan_detected_error.h"
#include "platform/reg_key.h"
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

  // The own-format file brings every deleted entry back with its type and data; the key that
  // could not be deleted is no longer in it.
  engine::BackupFileReader reader(base_ + L".rvreg");
  std::optional<engine::BackupEntry> e;
  int restored = 0, entries = 0;
  while (reader.Next(&e)) {
    if (!e) continue;
    ++entries;
    if (e->typed && engine::RestoreRegEntry(e->root, e->subKey, e->name, e->data, e->typed->wholeKey, &*e->typed))
      ++restored;
  }
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(restored, 4);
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

// The files in a folder, without "." and "..".
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0) names.push_back(found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}

// When the pair would hold no entry (every checked row gone, changed or not carried, or none
// deleted after all) no pair is left and nothing is deleted; the rows keep their outcomes, and it
// is no failure. A row whose key path holds a NUL, which the registry would cut to its parent, is
// neither carried nor deleted.
TEST_F(RepairTest, WithNothingToBackUpNoPairIsLeftAndNothingIsDeleted) {
  key_.SetString(L"NulParent", L"v", L"C:\\missing\\v.exe");  // no sub key: a delete would take it whole
  key_.SetString(L"", L"Changed", L"C:\\missing\\before.exe");
  engine::DetectedError changed = Row(L"", L"Changed", kCatSoftLoc);
  changed.Has_Snapshot = true;
  changed.Snapshot_Digest = 1;  // the scan saw other bytes
  const std::wstring nulPath = std::wstring(L"NulParent\0Child", 15);
  key_.CreateKey(L"Parent\\Child");
  const struct {
    const char* what;
    std::vector<engine::DetectedError> rows;
    std::vector<RowOutcome> outcomes;
  } cases[] = {
      {"gone", {Row(L"", L"NeverThere", kCatSoftLoc)}, {RowOutcome::LeftGone}},
      {"changed", {changed}, {RowOutcome::LeftChanged}},
      {"a whole key whose path holds a NUL", {Row(nulPath, L"", kCatFileExt)}, {RowOutcome::NotRestorable}},
      {"a value whose key path holds a NUL", {Row(nulPath, L"v", kCatSoftLoc)}, {RowOutcome::NotRestorable}},
      {"none deleted after all: a key with a sub key", {Row(L"Parent", L"", kCatFileExt)}, {RowOutcome::Failed}},
      {"all of these, and an unchecked row",
       {Row(L"", L"NeverThere", kCatSoftLoc), changed, Row(nulPath, L"", kCatFileExt), Row(L"Parent", L"", kCatFileExt),
        Row(L"", L"Kept", kCatSoftLoc)},
       {RowOutcome::LeftGone, RowOutcome::LeftChanged, RowOutcome::NotRestorable, RowOutcome::Failed,
        RowOutcome::LeftUnchecked}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> checked(c.rows.size(), true);
    if (c.rows.size() > 1) checked.back() = false;
    const RepairReport report = RepairRows(c.rows, checked, base_);
    EXPECT_TRUE(report.Done());
    EXPECT_TRUE(report.nothingToBackUp);
    EXPECT_FALSE(report.backupWritten);
    EXPECT_EQ(report.outcomes, c.outcomes);
    EXPECT_EQ(report.fixed, 0);
    EXPECT_EQ(FilesIn(folder_), std::vector<std::wstring>{});
    EXPECT_TRUE(key_.ValueExists(L"NulParent", L"v"));
    EXPECT_TRUE(key_.ValueExists(L"", L"Changed"));
    EXPECT_TRUE(key_.ValueExists(L"", L"Kept"));
    EXPECT_TRUE(key_.KeyExists(L"Parent\\Child"));
  }
  EXPECT_TRUE(testsupport::Fake().messages.empty());
  // Nor does a row of its own delete the parent.
  EXPECT_FALSE(DeleteRow(Row(nulPath, L"", kCatFileExt)));
  EXPECT_FALSE(DeleteRow(Row(nulPath, L"v", kCatSoftLoc)));
  EXPECT_TRUE(key_.ValueExists(L"NulParent", L"v"));
}

// Exactly the entry found is deleted, only while it holds what the scan saw, and only when the
// pair written gives it back exactly; then a restore from the own-format file brings each back.
TEST_F(RepairTest, DeletesExactlyWhatWasFoundAndOnlyWhatThePairGivesBack) {
  const std::string odd("C\0:\0\\\0x", 7);
  const std::wstring crlf = L"Line\r\nBreak", sep = L"a^_p@t_^b";
  key_.SetString(L"E", L"Tool", L"C:\\present\\tool.exe");
  key_.SetString(L"E", L"\\Tool", L"C:\\missing\\tool.exe");
  key_.SetString(L"E", L"", L"default stays");
  key_.SetString(L"E", L"@", L"C:\\missing\\at.exe");
  key_.SetString(L"E", crlf, L"C:\\missing\\crlf.exe");
  key_.SetString(L"E", sep, L"C:\\missing\\sep.exe");
  key_.SetRaw(L"E", L"Odd", REG_SZ, odd.data(), static_cast<DWORD>(odd.size()));
  key_.SetString(L"E", L"Changed", L"C:\\missing\\before.exe");
  key_.SetString(L"Line\r\nKey", L"v", L"C:\\missing\\v.exe");
  key_.SetString(L"Sep^_P@T_^Key", L"v", L"C:\\missing\\v.exe");
  key_.SetString(L"Old*_P@T_*Key", L"v*_P@T_*", L"C:\\missing\\*_P@T_*.exe");
  const std::wstring rootValue = L"RepairTestRootValue" + std::to_wstring(GetCurrentProcessId());
  {
    platform::RegKey root;
    ASSERT_EQ(root.Open(HKEY_CURRENT_USER, L"", KEY_SET_VALUE), ERROR_SUCCESS);
    const std::wstring data = L"C:\\missing\\root.exe";
    ASSERT_EQ(RegSetValueExW(root.get(), rootValue.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                             static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  engine::DetectedError inRoot = Row(L"", rootValue, kCatSoftLoc);
  inRoot.Sub_Key.clear();

  auto row = [&](const std::wstring& sub, const std::wstring& name, bool backslash = false) {
    engine::DetectedError r = Row(sub, backslash ? name.substr(1) : name, kCatSoftLoc);
    r.Name_Had_Backslash = backslash;
    DWORD type = 0;
    std::string bytes;
    if (key_.GetRaw(sub, r.ExactName(), &type, &bytes)) {
      r.Has_Snapshot = true;
      r.Snapshot_Digest = engine::ValueDigest(type, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
      // The text the scan reported: a string recorded from it is read only once, before its delete.
      r.Value_Data.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
      r.Value_Data.resize(wcsnlen(r.Value_Data.c_str(), r.Value_Data.size()));
    }
    return r;
  };
  const struct {
    const char* what;
    engine::DetectedError row;
    RowOutcome outcome;
  } cases[] = {
      {"a leading backslash names another value", row(L"E", L"\\Tool", true), RowOutcome::Deleted},
      {"a value named @", row(L"E", L"@"), RowOutcome::Deleted},
      {"a name with a line break", row(L"E", crlf), RowOutcome::Deleted},
      {"a name holding the field separator", row(L"E", sep), RowOutcome::Deleted},
      {"an odd-length string", row(L"E", L"Odd"), RowOutcome::Deleted},
      {"changed since the scan", row(L"E", L"Changed"), RowOutcome::LeftChanged},
      {"gone since the scan", row(L"E", L"NeverThere"), RowOutcome::LeftGone},
      {"a key with a line break", row(L"Line\r\nKey", L"v"), RowOutcome::Deleted},
      {"a key holding the field separator", row(L"Sep^_P@T_^Key", L"v"), RowOutcome::Deleted},
      {"a key and name holding the older separator", row(L"Old*_P@T_*Key", L"v*_P@T_*"), RowOutcome::Deleted},
      // A restore never writes to a root itself, so the pair cannot give it back.
      {"a value of the root itself", inRoot, RowOutcome::NotRestorable},
  };
  key_.SetString(L"E", L"Changed", L"C:\\missing\\after.exe");
  std::vector<engine::DetectedError> rows;
  for (const auto& c : cases) rows.push_back(c.row);
  const RepairReport report = RepairRows(rows, std::vector<bool>(rows.size(), true), base_);
  ASSERT_TRUE(report.backupWritten);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(report.outcomes[i], cases[i].outcome) << cases[i].what;
  EXPECT_EQ(report.fixed, 8);
  EXPECT_EQ(report.leftAlone, 3);
  EXPECT_NE(OutcomeTextEntry(RowOutcome::LeftChanged), 0);
  EXPECT_NE(OutcomeTextEntry(RowOutcome::NotRestorable), OutcomeTextEntry(RowOutcome::LeftGone));

  // Every neighbour stays as it was.
  DWORD type = 0;
  std::string bytes;
  EXPECT_TRUE(key_.ValueExists(L"E", L"Tool"));
  ASSERT_TRUE(key_.GetRaw(L"E", L"", &type, &bytes));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data())), L"default stays");
  EXPECT_TRUE(key_.ValueExists(L"E", L"Changed"));
  {
    platform::RegKey root;
    ASSERT_EQ(root.Open(HKEY_CURRENT_USER, L"", KEY_SET_VALUE), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(root.get(), rootValue.c_str()), ERROR_SUCCESS) << "the root's value was deleted";
  }

  // The pair holds exactly the deleted entries; through the one reader each comes back under its
  // exact key path and name, with type and bytes.
  engine::BackupFileReader reader(base_ + L".rvreg");
  std::optional<engine::BackupEntry> e;
  int entries = 0;
  while (reader.Next(&e)) {
    if (!e) continue;
    ++entries;
    ASSERT_FALSE(e->unreadable);
    ASSERT_TRUE(e->typed);
    EXPECT_TRUE(engine::RestoreRegEntry(e->root, e->subKey, e->name, e->data, e->typed->wholeKey, &*e->typed));
  }
  EXPECT_EQ(entries, report.fixed);
  for (const std::wstring& name : {std::wstring(L"\\Tool"), std::wstring(L"@"), crlf, sep})
    EXPECT_TRUE(key_.ValueExists(L"E", name));
  EXPECT_TRUE(key_.ValueExists(L"Line\r\nKey", L"v"));
  EXPECT_TRUE(key_.ValueExists(L"Sep^_P@T_^Key", L"v"));
  EXPECT_TRUE(key_.ValueExists(L"Old*_P@T_*Key", L"v*_P@T_*"));
  EXPECT_FALSE(key_.KeyExists(L"Sep^_P?T_^Key"));
  EXPECT_FALSE(key_.KeyExists(L"Line  Key"));
  ASSERT_TRUE(key_.GetRaw(L"E", L"Odd", &type, &bytes));
  EXPECT_EQ(bytes, odd);
  ASSERT_TRUE(key_.GetRaw(L"E", L"", &type, &bytes));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data())), L"default stays");
}

}  // namespace
