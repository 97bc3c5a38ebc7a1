/*
 * Checks the backup reader against files in its own format and files it must refuse. Each case
 * writes text to a scratch folder, either as ANSI or as UTF-16LE, and reads it back with
 * ReadBackupFile. It then compares the detected format, the count from the count line and the
 * number of parsed rows; a None format means the reader must return no value. Further tests parse
 * single entry lines to check the fields and the WholeKey and unreadable flags, and check the
 * helpers for partner file paths, comment lines, key lines and the count line.
 */
#include <gtest/gtest.h>

#include "restore/backup_reader.h"
#include "restore_fixture.h"

using restore::BackupFormat;
using restore::ReadBackupFile;
using restoretest::BackupFolder;
using restoretest::CurrentFile;

namespace {

// S separates fields in the current format and O in the older one; cases build lines by joining
// fields with them.
const std::wstring S = L"^_P@T_^";
const std::wstring O = L"*_P@T_*";

// One file to read: the text, whether to write it as UTF-16LE, the expected format and count, and
// the expected number of rows.
struct ReadCase {
  const char* what;
  std::wstring text;
  bool utf16;
  BackupFormat format;  // None: the file is refused
  // Expected keysCount; the cases show it is 0 when the count line is absent, is not a number or
  // is too large for a signed 32-bit value.
  std::int32_t count;
  size_t rows;
};

}  // namespace

TEST(BackupReader, FilesOfEveryKind) {
  // e1 and e2 hold six fields each and end in CRLF; e2 has a lower-case root and an empty name and
  // data, and both lines must still count as rows.
  const std::wstring e1 = L"HKEY_CURRENT_USER" + S + L"Software\\A" + S + L"v" + S + L"d" + S + L"High" + S + L"Fonts\r\n";
  const std::wstring e2 = L"hkey_local_machine" + S + L"Software\\B" + S + L"" + S + L"" + S + L"Low" + S + L"File Extensions\r\n";
  // 4294967296 is one past the unsigned 32-bit range and reads as 0, while 40000 fits and is kept;
  // a file holding both separators without the writer's header is judged older; a header with no
  // entries is refused.
  const ReadCase cases[] = {
      {"six fields with a count", CurrentFile(e1 + e2), false, BackupFormat::Current, 2, 2},
      {"count line in lower case", CurrentFile(e1, L"//keyscount = 7"), false, BackupFormat::Current, 7, 1},
      {"no count line", L";x\r\n" + e1 + e2, false, BackupFormat::Current, 0, 2},
      {"negative count", CurrentFile(e1, L"//KeysCount = -3"), false, BackupFormat::Current, -3, 1},
      {"count not a number", CurrentFile(e1, L"//KeysCount = many"), false, BackupFormat::Current, 0, 1},
      {"count beyond 32 bits", CurrentFile(e1, L"//KeysCount = 4294967296"), false, BackupFormat::Current, 0, 1},
      {"count beyond 16 bits", CurrentFile(e1, L"//KeysCount = 40000"), false, BackupFormat::Current, 40000, 1},
      {"UTF-16LE", CurrentFile(e1 + e2), true, BackupFormat::Current, 2, 2},
      {"older format", L"HKEY_CURRENT_USER\\Software\\A" + O + L"v" + O + L"d\r\nrem x\r\nREMARKS" + O + L"\r\n", false,
       BackupFormat::Old, 0, 1},
      {"both separators: older format", L"HKEY_X\\Y" + O + L"a" + S + L"b\r\n", false, BackupFormat::Old, 0, 1},
      // The writer's header decides, whatever the first entry holds.
      {"own header, older separator in the first entry",
       CurrentFile(L"HKEY_CURRENT_USER" + S + L"Software\\A" + S + L"x" + O + L"y" + S + L"d" + O + S + L"Low" + S + L"F\r\n" + e2),
       false, BackupFormat::Current, 2, 2},
      {"header only", CurrentFile(L""), false, BackupFormat::None, 0, 0},
      {"a registry-import file", L"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n\"v\"=\"d\"\r\n", false,
       BackupFormat::None, 0, 0},
      {"empty file", L"", false, BackupFormat::None, 0, 0},
      {"lines that are no entries are skipped", CurrentFile(e1 + L"garbage" + S + L"x\r\n'c\r\n//d\r\n"), false,
       BackupFormat::Current, 2, 1},
  };
  // All cases share one folder and one file name; Write replaces the file each time, so each case
  // reads only its own text.
  BackupFolder folder;
  for (const ReadCase& c : cases) {
    // The trace names the failing case, since every case runs through this one loop.
    SCOPED_TRACE(c.what);
    folder.Write(L"b.rvreg", c.text, c.utf16);
    const auto file = ReadBackupFile(folder.File(L"b.rvreg"));
    if (c.format == BackupFormat::None) {
      EXPECT_FALSE(file.has_value());
      // A refused file has no fields to compare, so the loop moves on.
      continue;
    }
    // ASSERT ends the test here rather than read through an empty optional.
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->format, c.format);
    EXPECT_EQ(file->keysCount, c.count);
    EXPECT_EQ(file->rows.size(), c.rows);
  }
  // A missing file and a path that names a folder are refused just like unusable content.
  EXPECT_FALSE(ReadBackupFile(folder.File(L"missing.rvreg")).has_value());
  EXPECT_FALSE(ReadBackupFile(folder.Path()).has_value());  // the folder itself
}

