/*
 * Tests the ignore list in three parts: loading IgnoreList.txt from the program folder, saving it,
 * and the matching predicates. Each line of the file holds a kind, the separator '/@\', and a
 * text. The lists are an exists flag plus three vectors, one each for sub-keys, value names and
 * value data. A load replaces all three, while a failed read leaves the lists that were in force.
 * A save writes ANSI unless some entry falls outside the code page, in which case it writes
 * UTF-16LE. A save updates the lists in memory even when the write fails. A second fixture and a
 * plain test cover the prefix and whole-text matching rules and the three fixed exclusion lists.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "engine/scan_filters.h"
#include "engine/scan_ignore_list.h"
#include "platform/program_folder.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"

namespace {

// A program folder of our own in the temp folder, holding only the ignore list.
class IgnoreListFile : public testing::Test {
 protected:
  // The folder name carries the process id, so test runs in parallel processes never share a
  // folder.
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"IgnoreListTest-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    // The engine reads and writes IgnoreList.txt in this folder.
    platform::SetProgramFolder(folder_);
    // Starts with no lists at all, so exists stays false until a load or save.
    engine::DropIgnoreLists();
  }
  // Removes the file whether a test left it as a folder or as a file; each call just fails when
  // the path is of the other kind.
  void TearDown() override {
    engine::DropIgnoreLists();
    RemoveDirectoryW(File().c_str());
    DeleteFileW(File().c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  std::wstring File() const { return folder_ + L"\\IgnoreList.txt"; }
  // CREATE_ALWAYS truncates any earlier file, so each call replaces the whole file with exactly
  // these bytes.
  void Write(const std::string& bytes) {
    HANDLE h = CreateFileW(File().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
  }
  std::wstring folder_;
};

// The kind is matched without case and with surrounding spaces trimmed, and the text is trimmed. A
// third field is cut off. A doubled inner space in the kind, a missing separator, an empty or
// unknown kind and a blank line drop the line. An empty text is kept, and duplicates stay in file
// order. A last line without CR LF still counts.
TEST_F(IgnoreListFile, LoadsEachKindTrimmedAndDropsMalformedLines) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\r\n"
        "  VALUE NAME  '/@\\'  My Value  \r\n"
        "value data'/@\\'C:\\Old\\x.exe'/@\\'dropped tail\r\n"
        "Value  Data'/@\\'doubled inner space in the kind\r\n"
        "no separator at all\r\n"
        "'/@\\'empty kind\r\n"
        "\r\n"
        "Unknown'/@\\'x\r\n"
        "Value Name'/@\\'\r\n"
        "Sub Key'/@\\'HKEY_LOCAL_MACHINE\\SOFTWARE\\Dup\r\n"
        "Sub Key'/@\\'HKEY_LOCAL_MACHINE\\SOFTWARE\\Dup");  // last line without CR LF
  engine::LoadIgnoreList();
  const auto& lists = engine::Ignore();
  // Reading any file, even one of only dropped lines, marks the lists as existing.
  ASSERT_TRUE(lists.exists);
  EXPECT_EQ(lists.SubKeys, (std::vector<std::wstring>{L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell",
                                                      L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Dup",
                                                      L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Dup"}));
  EXPECT_EQ(lists.ValueNames, (std::vector<std::wstring>{L"My Value", L""}));
  EXPECT_EQ(lists.ValueData, (std::vector<std::wstring>{L"C:\\Old\\x.exe"}));
  EXPECT_TRUE(testsupport::Fake().messages.empty());  // malformed lines never show a box
}

// Loading the same file twice does not append, and a new file clears the kinds it no longer names.
TEST_F(IgnoreListFile, SecondLoadReplacesTheLists) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\A\r\nValue Name'/@\\'n\r\n");
  engine::LoadIgnoreList();
  engine::LoadIgnoreList();
  EXPECT_EQ(engine::Ignore().SubKeys.size(), 1u);
  EXPECT_EQ(engine::Ignore().ValueNames.size(), 1u);

  Write("Value Data'/@\\'d\r\n");
  engine::LoadIgnoreList();
  EXPECT_TRUE(engine::Ignore().SubKeys.empty());
  EXPECT_TRUE(engine::Ignore().ValueNames.empty());
  EXPECT_EQ(engine::Ignore().ValueData, std::vector<std::wstring>{L"d"});

  Write("");  // the editor's empty list: lists exist and are empty
  engine::LoadIgnoreList();
  EXPECT_TRUE(engine::Ignore().exists);
  EXPECT_TRUE(engine::Ignore().ValueData.empty());
}

// A load that cannot read the file leaves the previous lists in force; with no file ever read,
// exists stays false and nothing matches.
TEST_F(IgnoreListFile, MissingOrUnreadableFileKeepsTheLists) {
  engine::LoadIgnoreList();  // no file yet: the lists do not exist
  EXPECT_FALSE(engine::Ignore().exists);
  EXPECT_FALSE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));

  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\A\r\n");
  engine::LoadIgnoreList();
  ASSERT_TRUE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));

  // Held open without sharing by another writer: cannot be read.
  HANDLE lock = CreateFileW(File().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  engine::LoadIgnoreList();
  CloseHandle(lock);
  EXPECT_TRUE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));

  // A folder in the file's place exists but cannot be opened as a file.
  DeleteFileW(File().c_str());
  // A folder with the file's name exists but cannot be read as a file, so the last lists survive.
  ASSERT_TRUE(CreateDirectoryW(File().c_str(), nullptr));
  engine::LoadIgnoreList();
  EXPECT_EQ(engine::Ignore().SubKeys, std::vector<std::wstring>{L"HKEY_CURRENT_USER\\A"});

  RemoveDirectoryW(File().c_str());
  engine::LoadIgnoreList();  // gone again: still in force
  EXPECT_TRUE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));
}

TEST_F(IgnoreListFile, ReadsUnicodeFilesWithByteOrderMark) {
  // "Value Name'/@\'Ключ" in UTF-16LE with BOM, and the same in UTF-8 with BOM.
  const std::wstring line = L"Value Name'/@\\'\u041a\u043b\u044e\u0447\r\n";
  // FF FE marks UTF-16LE; the UTF-8 case below starts with EF BB BF.
  std::string utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(line.data()), line.size() * sizeof(wchar_t));
  Write(utf16);
  engine::LoadIgnoreList();
  // Name matching without case also works outside ASCII.
  EXPECT_TRUE(engine::IsIgnoredValueName(L"\u043a\u043b\u044e\u0447"));  // other case

  Write("\xEF\xBB\xBFValue Data'/@\\'\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\r\n");
  engine::LoadIgnoreList();
  EXPECT_TRUE(engine::IsIgnoredValueData(L"\u041a\u043b\u044e\u0447"));
  // The second load replaced the lists, so the name read from the first file no longer matches.
  EXPECT_FALSE(engine::IsIgnoredValueName(L"\u041a\u043b\u044e\u0447"));
}

using engine::IgnoreKind;

TEST_F(IgnoreListFile, ApplyWritesAnsiLinesThatReadBackAsWritten) {
  const std::vector<engine::IgnoreEntry> entries = {
      {IgnoreKind::ValueData, L"C:\\Old\\\u00e4.exe"},  // fits the ANSI code page
      {IgnoreKind::SubKey, L"HKEY_CURRENT_USER\\Software\\Foo"},
      {IgnoreKind::ValueName, L""},
      {IgnoreKind::SubKey, L"HKEY_CURRENT_USER\\Software\\Foo"},
  };
  ASSERT_TRUE(engine::SaveIgnoreList(entries));
  EXPECT_EQ(testsupport::FileBytes(File()),
            "Value Data'/@\\'C:\\Old\\\xE4.exe\r\n"
            "Sub Key'/@\\'HKEY_CURRENT_USER\\Software\\Foo\r\n"
            "Value Name'/@\\'\r\n"
            "Sub Key'/@\\'HKEY_CURRENT_USER\\Software\\Foo\r\n");
  // The lists took the entries at once, in their order, each kind apart.
  const auto expectLists = [] {
    EXPECT_EQ(engine::Ignore().SubKeys, (std::vector<std::wstring>{L"HKEY_CURRENT_USER\\Software\\Foo",
                                                                   L"HKEY_CURRENT_USER\\Software\\Foo"}));
    EXPECT_EQ(engine::Ignore().ValueNames, std::vector<std::wstring>{L""});
    EXPECT_EQ(engine::Ignore().ValueData, std::vector<std::wstring>{L"C:\\Old\\\u00e4.exe"});
  };
  expectLists();
  engine::DropIgnoreLists();
  engine::LoadIgnoreList();
  expectLists();
  // Sub-key entries match as prefixes with no boundary check, so Foo covers Foobar.
  EXPECT_TRUE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\Software\\Foobar"));  // a prefix

  // Saving no entries writes an empty file, yet the lists exist and are empty.
  ASSERT_TRUE(engine::SaveIgnoreList({}));  // an empty list is an empty file
  EXPECT_EQ(testsupport::FileBytes(File()), "");
  EXPECT_TRUE(engine::Ignore().exists);
  EXPECT_TRUE(engine::Ignore().SubKeys.empty());
}

// A single entry outside the code page switches every line of the file to UTF-16LE with an FF FE
// mark.
TEST_F(IgnoreListFile, AnEntryBeyondTheCodePageWritesTheWholeFileInUnicode) {
  const std::wstring name = L"\u041a\u043b\u044e\u0447";
  ASSERT_TRUE(engine::SaveIgnoreList({{IgnoreKind::SubKey, L"HKEY_CURRENT_USER\\A"}, {IgnoreKind::ValueName, name}}));
  const std::wstring text = L"Sub Key'/@\\'HKEY_CURRENT_USER\\A\r\nValue Name'/@\\'" + name + L"\r\n";
  std::string expected("\xFF\xFE", 2);
  expected.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  EXPECT_EQ(testsupport::FileBytes(File()), expected);
  engine::DropIgnoreLists();
  engine::LoadIgnoreList();
  EXPECT_EQ(engine::Ignore().ValueNames, std::vector<std::wstring>{name});
  EXPECT_EQ(engine::Ignore().SubKeys, std::vector<std::wstring>{L"HKEY_CURRENT_USER\\A"});
}

// A write that fails returns false, leaves the old bytes intact and leaves no ".new" file beside
// them. The lists in memory still take the new entries.
TEST_F(IgnoreListFile, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
  Write("Sub Key'/@\\'HKEY_CURRENT_USER\\Old\r\n");
  const std::string old = testsupport::FileBytes(File());
  // Held open without sharing: the file cannot be replaced.
  HANDLE lock = CreateFileW(File().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(engine::SaveIgnoreList({{IgnoreKind::ValueName, L"new"}}));
  CloseHandle(lock);
  EXPECT_EQ(testsupport::FileBytes(File()), old);
  // FileBytes yields "<missing>" when the file does not exist.
  EXPECT_EQ(testsupport::FileBytes(File() + L".new"), "<missing>");  // nothing left beside it
  // The scan honours the new rows all the same.
  EXPECT_EQ(engine::Ignore().ValueNames, std::vector<std::wstring>{L"new"});
  EXPECT_TRUE(engine::Ignore().SubKeys.empty());

  // No folder to write into.
  platform::SetProgramFolder(folder_ + L"\\missing");
  // With no folder to write into, the save fails and the real file stays as it was.
  EXPECT_FALSE(engine::SaveIgnoreList({}));
  platform::SetProgramFolder(folder_);
  EXPECT_EQ(testsupport::FileBytes(File()), old);
}

// Only drops the lists afterwards; each test sets its own with ReplaceIgnoreLists.
class IgnoreTests : public testing::Test {
 protected:
  void TearDown() override { engine::DropIgnoreLists(); }
};

// Sub-key entries match as a prefix of the whole path, without case and with no boundary check, so
// ShellNoRoam matches Shell. A shorter path does not match, and roots are compared as written, so
// an HKLM entry never matches HKEY_LOCAL_MACHINE.
TEST_F(IgnoreTests, SubKeyIsAPurePrefixTestWithoutCase) {
  engine::ReplaceIgnoreLists({L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell", L"HKLM\\Software\\Abbrev"},
                             {}, {});
  struct Case { const wchar_t* path; bool ignored; };
  const Case cases[] = {
      {L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell", true},
      {L"hkey_current_user\\SOFTWARE\\microsoft\\windows\\shell", true},
      {L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Bags\\1", true},
      {L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\ShellNoRoam", true},  // sibling by prefix
      {L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shel", false},       // shorter than the entry
      {L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows", false},
      {L"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\Shell", false},
      {L"HKEY_LOCAL_MACHINE\\Software\\Abbrev", false},  // an abbreviated root never matches
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::IsIgnoredSubKey(c.path), c.ignored) << c.path;
}

// Names and data match only as whole texts, without case, Ä included. A trailing space or an added
// argument breaks the match, and a name entry never matches data, nor the other way round.
TEST_F(IgnoreTests, NamesAndDataMatchWholeTextWithoutCase) {
  engine::ReplaceIgnoreLists({}, {L"Run Me", L"\u00c4rger"}, {L"C:\\Old\\X.exe"});
  struct Case { const wchar_t* text; bool name, data; };
  const Case cases[] = {
      {L"run me", true, false},   {L"RUN ME", true, false},         {L"Run Me ", false, false},
      {L"Run", false, false},     {L"\u00e4RGER", true, false},     {L"c:\\old\\x.EXE", false, true},
      {L"C:\\Old\\X.exe -a", false, false},                          {L"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::IsIgnoredValueName(c.text), c.name) << c.text;
    EXPECT_EQ(engine::IsIgnoredValueData(c.text), c.data) << c.text;
  }
}

// Before any lists exist nothing matches, and empty lists match nothing, not even empty text. An
// empty sub-key entry is a prefix of every path, while an empty name entry matches only the empty
// name. Dropping the lists returns to matching nothing.
TEST_F(IgnoreTests, EmptyEntriesAndEmptyOrMissingLists) {
  EXPECT_FALSE(engine::IsIgnoredSubKey(L"HKEY_CURRENT_USER\\A"));  // lists do not exist
  EXPECT_FALSE(engine::IsIgnoredValueName(L""));

  engine::ReplaceIgnoreLists({}, {}, {});
  EXPECT_FALSE(engine::IsIgnoredSubKey(L""));
  EXPECT_FALSE(engine::IsIgnoredValueName(L""));
  EXPECT_FALSE(engine::IsIgnoredValueData(L""));

  engine::ReplaceIgnoreLists({L""}, {L""}, {});
  EXPECT_TRUE(engine::IsIgnoredSubKey(L"HKEY_USERS\\.DEFAULT"));  // an empty key entry covers every key
  EXPECT_TRUE(engine::IsIgnoredValueName(L""));                  // an empty name entry: default values
  EXPECT_FALSE(engine::IsIgnoredValueName(L"x"));

  engine::DropIgnoreLists();
  EXPECT_FALSE(engine::IsIgnoredSubKey(L"HKEY_USERS\\.DEFAULT"));
}

// Three fixed exclusion lists keyed by root and path. The path must match a listed one whole and
// without case; a child or a shorter path is not listed. The root must match exactly, so a
// lower-case root fails.
TEST(ExclusionLists, WholePathWithoutCaseRootWithCase) {
  struct Case {
    // A function pointer lets one table cover all three predicates.
    bool (*test)(const std::wstring&, const std::wstring&);
    const wchar_t *root, *path;
    bool listed;
  };
  const Case cases[] = {
      {engine::IsSystemKey, L"HKEY_LOCAL_MACHINE", L"system\\currentcontrolset\\services", true},
      {engine::IsSystemKey, L"HKEY_LOCAL_MACHINE", L"SYSTEM\\CurrentControlSet\\Services\\Tcpip", false},
      {engine::IsSystemKey, L"hkey_local_machine", L"SYSTEM\\CurrentControlSet\\Services", false},
      {engine::IsSystemKey, L"HKEY_LOCAL_MACHINE", L"SYSTEM\\CurrentControlSet\\Service", false},
      {engine::IsSystemKey, L"HKEY_CURRENT_USER", L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist", true},
      {engine::IsSystemKey, L"HKEY_CURRENT_USER", L"SYSTEM\\CurrentControlSet\\Services", false},
      {engine::IsSystemKey, L"HKEY_LOCAL_MACHINE", L"SOFTWARE\\Classes\\Software\\Microsoft\\MasterAggregatorForIPP\\MSDAIPP", true},
      {engine::IsUserKey, L"HKEY_CURRENT_USER", L"Console", true},
      {engine::IsUserKey, L"HKEY_CURRENT_USER", L"control panel\\DON'T LOAD", true},
      {engine::IsUserKey, L"HKEY_CURRENT_USER", L"Software\\Microsoft\\Wisp", true},
      {engine::IsUserKey, L"HKEY_CURRENT_USER", L"Software\\Microsoft\\Windows\\Shell", true},
      {engine::IsUserKey, L"HKEY_CURRENT_USER", L"Software\\Microsoft\\Windows\\ShellNoRoam\\Bags", false},
      {engine::IsUserKey, L"HKEY_LOCAL_MACHINE", L"HARDWARE", true},
      {engine::IsUserKey, L"HKEY_LOCAL_MACHINE", L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Unimodem", true},
      {engine::IsUserKey, L"HKEY_USERS", L"Console", false},
      {engine::IsCategoryKey, L"HKEY_CLASSES_ROOT", L"clsid", true},
      {engine::IsCategoryKey, L"HKEY_CLASSES_ROOT", L"CLSID\\{00000000-0000-0000-0000-000000000000}", false},
      {engine::IsCategoryKey, L"HKEY_LOCAL_MACHINE", L"SOFTWARE\\Classes\\Installer\\Products", true},
      {engine::IsCategoryKey, L"HKEY_CURRENT_USER", L"AppEvents", true},
      {engine::IsCategoryKey, L"HKEY_USERS", L".DEFAULT\\AppEvents", true},
      {engine::IsCategoryKey, L"HKEY_CURRENT_CONFIG", L"Software", false},
      {engine::IsCategoryKey, L"HKEY_LOCAL_MACHINE", L"", false},
  };
  // A failing case prints its root and path joined by a backslash.
  for (const auto& c : cases) EXPECT_EQ(c.test(c.root, c.path), c.listed) << c.root << L"\\" << c.path;
}

}  // namespace
