/*
 * Tests the backup writer and the formats it writes. Each test adds entries to a RegBackUPCM,
 * whole or field by field, gives it a base path and calls DoBackUP, which writes a registry-import
 * .reg file and the program's own .rvreg file and then drops its entries. The pair is compared
 * with golden files or read back through ReadBackupLines, ParseBackupEntryLine,
 * SplitBackupEntryLine or BackupFileReader. A fixed version source, product constants and the fake
 * clock keep the header text the same on every machine. Round-trip tests seed a scratch key, back
 * it up with typed data read from the registry and delete it, then restore it through the registry
 * editor or RestoreRegEntry and compare type and bytes.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/app_paths.h"
#include "engine/backup_format.h"
#include "engine/backup_restore.h"
#include "engine/backup_writer.h"
#include "engine/product_info.h"
#include "engine/scan_state.h"
#include "engine/text_entries.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/reg_key.h"
#include "platform/text_codec.h"
#include "platform/win_version.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/notice_recorder.h"
#include "support/scratch_key.h"

using engine::RawValue;
using engine::RegBackUPCM;
using engine::TypedData;
using testsupport::Fake;
using testsupport::ScratchKey;

namespace {

// Windows XP Professional SP3, English (United States), dates in English.
class FixedVersion : public platform::WinVersionSource {
 public:
  // Always succeeds with fixed version numbers and service-pack text, so the header lines never
  // depend on the machine that runs the tests.
  bool Basic(OSVERSIONINFOW* info) override {
    info->dwMajorVersion = 5;
    info->dwMinorVersion = 1;
    info->dwBuildNumber = 2600;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    wcscpy(info->szCSDVersion, L"Service Pack 3");
    return true;
  }
  // Fills the leading fields through Basic, which works because the extended structure begins with
  // the same members, then adds the service-pack numbers and suite mask.
  bool Extended(OSVERSIONINFOEXW* info) override {
    Basic(reinterpret_cast<OSVERSIONINFOW*>(info));
    info->wServicePackMajor = 3;
    info->wServicePackMinor = 0;
    info->wSuiteMask = 0x0100;
    return true;
  }
  // Gives the language name for LOCALE_SENGLANGUAGE and the country text for every other locale
  // type.
  std::wstring LocaleText(LCTYPE type) override {
    return type == LOCALE_SENGLANGUAGE ? L"English" : L"United States";
  }
  std::wstring DateText(const SYSTEMTIME& date, const std::wstring& picture) override {
    wchar_t buf[128] = {};
    // Formats in the en-US locale whatever the machine's own locale is, so month and day names
    // match the golden files; on failure the zeroed buffer gives an empty text.
    GetDateFormatEx(L"en-US", 0, &date, picture.c_str(), buf, 128, nullptr);
    return buf;
  }
};

// Golden files live in the source tree under tests\engine\golden, rooted at SUITE_SOURCE_DIR, and
// not in the build output.
std::wstring Golden(const std::wstring& name) { return std::wstring(SUITE_SOURCE_DIR) + L"\\tests\\engine\\golden\\" + name; }

// Holds the fields in table order, risk first; Add reorders them into the entry's root, sub-key,
// name, data, risk, description order.
struct Row {
  std::wstring risk, root, sub, name, data, desc;
};

// A plain entry carries no typed data, so only its texts reach the files.
void Add(RegBackUPCM& w, const Row& r) { w.AddEntry({r.root, r.sub, r.name, r.data, r.risk, r.desc, std::nullopt}); }
void Add(RegBackUPCM& w, const Row& r, TypedData typed) {
  w.AddEntry({r.root, r.sub, r.name, r.data, r.risk, r.desc, std::move(typed)});
}

std::vector<BYTE> Bytes(const void* p, size_t n) {
  const auto* b = static_cast<const BYTE*>(p);
  return std::vector<BYTE>(b, b + n);
}
// Wide keeps the closing NUL, so L"d" gives 4 bytes; WideRaw drops it, so L"\\x" gives 4 bytes as
// well.
std::vector<BYTE> Wide(const std::wstring& s) { return Bytes(s.c_str(), (s.size() + 1) * sizeof(wchar_t)); }
std::vector<BYTE> WideRaw(const std::wstring& s) { return Bytes(s.data(), s.size() * sizeof(wchar_t)); }

class BackupTest : public testing::Test {
 protected:
  // Pins every input that shows up in the written header, then makes a temp folder for this test
  // alone, named from the process id and the test name, so that concurrent runs and separate tests
  // never share files.
  void SetUp() override {
    platform::SetWinVersionSource(&version_);
    engine::SetProductConstants();
    engine::Paths().LangFileName.clear();
    engine::Scan().ScanMode = engine::kScanQuick;
    platform::SetProgramFolder(L"C:\\Program Files\\Olvaren\\Registry Velmora 2012");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info->name();
    dir_ = std::wstring(temp) + L"backup-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::wstring(name.begin(), name.end());
    // Parameterized test names hold a '/', as in
    // EveryValueComesBackWithItsTypeAndBytes/RegeditAnsi, and a '/' cannot appear in a folder
    // name.
    for (auto& c : dir_) if (c == L'/') c = L'_';
    CreateDirectoryW(dir_.c_str(), nullptr);
    // Base path without an extension; DoBackUP adds .reg and .rvreg to it, which is why TearDown
    // and ExpectGolden append them.
    base_ = dir_ + L"\\Backup (2026-03-05 14,30,15)";
  }
  // Deletes both files before the folder, since the folder can only be removed once it is empty,
  // then unhooks the version source so no later test reaches this fixture's member.
  void TearDown() override {
    for (const wchar_t* ext : {L".reg", L".rvreg"}) DeleteFileW((base_ + ext).c_str());
    RemoveDirectoryW(dir_.c_str());
    platform::SetWinVersionSource(nullptr);
    engine::Scan().ScanMode = engine::kScanNone;
  }
  void ExpectGolden(const std::wstring& golden) {
    EXPECT_EQ(testsupport::FileBytes(base_ + L".reg"), testsupport::FileBytes(Golden(golden + L".reg")));
    EXPECT_EQ(testsupport::FileBytes(base_ + L".rvreg"), testsupport::FileBytes(Golden(golden + L".rvreg")));
  }

  // Registered with SetWinVersionSource in SetUp, so it must live until TearDown unregisters it.
  FixedVersion version_;
  std::wstring dir_, base_;
};

}  // namespace

// Covers quotes and backslashes in data, "@" as a name and as data, an empty name and data, an
// empty sub-key under a root, and a non-ASCII character.
TEST_F(BackupTest, PlainEntriesMatchTheGoldenPair) {
  RegBackUPCM w;
  const Row rows[] = {
      {L"High", L"HKEY_LOCAL_MACHINE", L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"Updater",
       L"\"C:\\Program Files\\Gone\\upd.exe\" /start \"x\"", L"Startup entries"},
      {L"Medium", L"HKEY_CURRENT_USER", L"Software\\App", L"@", L"C:\\x", L"Software locations"},
      {L"Low", L"HKEY_CURRENT_USER", L"Software\\App", L"Link", L"@", L"Sound events"},
      {L"Low", L"HKEY_CURRENT_USER", L"Software\\Classes\\.xyz\\OpenWithList", L"", L"", L"File extensions"},
      {L"High", L"HKEY_CLASSES_ROOT", L"", L"Name", L"Caf\u00e9", L"ActiveX"},
  };
  for (const Row& r : rows) Add(w, r);
  w.FilePath(base_);
  EXPECT_TRUE(w.DoBackUP());
  ExpectGolden(L"backup_plain");
  // A successful write empties the writer, and the engine shows no box of its own.
  EXPECT_EQ(w.EntryCount(), 0u);
  EXPECT_TRUE(Fake().messages.empty());
}

// With no entries the pair still holds its headers, and the count line reads zero.
TEST_F(BackupTest, NoEntriesGiveTheHeaderAndACountOfZero) {
  RegBackUPCM w;
  w.FilePath(base_);
  EXPECT_TRUE(w.DoBackUP());
  ExpectGolden(L"backup_empty");
}

// A DWORD, an expand string, a whole key with three values of different types, a multi-string
// stored without a final extra NUL, and a whole key with no values.
TEST_F(BackupTest, TypedEntriesMatchTheGoldenPair) {
  RegBackUPCM w;
  const DWORD count = 42;
  const unsigned long long one = 1;
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T", L"Count", L"42", L"Shared DLLs"},
      {false, {{L"", REG_DWORD, Bytes(&count, 4)}}});
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T", L"Path", L"%SystemRoot%\\x", L"App paths"},
      {false, {{L"", REG_EXPAND_SZ, Wide(L"%SystemRoot%\\x")}}});
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T\\.abc", L"", L"", L"File extensions"},
      {true, {{L"", REG_SZ, Wide(L"d")}, {L"Bin", REG_BINARY, {1, 2}}, {L"Q", REG_QWORD, Bytes(&one, 8)}}});
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T", L"@", L"a", L"Help files"},
      {false, {{L"", REG_MULTI_SZ, WideRaw(std::wstring(L"a\0b\0\0", 5))}}});
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T\\.empty", L"", L"", L"File extensions"},
      {true, {}});
  w.FilePath(base_);
  EXPECT_TRUE(w.DoBackUP());
  ExpectGolden(L"backup_typed");
}

// FilePath is never called, so the writer has no base path.
TEST_F(BackupTest, EmptyPathShowsTheBoxWritesNothingAndDropsTheEntries) {
  testsupport::NoticeRecorder notices;
  RegBackUPCM w;
  Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\A", L"v", L"d", L"x"});
  EXPECT_FALSE(w.DoBackUP());
  ASSERT_EQ(notices.errors.size(), 1u);
  EXPECT_EQ(notices.errors[0].title, L"RV-Registry Code");
  EXPECT_EQ(notices.errors[0].text, platform::Lang(engine::lang::kBackupNoFileName));
  EXPECT_EQ(w.EntryCount(), 0u);
  EXPECT_EQ(GetFileAttributesW((base_ + L".reg").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(Fake().messages.empty());  // the engine shows no box of its own

  // The object served its pair: a second write without a new path shows the box again.
  EXPECT_FALSE(w.DoBackUP());
  // The first failed call still dropped the entries, and each call without a path reports again.
  EXPECT_EQ(notices.errors.size(), 2u);
}

// The format's six members take an entry field by field, in any order among themselves; an entry
// that lacks a field writes nothing.
TEST_F(BackupTest, FieldByFieldEntriesWriteTheSamePairAsWholeOnes) {
  const Row rows[] = {
      {L"High", L"HKEY_LOCAL_MACHINE", L"SOFTWARE\\Run", L"Updater", L"\"C:\\Gone\\upd.exe\" /start", L"Startup entries"},
      {L"Low", L"HKEY_CURRENT_USER", L"Software\\App", L"@", L"C:\\x", L"Software locations"},
  };
  RegBackUPCM whole;
  for (const Row& r : rows) Add(whole, r);
  whole.FilePath(base_);
  ASSERT_TRUE(whole.DoBackUP());
  const std::string reg = testsupport::FileBytes(base_ + L".reg"), own = testsupport::FileBytes(base_ + L".rvreg");

  // Each entry's six fields are given in reverse of the entry's own order, to show that the order
  // among them does not matter.
  RegBackUPCM fields;
  for (const Row& r : rows) {
    fields.AddNew_Error_Description(r.desc);
    fields.AddNew_Value_Data(r.data);
    fields.AddNew_Value_Name(r.name);
    fields.AddNew_Sub_Key(r.sub);
    fields.AddNew_HKEY_Root(r.root);
    fields.AddNew_Risk_Level(r.risk);
  }
  fields.FilePath(base_);
  ASSERT_TRUE(fields.DoBackUP());
  EXPECT_EQ(testsupport::FileBytes(base_ + L".reg"), reg);
  EXPECT_EQ(testsupport::FileBytes(base_ + L".rvreg"), own);

  // The .reg file is deleted before each round, so its absence afterwards proves this round wrote
  // nothing; the .rvreg left from earlier rounds is not checked.
  for (const bool wholeFirst : {true, false}) {
    DeleteFileW((base_ + L".reg").c_str());
    RegBackUPCM uneven;  // one field short, then a whole entry: no pair at all
    if (wholeFirst) Add(uneven, rows[0]);
    uneven.AddNew_HKEY_Root(rows[1].root);
    if (!wholeFirst) Add(uneven, rows[0]);
    uneven.FilePath(base_);
    EXPECT_FALSE(uneven.DoBackUP()) << wholeFirst;
    EXPECT_EQ(GetFileAttributesW((base_ + L".reg").c_str()), INVALID_FILE_ATTRIBUTES) << wholeFirst;
  }
}

TEST_F(BackupTest, FailuresAreReported) {
  {
    // The folder under the base path does not exist, so creating the file fails and DoBackUP
    // returns false.
    RegBackUPCM w;  // a folder that does not exist
    Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\A", L"v", L"d", L"x"});
    w.FilePath(dir_ + L"\\missing\\Backup");
    EXPECT_FALSE(w.DoBackUP());
  }
  {
    RegBackUPCM w;  // lists of unequal length: nothing is written
    Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\A", L"v", L"d", L"x"});
    w.AddNew_HKEY_Root(L"HKEY_CURRENT_USER");
    w.FilePath(base_);
    EXPECT_FALSE(w.DoBackUP());
    EXPECT_EQ(GetFileAttributesW((base_ + L".reg").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((base_ + L".rvreg").c_str()), INVALID_FILE_ATTRIBUTES);
  }
  {
    // A second writer with no entries writes to the same base path, and matching the empty golden
    // pair shows both files were replaced rather than appended to.
    RegBackUPCM w;  // the same base path again overwrites both files
    Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\A", L"v", L"d", L"x"});
    w.FilePath(base_);
    EXPECT_TRUE(w.DoBackUP());
    RegBackUPCM second;
    second.FilePath(base_);
    EXPECT_TRUE(second.DoBackUP());
    ExpectGolden(L"backup_empty");
  }
}

TEST(BackupFormat, TypedFieldRoundTripsAndRejectsDamage) {
  // A whole key whose values include a Cyrillic name, an empty binary value and a type number
  // outside the known ones, all of which must survive the round trip.
  const TypedData key{true, {{L"", REG_SZ, Wide(L"d")}, {L"\u041a\u043b", REG_BINARY, {}}, {L"n", 0x12345678, {9}}}};
  const auto back = engine::ParseTypedField(engine::FormatTypedField(key));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->wholeKey);
  ASSERT_EQ(back->values.size(), 3u);
  EXPECT_EQ(back->values[1].name, L"\u041a\u043b");
  EXPECT_EQ(back->values[2].type, 0x12345678u);
  EXPECT_EQ(back->values[2].data, std::vector<BYTE>{9});
  TypedData named{false, {{L"@", REG_DWORD, {1, 0, 0, 0}}}};
  named.nameKnown = true;
  // The exact name is written only when the second argument is true; without it the parsed field
  // reports nameKnown false.
  EXPECT_EQ(engine::ParseTypedField(engine::FormatTypedField(named, true)), named);
  EXPECT_FALSE(engine::ParseTypedField(engine::FormatTypedField(named))->nameKnown);
  // Each malformed or truncated field gives an empty result rather than a partial TypedData.
  for (const wchar_t* bad : {L"", L"4", L"x:00", L"4:0", L"4:zz", L"key;00", L"key;0,1:00", L"99999999999:00", L"val;",
                             L"val;40,4:00;41,4:00"})
    EXPECT_FALSE(engine::ParseTypedField(bad)) << std::string(bad, bad + wcslen(bad));
}

// A large file is read a piece at a time: lines that cross the pieces, a line longer than a piece,
// a last line without its line end and a lone CR inside a line come back whole in both encodings.
TEST_F(BackupTest, LinesComeBackWholeAcrossTheFilesPieces) {
  std::vector<std::wstring> want;
  // 3000 lines of 0 to 96 copies of one letter, each with a lone CR before its index, so lines of
  // many lengths fall across the boundaries between pieces.
  for (int i = 0; i < 3000; ++i) want.push_back(L"HKEY_CURRENT_USER^_P@T_^" + std::wstring(i % 97, L'a' + i % 26) + L"\r" + std::to_wstring(i));
  want.push_back(std::wstring(200000, L'x'));
  want.push_back(L"caf\u00e9 last");
  for (const bool unicode : {false, true}) {
    std::wstring text;
    for (const auto& line : want) text += line + L"\r\n";
    // Drops the final CRLF, so the last line has no line end.
    text.resize(text.size() - 2);
    // The Unicode form is a UTF-16LE byte-order mark followed by the raw UTF-16LE text; the ANSI
    // form goes through the code page, where the accented character must also exist.
    std::string bytes = unicode ? std::string("\xFF\xFE", 2) +
                                      std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2)
                                : platform::ToAnsi(text);
    HANDLE f = CreateFileW((base_ + L".rvreg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    CloseHandle(f);
    std::vector<std::wstring> lines;
    ASSERT_TRUE(engine::ReadBackupLines(base_ + L".rvreg", &lines));
    EXPECT_EQ(lines, want) << unicode;
  }
  std::vector<std::wstring> lines;
  // A missing file makes ReadBackupLines return false.
  EXPECT_FALSE(engine::ReadBackupLines(dir_ + L"\\missing.rvreg", &lines));
}

// Inside the program the empty name is the default value and "@" is a name. The files keep their
// forms ("@" for the default value); the typed field carries the exact name wherever the name
// field cannot say it, and lines written before that field read as they always did.
TEST_F(BackupTest, ExactNamesInBothFilesAndOlderLinesReadAsBefore) {
  const std::wstring sep = L"^_P@T_^";
  RegBackUPCM w;
  const std::vector<BYTE> data = Wide(L"x");
  struct Named {
    std::wstring field, exact;
  };
  // Each pair is the name-field text and the exact name: "@" standing for the default value, a
  // value really named "@", a line break, the separator inside a name, and a plain name.
  const Named names[] = {{L"@", L""}, {L"@", L"@"}, {L"Line\r\nBreak", L"Line\r\nBreak"},
                         {L"a^_P@T_^b", L"a^_P@T_^b"}, {L"Plain", L"Plain"}};
  for (const Named& n : names) {
    TypedData typed{false, {{n.exact, REG_SZ, data}}};
    typed.nameKnown = true;
    // The data holds CRLF and the separator, which the text field cannot keep as they are.
    Add(w, {L"Low", L"HKEY_CURRENT_USER", L"Software\\T", n.field, L"d\r\n" + sep, L"Startup"}, typed);
  }
  w.FilePath(base_);
  ASSERT_TRUE(w.DoBackUP());

  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(base_ + L".rvreg", &lines));
  std::vector<engine::BackupEntry> entries;
  for (const auto& line : lines)
    if (auto e = engine::ParseBackupEntryLine(line)) entries.push_back(*e);
  ASSERT_EQ(entries.size(), std::size(names));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].ValueName(), names[i].exact) << i;
    // Here CR and LF each became a space and the separator's '@' became '?', so the data field can
    // neither end the line nor split it; the exact bytes come back from the typed field.
    EXPECT_EQ(entries[i].data, L"d  ^_P?T_^");  // the line keeps its fields
    ASSERT_TRUE(entries[i].typed);
    EXPECT_EQ(entries[i].typed->values.at(0).data, data);
  }
  EXPECT_FALSE(entries[0].typed->nameKnown);  // "@" says it: no name in the typed field
  EXPECT_FALSE(entries[4].typed->nameKnown);

  ASSERT_TRUE(engine::ReadBackupLines(base_ + L".reg", &lines));
  // In the registry-import file the default value is a bare @=, while a value named "@" is quoted,
  // so the two stay apart.
  const std::vector<std::wstring> valueLines = {L"@=\"x\"", L"\"@\"=\"x\"", L"\"a^_P@T_^b\"=\"x\"", L"\"Plain\"=\"x\""};
  std::vector<std::wstring> got;
  for (const auto& line : lines)
    if (!line.empty() && line[0] != L'[' && line != L"REGEDIT4") got.push_back(line);
  EXPECT_EQ(got, valueLines);  // a name with a line break has no form there

  // Lines of older pairs: "@" and an empty name are the default value, with or without type.
  const std::pair<std::wstring, std::wstring> older[] = {
      {L"HKEY_CURRENT_USER" + sep + L"S" + sep + L"@" + sep + L"d" + sep + L"Low" + sep + L"x", L""},
      {L"HKEY_CURRENT_USER" + sep + L"S" + sep + L" @ " + sep + L"d" + sep + L"Low" + sep + L"x" + sep + L"1:7800", L""},
      {L"HKEY_CURRENT_USER" + sep + L"S" + sep + L"" + sep + L"d" + sep + L"Low" + sep + L"x" + sep + L"1:7800", L""},
      {L"HKEY_CURRENT_USER" + sep + L"S" + sep + L"n" + sep + L"d" + sep + L"Low" + sep + L"x", L"n"},
  };
  // Older lines without an exact name read "@" (even with blanks) and an empty name as the default
  // value, and any other name as it is written.
  for (const auto& [line, name] : older) {
    const auto e = engine::ParseBackupEntryLine(line);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ValueName(), name);
  }
  // Comment and count lines are not entries.
  EXPECT_FALSE(engine::ParseBackupEntryLine(L";Backup Time : 12:00:00 PM"));
  EXPECT_FALSE(engine::ParseBackupEntryLine(L"//KeysCount = 1"));
}

namespace {

// A scratch tree with every common value type, backed up, deleted and put back.
struct Snapshot {
  // Keyed "rel|name" so that one map covers values from both scratch sub-keys.
  std::map<std::wstring, std::pair<DWORD, std::string>> values;  // "rel|name" -> type, bytes
};

const wchar_t kValues[] = L"Values";
const wchar_t kWholeKey[] = L"Ext\\.zzz";

enum class Way { Regedit, RestorePrimitives };
struct RoundTrip {
  Way way;
  bool unicode;
};

// Gives instance names such as RegeditAnsi, which also end up in SetUp's folder name.
std::string Name(const testing::TestParamInfo<RoundTrip>& p) {
  return std::string(p.param.way == Way::Regedit ? "Regedit" : "RestorePrimitives") +
         (p.param.unicode ? "Unicode" : "Ansi");
}

class BackupRoundTrip : public BackupTest, public testing::WithParamInterface<RoundTrip> {
 protected:
  // Writes every common value type, a quote in a string and a multi-string, plus a whole key whose
  // values include the default and a value really named "@". The Unicode instances add names and
  // data outside the code page, which turn the pair to UTF-16LE.
  void Seed() {
    const DWORD dw = 0xDEADBEEF;
    const unsigned long long qw = 0x0123456789ABCDEFull;
    const BYTE bin[] = {0x00, 0x01, 0xFE, 0xFF};
    scratch_.SetString(kValues, L"", L"default text");
    scratch_.SetString(kValues, L"Sz", L"C:\\Program Files\\A \"quoted\"");
    scratch_.SetString(kValues, L"Expand", L"%SystemRoot%\\system32\\x.dll", REG_EXPAND_SZ);
    const std::wstring multi(L"one\0two\0\0", 9);
    scratch_.SetRaw(kValues, L"Multi", REG_MULTI_SZ, multi.data(), static_cast<DWORD>(multi.size() * 2));
    scratch_.SetDword(kValues, L"Dword", dw);
    scratch_.SetRaw(kValues, L"Qword", REG_QWORD, &qw, sizeof qw);
    scratch_.SetRaw(kValues, L"Bin", REG_BINARY, bin, sizeof bin);
    scratch_.SetString(kWholeKey, L"", L"d");
    scratch_.SetString(kWholeKey, L"a", L"x");
    scratch_.SetDword(kWholeKey, L"n", 7);
    scratch_.SetString(kWholeKey, L"@", L"a value really named @");
    names_ = {L"", L"Sz", L"Expand", L"Multi", L"Dword", L"Qword", L"Bin"};
    if (GetParam().unicode) {
      scratch_.SetString(kValues, L"\u041a\u043b\u044e\u0447", L"\u5024\\x");
      scratch_.SetString(kValues, L"Exp\u5024", L"%TEMP%\\\u5024", REG_EXPAND_SZ);
      names_.push_back(L"\u041a\u043b\u044e\u0447");
      names_.push_back(L"Exp\u5024");
    }
    // Records what the registry actually stored, so the comparison after restore does not rest on
    // what Seed meant to write.
    for (const auto& n : names_) Remember(kValues, n);
    for (const auto* n : {L"", L"a", L"n", L"@"}) Remember(kWholeKey, n);
  }
  void Remember(const std::wstring& rel, const std::wstring& name) {
    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(scratch_.GetRaw(rel, name, &type, &bytes));
    before_.values[rel + L"|" + name] = {type, bytes};
  }
  // Rereads only the remembered values and leaves out any that are missing, so an empty snapshot
  // means everything is gone; each key is split at its first '|'.
  Snapshot Now() {
    Snapshot s;
    for (const auto& [key, value] : before_.values) {
      const auto bar = key.find(L'|');
      DWORD type = 0;
      std::string bytes;
      if (scratch_.GetRaw(key.substr(0, bar), key.substr(bar + 1), &type, &bytes)) s.values[key] = {type, bytes};
    }
    return s;
  }
  // Backs the tree up as a repair would, then deletes what it backed up.
  void BackUpAndDelete() {
    RegBackUPCM w;
    // Each entry with what the registry holds for it just before the delete.
    auto add = [&](const std::wstring& rel, const std::wstring& name, const std::wstring& description, bool wholeKey) {
      const std::wstring sub = scratch_.SubKey() + L"\\" + rel;
      // ReadTypedData captures each value's type and bytes as the registry holds them just before
      // the delete, as a repair would; the text data is "x" for single values and empty for the
      // whole key.
      auto typed = engine::ReadTypedData(L"HKEY_CURRENT_USER", sub, name, wholeKey);
      ASSERT_TRUE(typed);
      Add(w, {L"Low", L"HKEY_CURRENT_USER", sub, name, wholeKey ? L"" : L"x", description}, std::move(*typed));
    };
    for (const auto& n : names_) add(kValues, n, L"Software locations", false);
    add(kWholeKey, L"", L"File extensions", true);
    w.FilePath(base_);
    ASSERT_TRUE(w.DoBackUP());
    // Deleting Ext takes kWholeKey with it, and the empty snapshot confirms that nothing survived
    // to hide a failed restore.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, (scratch_.SubKey() + L"\\" + kValues).c_str()), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, (scratch_.SubKey() + L"\\Ext").c_str()), ERROR_SUCCESS);
    ASSERT_TRUE(Now().values.empty());
  }

  ScratchKey scratch_;
  std::vector<std::wstring> names_;
  Snapshot before_;
};

// Imports a registry file with the system's registry editor, silently, waiting at most 60 s.
void ImportWithRegedit(const std::wstring& file) {
  wchar_t windir[MAX_PATH];
  GetWindowsDirectoryW(windir, MAX_PATH);
  const std::wstring exe = std::wstring(windir) + L"\\regedit.exe";
  std::wstring cmd = L"regedit.exe /s \"" + file + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  const DWORD waited = WaitForSingleObject(pi.hProcess, 60000);
  if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the registry editor did not finish";
}

// Entry lines begin with a root name in any case; the header, comment and count lines do not.
bool IsEntryLine(const std::wstring& line) { return line.size() >= 4 && _wcsnicmp(line.c_str(), L"HKEY", 4) == 0; }

// Field 6 is the typed field; the whole key is restored key by key because BackUpAndDelete gave it
// the description "File extensions", and at least one entry must be seen so that an empty file
// cannot pass.
void RestoreFromOwnFormat(const std::wstring& file) {
  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(file, &lines));
  int entries = 0;
  for (const auto& line : lines) {
    if (!IsEntryLine(line)) continue;
    const auto f = engine::SplitBackupEntryLine(line);
    ASSERT_GE(f.size(), 7u);
    const auto typed = engine::ParseTypedField(f[6]);
    ASSERT_TRUE(typed) << "entry " << entries;
    EXPECT_TRUE(engine::RestoreRegEntry(f[0], f[1], f[2], f[3], f[5] == L"File extensions", &*typed));
    ++entries;
  }
  EXPECT_GT(entries, 0);
}

}  // namespace

TEST_P(BackupRoundTrip, EveryValueComesBackWithItsTypeAndBytes) {
  Seed();
  BackUpAndDelete();
  const std::string reg = testsupport::FileBytes(base_ + L".reg");
  const std::string bom("\xFF\xFE", 2);
  // A UTF-16LE pair starts both files with a byte-order mark and uses the version 5 header, while
  // an ANSI pair starts with REGEDIT4.
  if (GetParam().unicode) {
    EXPECT_EQ(reg.substr(0, 2), bom);
    EXPECT_EQ(testsupport::FileBytes(base_ + L".rvreg").substr(0, 2), bom);
    std::vector<std::wstring> lines;
    ASSERT_TRUE(engine::ReadBackupLines(base_ + L".reg", &lines));
    EXPECT_EQ(lines.at(0), L"Windows Registry Editor Version 5.00");
  } else {
    EXPECT_EQ(reg.substr(0, 10), "REGEDIT4\r\n");
  }

  if (GetParam().way == Way::Regedit) {
    ImportWithRegedit(base_ + L".reg");
  } else {
    RestoreFromOwnFormat(base_ + L".rvreg");
  }
  const Snapshot after = Now();
  // Every remembered value must be back with the same type and byte-identical data.
  for (const auto& [key, value] : before_.values) {
    const auto it = after.values.find(key);
    std::string k(key.begin(), key.end());
    ASSERT_NE(it, after.values.end()) << k;
    EXPECT_EQ(it->second.first, value.first) << k;
    EXPECT_EQ(it->second.second, value.second) << k;
  }
}

// Every combination of restore path and encoding.
INSTANTIATE_TEST_SUITE_P(Ways, BackupRoundTrip,
                         testing::Values(RoundTrip{Way::Regedit, false}, RoundTrip{Way::Regedit, true},
                                         RoundTrip{Way::RestorePrimitives, false},
                                         RoundTrip{Way::RestorePrimitives, true}),
                         Name);

// Without typed data, both files of a pair still give back the same entries, "@" cases included.
TEST_F(BackupTest, PlainPairReadsBackTheSameThroughBothFiles) {
  ScratchKey scratch;
  const std::wstring sub = scratch.SubKey() + L"\\Plain";
  const Row rows[] = {
      {L"Low", L"HKEY_CURRENT_USER", sub, L"@", L"C:\\x", L"Software locations"},        // default value
      {L"Low", L"HKEY_CURRENT_USER", sub, L"Link", L"@", L"Sound events"},               // data "@"
      {L"Low", L"HKEY_CURRENT_USER", sub, L"Cmd", L"\"C:\\a b\\c.exe\" /x", L"Startup"},  // quotes, backslashes
  };
  RegBackUPCM w;
  for (const Row& r : rows) Add(w, r);
  w.FilePath(base_);
  ASSERT_TRUE(w.DoBackUP());

  // Values that are missing are skipped, so the L"@" lookup shows that no value named "@" was
  // created; trailing NULs are trimmed before comparing the text.
  auto read = [&] {
    std::map<std::wstring, std::wstring> out;
    for (const wchar_t* name : {L"", L"Link", L"Cmd", L"@"}) {
      DWORD type = 0;
      std::string bytes;
      if (!scratch.GetRaw(L"Plain", name, &type, &bytes)) continue;
      EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
      std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
      while (!text.empty() && text.back() == L'\0') text.pop_back();
      out[name] = text;
    }
    return out;
  };
  const std::map<std::wstring, std::wstring> expected = {
      {L"", L"C:\\x"}, {L"Link", L"@"}, {L"Cmd", L"\"C:\\a b\\c.exe\" /x"}};

  ImportWithRegedit(base_ + L".reg");
  EXPECT_EQ(read(), expected);

  // The tree is deleted between the two restores, so the second read proves that the .rvreg lines
  // alone restored it.
  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, sub.c_str()), ERROR_SUCCESS);
  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(base_ + L".rvreg", &lines));
  for (const auto& line : lines) {
    if (!IsEntryLine(line)) continue;
    const auto f = engine::SplitBackupEntryLine(line);
    // Lines without typed data have exactly six fields.
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(engine::RestoreRegEntry(f[0], f[1], f[2], f[3], false));
  }
  EXPECT_EQ(read(), expected);
}

TEST_F(BackupTest, TimeLineUsesTheTwelveHourClock) {
  const struct {
    WORD hour, minute, second;
    const wchar_t* text;
  } cases[] = {{0, 5, 9, L"12:05:09 AM"}, {11, 59, 59, L"11:59:59 AM"}, {12, 0, 0, L"12:00:00 PM"}, {23, 1, 2, L"11:01:02 PM"}};
  for (const auto& c : cases) {
    Fake().now.wHour = c.hour;
    Fake().now.wMinute = c.minute;
    Fake().now.wSecond = c.second;
    RegBackUPCM w;
    w.FilePath(base_);
    ASSERT_TRUE(w.DoBackUP());
    std::vector<std::wstring> lines;
    ASSERT_TRUE(engine::ReadBackupLines(base_ + L".rvreg", &lines));
    // An empty backup's .rvreg has 30 lines, with the time line at index 26.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[26], std::wstring(L";Backup Time : ") + c.text);
  }
}

// Hostile but legal entries, written by the writer and read back by the one reader every restore
// uses: each comes back under its exact key path with its exact name, type and bytes, in an ANSI
// pair and in a UTF-16LE one (a name outside the code page turns the pair). What a text entry
// cannot carry, the writer says it cannot.
TEST_F(BackupTest, HostileEntriesComeBackExactlyThroughTheOneReader) {
  // The separator and its older form, case variants of both, CR, LF, CRLF, an embedded NUL,
  // surrounding blanks and "@".
  std::vector<std::wstring> hostile = {L"a^_P@T_^b", L"a*_P@T_*b", L"a^_p@t_^b", L"a\rb", L"a\nb", L"a\r\nb",
                                       std::wstring(L"a\0b", 3), L" a ", L"@", L"a^_p@t_", L"a*_p@T_"};
  // A text ending in each proper beginning of either separator: the separator after its field
  // must not complete one early.
  for (const std::wstring separator : {L"^_P@T_^", L"*_P@T_*"})
    for (size_t n = 1; n < separator.size(); ++n) hostile.push_back(L"a" + separator.substr(0, n));
  // Strings of the hostile texts turn the registry-import file to UTF-16LE (its ANSI form reads
  // them in the code page): the ANSI round carries the same bytes as binary data.
  const auto hostileEntries = [&](DWORD textType) {
    std::vector<engine::BackupEntry> entries;
    // First of all the older separator, in the name and the data of the first entry.
    entries.push_back({L"HKEY_CURRENT_USER", L"Software\\T", L"n*_P@T_*1", L"*_P@T_*", L"Low", L"Startup",
                       TypedData{false, {{L"n*_P@T_*1", textType, Wide(L"*_P@T_*")}}, true}});
    for (const std::wstring& h : hostile) {
      const std::vector<BYTE> data = Wide(L"d" + h);
      entries.push_back({L"HKEY_CURRENT_USER", L"Software\\T\\" + h, L"v", L"d", L"Low", L"Startup",
                         TypedData{false, {{L"v", textType, data}}, true}});
      entries.push_back({L"HKEY_CURRENT_USER", L"Software\\T", h, L"d" + h, L"Low", L"Startup",
                         TypedData{false, {{h, textType, data}}, true}});
      entries.push_back({L"HKEY_CURRENT_USER", L"Software\\T", L"v", L"d" + h, L"Low" + h, L"Startup" + h,
                         TypedData{false, {{L"v", textType, data}}, true}});
      entries.push_back({L"HKEY_CLASSES_ROOT", L".x" + h, L"", L"", L"Low", L"File Extensions",
                         TypedData{true, {{h, textType, data}, {L"", REG_BINARY, data}}}});
    }
    return entries;
  };
  // Every type, the default value and "@" as a name.
  const DWORD dword = 42;
  // 1 << 40 sets a bit in the high half of the eight bytes, so a restore that kept only four bytes
  // would be caught.
  const ULONGLONG qword = 1ull << 40;
  const std::pair<DWORD, std::vector<BYTE>> typed[] = {
      {REG_NONE, {}}, {REG_SZ, Bytes("x", 1)}, {REG_EXPAND_SZ, Wide(L"%windir%")}, {REG_BINARY, {0, 1, 255}},
      {REG_DWORD, Bytes(&dword, 4)}, {REG_DWORD_BIG_ENDIAN, Bytes(&dword, 4)}, {REG_LINK, WideRaw(L"\\x")},
      {REG_MULTI_SZ, Wide(std::wstring(L"a\0b\0", 4))}, {REG_QWORD, Bytes(&qword, 8)}, {0x1234, {1, 2, 3}}};
  std::vector<engine::BackupEntry> everyType;
  for (const auto& [type, bytes] : typed)
    everyType.push_back({L"HKEY_LOCAL_MACHINE", L"Software\\T", std::to_wstring(type), L"", L"Low", L"Fonts",
                         TypedData{false, {{std::to_wstring(type), type, bytes}}, true}});
  // The name field says "@" but the typed name is empty, so this entry is the default value.
  everyType.push_back({L"HKEY_CURRENT_USER", L"Software\\T", L"@", L"", L"Low", L"Fonts",
                       TypedData{false, {{L"", REG_SZ, Wide(L"default")}}, true}});
  for (const bool unicode : {false, true}) {
    SCOPED_TRACE(unicode ? "UTF-16LE pair" : "ANSI pair");
    // In the ANSI round hostile texts travel as binary data, since as strings they would turn the
    // pair to UTF-16LE.
    std::vector<engine::BackupEntry> want = hostileEntries(unicode ? REG_SZ : REG_BINARY);
    if (unicode) want.insert(want.end(), everyType.begin(), everyType.end());
    // A lone high surrogate in the key path and a lone low one in the name, texts that no code
    // page can carry.
    if (unicode)
      want.push_back({L"HKEY_CURRENT_USER", L"Software\\\x65E5\xD800", L"\x0416", L"\x0416", L"Low", L"Fonts",
                      TypedData{false, {{L"\x0416\xDC00", REG_SZ, Wide(L"\x65E5")}}, true}});
    RegBackUPCM w;
    for (const auto& e : want) {
      // A key path holding a NUL is written and read exactly, but no restore could reach it.
      EXPECT_EQ(engine::CarriesExactly(e), !engine::KeyPathHoldsNul(e.subKey));
      w.AddEntry(e);
    }
    w.FilePath(base_);
    ASSERT_TRUE(w.DoBackUP());
    // The .rvreg starts with the byte-order mark exactly in the Unicode round.
    EXPECT_EQ(testsupport::FileBytes(base_ + L".rvreg").rfind("\xFF\xFE", 0) == 0, unicode);

    engine::BackupFileReader reader(base_ + L".rvreg");
    std::vector<engine::BackupEntry> got;
    std::optional<engine::BackupEntry> e;
    // Next gives an empty optional for lines that are not entries; those are skipped, so got keeps
    // the entries in order.
    while (reader.Next(&e))
      if (e) got.push_back(*e);
    EXPECT_EQ(reader.Format(), engine::BackupFormat::Current);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(got[i].unreadable);
      EXPECT_EQ(got[i].root, want[i].root);
      EXPECT_EQ(got[i].subKey, want[i].subKey);
      ASSERT_TRUE(got[i].typed);
      EXPECT_EQ(got[i].typed->wholeKey, want[i].typed->wholeKey);
      // A whole key compares all its values; a single value compares the name through ValueName,
      // which applies the exact typed name.
      if (want[i].typed->wholeKey) {
        EXPECT_EQ(got[i].typed->values, want[i].typed->values);
      } else {
        ASSERT_EQ(got[i].typed->values.size(), 1u);
        EXPECT_EQ(got[i].ValueName(), want[i].typed->values[0].name);
        EXPECT_EQ(got[i].typed->values[0].type, want[i].typed->values[0].type);
        EXPECT_EQ(got[i].typed->values[0].data, want[i].typed->values[0].data);
      }
    }
  }

  // A text entry has only its texts: one whose name or data a field cannot hold is not carried;
  // its key path always is.
  const auto text = [](std::wstring sub, std::wstring name, std::wstring data) {
    // An entry without typed data, so only its text fields can carry it.
    return engine::BackupEntry{L"HKEY_CURRENT_USER", std::move(sub), std::move(name), std::move(data), L"Low", L"x"};
  };
  // A key path is carried even with a line break and the separator in it.
  EXPECT_TRUE(engine::CarriesExactly(text(L"S\r\n^_P@T_^", L"n", L"d")));
  EXPECT_TRUE(engine::CarriesExactly(text(L"S^_P@T_", L"n", L"d")));
  for (const std::wstring& h : {L"a^_P@T_^b", L"a*_p@t_*b", L"a\nb", L"a^_P@T_", L"a^_p@T_", L"a*_P@t_"}) {
    EXPECT_FALSE(engine::CarriesExactly(text(L"S", h, L"d")));
    EXPECT_FALSE(engine::CarriesExactly(text(L"S", L"n", h)));
  }
  // A blank key path, a short root name and a key path holding a NUL are not carried.
  EXPECT_FALSE(engine::CarriesExactly(text(L" ", L"n", L"d")));
  EXPECT_FALSE(engine::CarriesExactly({L"HKCU", L"S", L"n", L"d", L"Low", L"x"}));
  EXPECT_FALSE(engine::CarriesExactly({L"HKEY_CURRENT_USER", std::wstring(L"S\0T", 3), L"", L"", L"Low",
                                       L"File Extensions", TypedData{true, {}}}));

  // A text entry ending in any other beginning of a separator is carried, and what is carried
  // comes back as it was.
  std::vector<engine::BackupEntry> carried;
  for (const std::wstring& h : hostile) {
    // Each hostile text at the end of the key path, name, data, risk and description, and also as
    // the data of a value named "@".
    for (engine::BackupEntry e : {text(L"S" + h, L"n" + h, L"d" + h), text(L"S", L"@", h)}) {
      e.risk += h;
      e.description += h;
      if (engine::CarriesExactly(e)) carried.push_back(e);
    }
  }
  // Only the entries that CarriesExactly accepts are written, and at least 16 of them must remain
  // for the check to mean anything.
  ASSERT_GE(carried.size(), 16u);
  RegBackUPCM w;
  for (const auto& e : carried) w.AddEntry(e);
  w.FilePath(base_);
  ASSERT_TRUE(w.DoBackUP());
  engine::BackupFileReader reader(base_ + L".rvreg");
  std::optional<engine::BackupEntry> e;
  size_t i = 0;
  // Entries come back in the order they were written, each with its exact key path, name and data.
  while (reader.Next(&e)) {
    if (!e) continue;
    ASSERT_LT(i, carried.size());
    SCOPED_TRACE(testing::PrintToString(carried[i].data));
    EXPECT_FALSE(e->unreadable);
    EXPECT_EQ(e->subKey, carried[i].subKey);
    EXPECT_EQ(e->name, carried[i].name);
    EXPECT_EQ(e->data, carried[i].data);
    ++i;
  }
  EXPECT_EQ(i, carried.size());
}
