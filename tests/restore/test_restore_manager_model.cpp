#include <gtest/gtest.h>

#include <map>

#include "engine/backup_writer.h"
#include "platform/busy_guard.h"
#include "restore/restore_manager_model.h"
#include "restore_fixture.h"
#include "support/scratch_key.h"

using restore::ActionCounts;
using restore::BackupFormat;
using restore::RestoreManagerModel;
using restore::RowMark;
using restoretest::BackupFolder;
using testsupport::ScratchKey;

namespace {

const std::wstring S = L"^_P@T_^";
const std::wstring kHKCU = L"HKEY_CURRENT_USER";

struct Raw {
  DWORD type;
  std::string bytes;
  bool operator==(const Raw&) const = default;
};

std::string Bytes(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// Every kind of value, one with a name the ANSI code page cannot hold, one named "@".
std::map<std::wstring, Raw> SampleValues() {
  const DWORD dw = 0x12345678;
  const ULONGLONG qw = 0x0102030405060708ull;
  const wchar_t expand[] = L"%windir%\\x.dll";
  const wchar_t multi[] = L"one\0two\0";
  const wchar_t text[] = L"C:\\Programs\\\x0416.exe";
  const BYTE binary[] = {0, 1, 2, 0xFE, 0xFF};
  return {
      {L"Text", {REG_SZ, Bytes(text, sizeof text)}},
      {L"Expand", {REG_EXPAND_SZ, Bytes(expand, sizeof expand)}},
      {L"Multi", {REG_MULTI_SZ, Bytes(multi, sizeof multi)}},
      {L"Dword", {REG_DWORD, Bytes(&dw, 4)}},
      {L"Qword", {REG_QWORD, Bytes(&qw, 8)}},
      {L"Binary", {REG_BINARY, Bytes(binary, sizeof binary)}},
      {L"\x65E5\x672C\x0416", {REG_SZ, Bytes(L"x", 4)}},
      {L"@", {REG_DWORD, Bytes(&dw, 4)}},
  };
}

// Writes the scratch tree, backs every value up (and the ".ext" key whole) as a repair would,
// then deletes the tree. Returns the pair's ".reg" file name.
std::wstring BackUpAndDelete(ScratchKey& key, const BackupFolder& folder) {
  for (const auto& [name, raw] : SampleValues())
    key.SetRaw(L"Values", name, raw.type, raw.bytes.data(), static_cast<DWORD>(raw.bytes.size()));
  key.SetString(L".ext\\OpenWithList", L"a", L"app.exe");
  key.SetDword(L".ext\\OpenWithList", L"n", 3);

  engine::RegBackUPCM writer;
  writer.FilePath(folder.File(L"pair"));
  auto add = [&](const std::wstring& sub, const std::wstring& name, const std::wstring& description, bool wholeKey) {
    engine::BackupEntry entry = restoretest::RecordedEntry(sub, name, L"High", description, wholeKey);
    EXPECT_TRUE(entry.typed.has_value()) << sub << L" " << name;
    entry.data = L"shown text";
    writer.AddEntry(std::move(entry));
  };
  for (const auto& [name, raw] : SampleValues()) add(key.SubKey() + L"\\Values", name, L"Fonts", false);
  add(key.SubKey() + L"\\.ext\\OpenWithList", L"", L"File Extensions", true);
  EXPECT_TRUE(writer.DoBackUP());
  RegDeleteTreeW(HKEY_CURRENT_USER, key.SubKey().c_str());
  return L"pair.reg";
}

void ExpectSampleTreeBack(const ScratchKey& key) {
  for (const auto& [name, raw] : SampleValues()) {
    Raw got{};
    ASSERT_TRUE(key.GetRaw(L"Values", name, &got.type, &got.bytes)) << name.size();
    EXPECT_EQ(got, raw) << raw.type;
  }
  EXPECT_FALSE(key.ValueExists(L"Values", L""));  // "@" was a value of that name, not the default
  Raw got{};
  ASSERT_TRUE(key.GetRaw(L".ext\\OpenWithList", L"n", &got.type, &got.bytes));
  EXPECT_EQ(got.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_TRUE(key.ValueExists(L".ext\\OpenWithList", L"a"));
}

}  // namespace

TEST(RestoreManagerModel, RestoresEveryTypeExactly) {
  ScratchKey key;
  BackupFolder folder;
  const std::wstring file = BackUpAndDelete(key, folder);
  ASSERT_FALSE(key.KeyExists(L"Values"));

  RestoreManagerModel session;
  int steps = 0;
  ASSERT_TRUE(session.Load(folder.Path(), file, [&](const restore::BackupFile&) { ++steps; }));
  EXPECT_GT(steps, session.RowCount());  // the header lines too
  EXPECT_EQ(session.Format(), BackupFormat::Current);
  EXPECT_EQ(session.KeysCount(), 9);
  ASSERT_EQ(session.RowCount(), 9);
  EXPECT_EQ(session.Counters().total, 9);

  session.CheckAll();
  std::int32_t lastDone = 0;
  const ActionCounts counts = session.RestoreChecked([&](std::int32_t done, std::int32_t total) {
    EXPECT_EQ(platform::CurrentWork(), platform::BusyWork::Restore);
    EXPECT_EQ(total, 9);
    lastDone = done;
  });
  EXPECT_EQ(lastDone, 9);
  EXPECT_EQ(counts.done, 9);
  EXPECT_EQ(counts.failed, 0);
  EXPECT_FALSE(platform::IsBusy());
  for (std::int32_t i = 0; i < session.RowCount(); ++i) EXPECT_EQ(session.Mark(i), RowMark::Restored);
  ExpectSampleTreeBack(key);
}

TEST(RestoreManagerModel, OutcomesMarksAndCounters) {
  ScratchKey key;
  BackupFolder folder;
  const std::wstring sub = key.SubKey();
  // Checked and sound; checked with a damaged typed field; unchecked; checked under a root that
  // does not exist; checked and cut short.
  folder.Write(L"b.rvreg",
               restoretest::CurrentFile(kHKCU + S + sub + L"\\A" + S + L"v" + S + L"text" + S + L"Low" + S + L"Fonts\r\n" +
                                        kHKCU + S + sub + L"\\B" + S + L"v" + S + L"text" + S + L"Low" + S + L"Fonts" + S + L"4:zz\r\n" +
                                        kHKCU + S + sub + L"\\C" + S + L"v" + S + L"text" + S + L"Low" + S + L"Fonts\r\n" +
                                        L"HKEY_NOWHERE" + S + L"k" + S + L"v" + S + L"text" + S + L"Low" + S + L"Fonts\r\n" +
                                        kHKCU + S + sub + L"\\D" + S + L"v" + S + L"text\r\n",
                                        L"//KeysCount = 5"));
  RestoreManagerModel session;
  EXPECT_EQ(session.RestoreChecked().done, 0);  // nothing loaded: nothing at all
  ASSERT_TRUE(session.Load(folder.Path(), L"b.reg"));
  EXPECT_FALSE(session.AnyChecked());
  session.CheckAll();
  session.SetChecked(2, false);
  const ActionCounts first = session.RestoreChecked();
  EXPECT_EQ(first.done, 1);
  EXPECT_EQ(first.failed, 3);
  EXPECT_EQ(first.ignored, 1);
  EXPECT_EQ(session.Mark(0), RowMark::Restored);
  EXPECT_EQ(session.Mark(1), RowMark::NotRestored);
  EXPECT_EQ(session.Mark(2), RowMark::NotChecked);
  EXPECT_EQ(session.Mark(3), RowMark::NotRestored);
  EXPECT_EQ(session.Mark(4), RowMark::NotRestored);
  // The damaged and the short row wrote nothing, not even their text or their key.
  EXPECT_FALSE(key.KeyExists(L"B"));
  EXPECT_FALSE(key.KeyExists(L"D"));
  EXPECT_FALSE(key.KeyExists(L"C"));
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(key.GetRaw(L"A", L"v", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

  // A second restore within the load adds up.
  session.RestoreChecked();
  EXPECT_EQ(session.Counters().restored, 2);
  EXPECT_EQ(session.Counters().failed, 6);
  EXPECT_EQ(session.Counters().ignored, 2);
  EXPECT_EQ(session.Counters().total, 5);

  // A new reading starts the counters afresh.
  ASSERT_TRUE(session.Load(folder.Path(), L"b.reg"));
  EXPECT_EQ(session.Counters().restored, 0);
  EXPECT_EQ(session.Mark(0), RowMark::None);
  EXPECT_EQ(session.FirstColumn(0), L"Low");

  EXPECT_FALSE(session.Load(folder.Path(), L"missing.reg"));
  EXPECT_EQ(session.Format(), BackupFormat::None);
  EXPECT_EQ(session.RowCount(), 0);
}

TEST(RestoreManagerModel, OlderFormatRestoredRowsLeaveTheList) {
  ScratchKey key;
  BackupFolder folder;
  const std::wstring O = L"*_P@T_*";
  folder.Write(L"old.rvreg", kHKCU + L"\\" + key.SubKey() + L"\\A" + O + L"v" + O + L"1\r\n" + kHKCU + L"\\" +
                                 key.SubKey() + L"\\B" + O + L"v" + O + L"2\r\n" + L"HKEY_NOWHERE\\k" + O + L"v" + O +
                                 L"3\r\n" + kHKCU + L"\\" + key.SubKey() + L"\\D" + O + L"v" + O + L"4\r\n");
  RestoreManagerModel session;
  ASSERT_TRUE(session.Load(folder.Path(), L"old.reg"));
  ASSERT_EQ(session.Format(), BackupFormat::Old);
  EXPECT_EQ(session.FirstColumn(0), kHKCU);
  session.CheckAll();
  session.SetChecked(1, false);
  const ActionCounts counts = session.RestoreChecked();
  EXPECT_EQ(counts.done, 2);
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.ignored, 1);
  // The unchecked and the failed rows stay, unmarked, in their order.
  ASSERT_EQ(session.RowCount(), 2);
  EXPECT_EQ(session.Row(0).data, L"2");
  EXPECT_EQ(session.Row(1).data, L"3");
  EXPECT_EQ(session.Mark(1), RowMark::None);
  EXPECT_EQ(session.Counters().total, 4);
  EXPECT_TRUE(key.ValueExists(L"D", L"v"));
  EXPECT_FALSE(session.CanRewritePair());

  // The hidden delete reads the same columns; no row leaves the list.
  ASSERT_TRUE(session.Load(folder.Path(), L"old.reg"));
  session.SetChecked(3, true);
  EXPECT_EQ(session.DeleteChecked().done, 1);
  EXPECT_FALSE(key.ValueExists(L"D", L"v"));
  EXPECT_EQ(session.RowCount(), 4);
  EXPECT_EQ(session.FirstColumn(3), L"Deleted");
}

TEST(RestoreManagerModel, DeleteFollowsEachRowsOwnKind) {
  ScratchKey key;
  BackupFolder folder;
  key.SetString(L"Ext\\OpenWithList", L"a", L"x");
  key.SetString(L"Vals", L"keep", L"x");
  key.SetString(L"Vals", L"drop", L"x");
  const std::wstring sub = key.SubKey();
  // A whole-key row, then (visited first) a value row of the same description text in another
  // case: each decided afresh; a value already gone counts as deleted.
  folder.Write(L"d.rvreg",
               restoretest::CurrentFile(kHKCU + S + sub + L"\\Ext\\OpenWithList" + S + S + S + L"Low" + S + L"file extensions\r\n" +
                                        kHKCU + S + sub + L"\\Vals" + S + L"drop" + S + L"x" + S + L"Low" + S + L"Fonts\r\n" +
                                        kHKCU + S + sub + L"\\Vals" + S + L"gone" + S + L"x" + S + L"Low" + S + L"Fonts\r\n" +
                                        kHKCU + S + sub + L"\\Vals" + S + L"keep" + S + L"x" + S + L"Low" + S + L"Fonts\r\n"));
  RestoreManagerModel session;
  ASSERT_TRUE(session.Load(folder.Path(), L"d.reg"));
  session.CheckAll();
  session.SetChecked(3, false);
  const ActionCounts counts = session.DeleteChecked();
  EXPECT_EQ(counts.done, 3);
  EXPECT_EQ(counts.ignored, 1);
  EXPECT_FALSE(key.KeyExists(L"Ext\\OpenWithList"));
  EXPECT_TRUE(key.KeyExists(L"Vals"));
  EXPECT_FALSE(key.ValueExists(L"Vals", L"drop"));
  EXPECT_TRUE(key.ValueExists(L"Vals", L"keep"));
  EXPECT_EQ(session.FirstColumn(2), L"Deleted");
  EXPECT_EQ(session.FirstColumn(3), L"Ignored");
  EXPECT_EQ(session.Counters().restored, 3);  // the report counts deleted rows as restored
  EXPECT_EQ(session.RowCount(), 4);
}

TEST(RestoreManagerModel, RewriteKeepsTypesAndReplacesThePairWhole) {
  ScratchKey key;
  BackupFolder folder;
  const std::wstring file = BackUpAndDelete(key, folder);
  RestoreManagerModel session;
  ASSERT_TRUE(session.Load(folder.Path(), file));
  ASSERT_TRUE(session.CanRewritePair());
  session.CheckAll();
  session.RestoreChecked();
  session.UncheckAll();
  session.SetChecked(0, true);
  session.DeleteChecked();
  EXPECT_FALSE(key.ValueExists(L"Values", L"@"));
  ASSERT_TRUE(session.RewritePair());
  EXPECT_EQ(folder.Bytes(L"pair.new.reg"), "<missing>");
  EXPECT_EQ(folder.Bytes(L"pair.old.rvreg"), "<missing>");

  // The rewritten pair: the delete's marks as risk texts, the typed data unchanged, so a restore
  // from it still gives every value back exactly.
  RestoreManagerModel again;
  ASSERT_TRUE(again.Load(folder.Path(), file));
  ASSERT_EQ(again.RowCount(), 9);
  EXPECT_EQ(again.Row(0).risk, L"Deleted");
  EXPECT_EQ(again.Row(1).risk, L"Ignored");
  for (std::int32_t i = 0; i < again.RowCount(); ++i) {
    ASSERT_TRUE(again.Row(i).typed.has_value()) << i;
    EXPECT_EQ(*again.Row(i).typed, *session.Row(i).typed) << i;
  }
  again.CheckAll();
  EXPECT_EQ(again.RestoreChecked().done, 9);
  ExpectSampleTreeBack(key);
  // A name outside the ANSI code page: both files in UTF-16LE, the import file with typed lines.
  const std::string reg = folder.Bytes(L"pair.reg");
  ASSERT_EQ(reg.substr(0, 2), "\xFF\xFE");
  const std::wstring text(reinterpret_cast<const wchar_t*>(reg.data() + 2), (reg.size() - 2) / 2);
  EXPECT_NE(text.find(L"=dword:12345678"), std::wstring::npos);
}

TEST(RestoreManagerModel, UnwritableRewriteKeepsTheOldPair) {
  ScratchKey key;
  BackupFolder folder;
  const std::wstring file = BackUpAndDelete(key, folder);
  const std::string reg = folder.Bytes(L"pair.reg"), own = folder.Bytes(L"pair.rvreg");
  RestoreManagerModel session;
  ASSERT_TRUE(session.Load(folder.Path(), file));
  session.CheckAll();
  session.DeleteChecked();
  // The new own-format file cannot be made: a folder stands in its place.
  ASSERT_TRUE(CreateDirectoryW((restore::RewriteStagingBase(folder.File(L"pair")) + L".rvreg").c_str(), nullptr));
  EXPECT_FALSE(session.RewritePair());
  EXPECT_EQ(folder.Bytes(L"pair.reg"), reg);
  EXPECT_EQ(folder.Bytes(L"pair.rvreg"), own);
  EXPECT_EQ(folder.Bytes(L"pair.new.reg"), "<missing>");

  // The old pair goes back when the second file cannot take its place.
  RemoveDirectoryW((restore::RewriteStagingBase(folder.File(L"pair")) + L".rvreg").c_str());
  folder.Write(L"staged.reg", L"new reg");
  folder.Write(L"staged.rvreg", L"new own");
  HANDLE held = CreateFileW(folder.File(L"staged.rvreg").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(restore::SwapInPair(folder.File(L"staged"), folder.File(L"pair")));
  CloseHandle(held);
  EXPECT_EQ(folder.Bytes(L"pair.reg"), reg);
  EXPECT_EQ(folder.Bytes(L"pair.rvreg"), own);
}