TEST(BackupReader, FieldsOfARow) {
  BackupFolder folder;
  // Trimmed lines, a non-ANSI name in UTF-16LE, a short line and a line without separator.
  folder.Write(L"b.rvreg",
               CurrentFile(L"  HKEY_CURRENT_USER" + S + L"Software\\\x65E5\x672C" + S + L"\x0416" + S + L"C:\\a b" + S +
                           L"Medium" + S + L"Fonts" + S + L"4:2a000000   \r\n" + L"HKEY_A" + S + L"k" + S + L"n" + S +
                           L"d" + S + L"Low\r\n" + L"HKEY_NOSEPARATOR\r\n"),
               true);
  // The file was written as UTF-16LE so the non-ANSI names survive; all three lines must become
  // rows, even the two that cannot be restored.
  const auto file = ReadBackupFile(folder.File(L"b.rvreg"));
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(file->rows.size(), 3u);
  const restore::BackupRow& r = file->rows[0];
  EXPECT_EQ(r.root, L"HKEY_CURRENT_USER");
  EXPECT_EQ(r.subKey, L"Software\\\x65E5\x672C");
  EXPECT_EQ(r.name, L"\x0416");
  EXPECT_EQ(r.data, L"C:\\a b");
  EXPECT_EQ(r.risk, L"Medium");
  EXPECT_EQ(r.description, L"Fonts");
  // The seventh field carries a typed value, and the test expects its first value to have the type
  // REG_DWORD.
  ASSERT_TRUE(r.typed.has_value());
  EXPECT_EQ(r.typed->values.front().type, static_cast<DWORD>(REG_DWORD));
  EXPECT_FALSE(r.unreadable);
  // Four separators: shown as far as it goes, but not restorable.
  EXPECT_EQ(file->rows[1].risk, L"Low");
  EXPECT_TRUE(file->rows[1].unreadable);
  // No separator at all: every field but the root empty, not restorable.
  EXPECT_EQ(file->rows[2].subKey + file->rows[2].risk, L"");
  EXPECT_TRUE(file->rows[2].unreadable);

  // The older format: the key path splits at its first backslash; without one both are empty.
  folder.Write(L"o.rvreg", L"HKEY_CURRENT_USER\\Software\\A\\B" + O + L"v" + O + L"data  \r\nHKEY_ONLY" + O + L"n" + O + L"d\r\n");
  const auto old = ReadBackupFile(folder.File(L"o.rvreg"));
  ASSERT_TRUE(old.has_value());
  ASSERT_EQ(old->rows.size(), 2u);
  EXPECT_EQ(old->rows[0].root, L"HKEY_CURRENT_USER");
  EXPECT_EQ(old->rows[0].subKey, L"Software\\A\\B");
  EXPECT_EQ(old->rows[0].data, L"data");
  // This line has no backslash, so root and subKey are both empty while the name still comes from
  // the second part.
  EXPECT_EQ(old->rows[1].root + old->rows[1].subKey, L"");
  EXPECT_EQ(old->rows[1].name, L"n");
}

