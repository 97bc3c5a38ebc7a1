/*
 * These tests check the startup snapshot. CollectStartupEntries reads the values of the startup
 * keys under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE. Each value becomes one line of root name,
 * key path, value name and data, joined by a marker. WriteStartupSnapshot writes those lines as
 * ANSI text with CRLF endings. InitGlobals takes the snapshot only when the file is missing.
 * SnapshotRoots redirects both roots to keys under the scratch key for the life of a block, so
 * collection has to run inside that block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cleaner_shell/shell_state.h"
#include "cleaner_shell/start/startup.h"
#include "cleaner_shell/start/startup_snapshot.h"
#include "cleaner_shell/temp_folder.h"
#include "platform/program_folder.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

using cleaner::CollectStartupEntries;
using cleaner::WriteStartupSnapshot;

namespace {

// These are relative key paths, which the collector opens below each redirected root.
constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kRunOnceEx = L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx";

// The two roots the snapshot reads, each turned to a key below the scratch key while it lives.
class SnapshotRoots {
 public:
  // Members are built in declaration order, not in the order of the initializer list. Declaring
  // user_ before machine_ would redirect the user's root before the machine path is set up.
  explicit SnapshotRoots(const testsupport::ScratchKey& scratch)
      : machine_(HKEY_LOCAL_MACHINE, scratch.SubKey() + L"\\lm"),  // before the user's root moves
        user_(HKEY_CURRENT_USER, scratch.SubKey() + L"\\cu") {}

 private:
  // Destruction runs in reverse order, so the user's root is restored first and then the
  // machine's.
  testsupport::PredefOverride machine_, user_;
};

// This builds one expected line the way the collector joins its four fields.
std::wstring Line(const std::wstring& root, const std::wstring& sub, const std::wstring& name, const std::wstring& data) {
  return root + L"<^*.*^>" + sub + L"<^*.*^>" + name + L"<^*.*^>" + data;
}

}  // namespace

// Each value type has its own data text. A DWORD shows as eight hex digits followed by its signed
// value, so 255 gives 0x000000FF(255) and 0xFFFFFFFF gives (-1). Binary data gives empty text, a
// multi-string gives only its first string, and an expandable string is left unexpanded.
TEST(StartupSnapshot, RecordsEveryValueOfTheKeysThatExistAsText) {
  testsupport::ScratchKey scratch;
  const std::wstring cuRun = std::wstring(L"cu\\") + kRun;
  scratch.SetString(cuRun, L"", L"C:\\default.exe");
  scratch.SetString(cuRun, L"Caf\u00e9", L"C:\\Caf\u00e9\\tool.exe /t");
  scratch.SetDword(cuRun, L"Ff", 255);
  scratch.SetDword(cuRun, L"Minus", 0xFFFFFFFF);
  const BYTE shortDword[2] = {0x34, 0x12};
  // The two-byte DWORD is read little-endian as 0x1234, which is 4660.
  scratch.SetRaw(cuRun, L"Short", REG_DWORD, shortDword, 2);
  const BYTE raw[3] = {1, 2, 3};
  scratch.SetRaw(cuRun, L"Raw", REG_BINARY, raw, 3);
  const wchar_t multi[] = L"first\0second\0";
  scratch.SetRaw(cuRun, L"Multi", REG_MULTI_SZ, multi, sizeof multi);
  scratch.SetString(cuRun, L"Env", L"%windir%\\x.exe", REG_EXPAND_SZ);
  // 5000 bytes of data and a long name: the values after them are still read.
  scratch.SetString(cuRun, L"Big", std::wstring(2499, L'b'));
  const std::wstring longName(300, L'n');
  scratch.SetString(cuRun, longName, L"long");
  scratch.SetString(cuRun, L"After", L"C:\\after.exe");
  scratch.SetString(std::wstring(L"lm\\") + kRun, L"Machine", L"C:\\m.exe");
  // The RunOnceEx key exists but holds only a sub-key, so it adds no line.
  scratch.CreateKey(std::wstring(L"lm\\") + kRunOnceEx + L"\\0001");  // sub-keys are not read
  scratch.SetString(std::wstring(L"lm\\") + kRunOnceEx + L"\\0001", L"Deep", L"x");

  std::vector<std::wstring> lines;
  {
    SnapshotRoots roots(scratch);
    lines = CollectStartupEntries();
  }
  const std::wstring cu = L"HKEY_CURRENT_USER", lm = L"HKEY_LOCAL_MACHINE";
  // The user's key first, its values in the registry's own order; then the machine's.
  std::vector<std::wstring> expected = {
      Line(cu, kRun, L"", L"C:\\default.exe"),
      Line(cu, kRun, L"Caf\u00e9", L"C:\\Caf\u00e9\\tool.exe /t"),
      Line(cu, kRun, L"Ff", L"0x000000FF(255)"),
      Line(cu, kRun, L"Minus", L"0xFFFFFFFF(-1)"),
      Line(cu, kRun, L"Short", L"0x00001234(4660)"),
      Line(cu, kRun, L"Raw", L""),
      Line(cu, kRun, L"Multi", L"first"),
      Line(cu, kRun, L"Env", L"%windir%\\x.exe"),
      Line(cu, kRun, L"Big", std::wstring(2499, L'b')),
      Line(cu, kRun, longName, L"long"),
      Line(cu, kRun, L"After", L"C:\\after.exe"),
  };
  // The extra line is the machine's single value, and it comes last. The user's lines are compared
  // after sorting both lists, so only which lines appear is checked.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines.back(), Line(lm, kRun, L"Machine", L"C:\\m.exe"));
  lines.pop_back();
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

// Roots that exist but are empty give no entries. An empty list still writes a zero-length file
// and reports success.
TEST(StartupSnapshot, FileIsAnsiWithCrLfAndEmptyWhenNoKeyExists) {
  testsupport::ScratchKey scratch;
  scratch.CreateKey(L"cu");
  scratch.CreateKey(L"lm");
  shelltest::TempFolder dir(L"snapshot");
  {
    SnapshotRoots roots(scratch);
    EXPECT_TRUE(CollectStartupEntries().empty());
  }
  EXPECT_TRUE(WriteStartupSnapshot(dir.Path(L"empty.dat"), {}));
  EXPECT_EQ(dir.Read(L"empty.dat"), "");

  EXPECT_TRUE(WriteStartupSnapshot(dir.Path(L"two.dat"), {L"a<^*.*^>Caf\u00e9", L"b"}));
  // é is written as the single ANSI byte 0xE9, and the last line also ends with CRLF.
  EXPECT_EQ(dir.Read(L"two.dat"), "a<^*.*^>Caf\xE9\r\nb\r\n");
  // A folder that does not exist: nothing written, no file left behind.
  EXPECT_FALSE(WriteStartupSnapshot(dir.Path(L"gone\\x.dat"), {L"a"}));
}

// InitGlobals runs twice. With the file present, its content is kept. After the file is deleted,
// the file exists again.
TEST(StartupSnapshot, TakenAtStartOnlyWhileTheFileIsMissing) {
  shelltest::TempFolder dir(L"start");
  platform::SetProgramFolder(dir.Dir());
  cleaner::ResetShellState();
  cleaner::InstallStartupSnapshot();
  dir.Write(L"SupOrgKeys.dat", "kept\r\n");
  cleaner::InitGlobals();
  EXPECT_EQ(dir.Read(L"SupOrgKeys.dat"), "kept\r\n");

  DeleteFileW(dir.Path(L"SupOrgKeys.dat").c_str());
  cleaner::InitGlobals();
  EXPECT_NE(dir.Read(L"SupOrgKeys.dat"), "<missing>");
  // The program folder and shell state are restored for the tests that follow.
  platform::SetProgramFolder(SUITE_DIST_DIR);
  cleaner::ResetShellState();
}