TEST(BackupReader, WholeKeyAndDamagedLines) {
  // K holds the root and subkey with a trailing separator, so each case only appends the remaining
  // fields.
  const std::wstring K = L"HKEY_CURRENT_USER" + S + L"k" + S;
  struct Case {
    std::wstring line;
    bool wholeKey, damaged;
  } cases[] = {
      // Lines of the own format that cannot give their entry back.
      {K + L"v" + S + L"d" + S + L"Low", false, true},
      {L"HKEY_A" + S + L"k" + S + L"v" + S + L"d" + S + L"Low" + S + L"Fonts", false, true},
      {L"HKEY_CURRENT_USER" + S + L"  " + S + L"v" + S + L"d" + S + L"Low" + S + L"Fonts", false, true},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"path;6100", false, true},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"path;610;4:2a000000", false, true},
      // An exact key path alone is sound; a six-field line is restored as text.
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"path;6100;", false, false},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts", false, false},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"FILE EXTENSIONS", true, false},
      {K + L"" + S + L"" + S + L"Low" + S + L"Dateierweiterungen" + S + L"key", true, false},
      // A typed value field wins over the description.
      {K + L"v" + S + L"d" + S + L"Low" + S + L"File Extensions" + S + L"1:6100000000", false, false},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"4:2a0", false, true},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"key;zz", false, true},
      {K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"  ", false, false},
  };
  for (const Case& c : cases) {
    // The line is copied into a narrow string only to label failures.
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    // Every case must parse to a row; the flags, not a missing value, are what mark a damaged
    // line.
    const auto row = engine::ParseBackupEntryLine(c.line, BackupFormat::Current);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->WholeKey(), c.wholeKey);
    EXPECT_EQ(row->unreadable, c.damaged);
  }
  // The exact key path of the 7th field wins over the key field.
  const auto exact = engine::ParseBackupEntryLine(K + L"v" + S + L"d" + S + L"Low" + S + L"Fonts" + S + L"path;0d000a00;");
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->subKey, L"\r\n");
  // The older format keeps its three-part rule: short lines give empty fields, never a failure.
  for (const std::wstring& line : {L"HKEY_X" + O + L"v", L"HKEY_CURRENT_USER\\k" + O + L"v" + O + L"d" + O + L"more"}) {
    const auto old = engine::ParseBackupEntryLine(line, BackupFormat::Old);
    ASSERT_TRUE(old.has_value());
    EXPECT_FALSE(old->unreadable);
    EXPECT_EQ(old->name, L"v");
  }
  // A line that starts with a comment mark gives no row, even though it holds a separator.
  EXPECT_FALSE(engine::ParseBackupEntryLine(L";x" + S + L"y", BackupFormat::Current).has_value());
}

// Checks the helpers that pair a .reg backup with its own-format file and the helpers that
// classify single lines.
TEST(BackupReader, PartnerPathAndLineTests) {
  EXPECT_EQ(restore::OwnFormatPath(L"C:\\B", L"Backup (2026-03-05 14,30,15).reg"), L"C:\\B\\Backup (2026-03-05 14,30,15).rvreg");
  // Only the trailing ".reg" changes, in any case.
  EXPECT_EQ(restore::OwnFormatPath(L"C:\\B", L"my.reg.files.REG"), L"C:\\B\\my.reg.files.rvreg");
  // A name without ".reg" is only joined to the folder, unchanged.
  EXPECT_EQ(restore::OwnFormatPath(L"C:\\B", L"plain"), L"C:\\B\\plain");
  // Only the last extension is dropped, in any case, so the ".rvreg" inside the name stays.
  EXPECT_EQ(restore::PairBasePath(L"C:\\B\\a.rvreg.x.RVREG"), L"C:\\B\\a.rvreg.x");

  // Lines starting with ";", "'", "//" or "rem" in any case count as comments, even "Remarks";
  // "re", "/x" and an empty line do not.
  for (const wchar_t* comment : {L";x", L"//KeysCount = 1", L"'x", L"rem", L"Remarks", L"REM x"})
    EXPECT_TRUE(engine::IsCommentLine(comment)) << comment;
  for (const wchar_t* other : {L"", L"re", L"HKEY_A", L"/x"}) EXPECT_FALSE(engine::IsCommentLine(other)) << other;
  // The "HKEY_" prefix is accepted in any case; "HKE" is too short to match it.
  EXPECT_TRUE(engine::IsKeyLine(L"hKeY_x"));
  EXPECT_FALSE(engine::IsKeyLine(L"HKE"));

  // A line without a leading "//" gives 0. Otherwise "keyscount" is found in any case and the
  // number after the first "=" is read up to the next "=", so "=5=9" gives 5. An empty number or
  // trailing letters give 0, and the largest int32 is kept.
  const std::pair<const wchar_t*, std::int32_t> counts[] = {
      {L"//KeysCount = 12", 12}, {L"// the keyscount=5=9", 5}, {L"KeysCount = 3", 0},
      {L"//KeysCount = ", 0},    {L"//KeysCount = 1x", 0},    {L"//KeysCount = 2147483647", 2147483647},
  };
  for (const auto& [line, count] : counts) EXPECT_EQ(engine::ReadKeysCount(line), count) << line;
}
