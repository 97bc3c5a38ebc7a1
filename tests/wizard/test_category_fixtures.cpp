// Every category run against a seeded fixture in the test prefix's real category keys: broken
// entries become the right rows; valid, ignored and excluded entries do not.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <cwctype>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/scan_ignore_list.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_state.h"
#include "platform/reg_key.h"
#include "support/reg_import.h"
#include "category_results_host.h"
#include "wizard/category_runner.h"
#include "wizard/scan_results.h"
#include "wizard_fixture_files.h"

namespace {

// Runs each scan category once against registry entries imported from a fixture .reg file and
// checks that exactly the wanted rows come out. SetUpTestSuite builds the fixture files, clears
// marked leftovers, imports the .reg file and installs ignore lists; TearDownTestSuite undoes
// these in reverse. Each test calls Run, which takes its category's cached rows from RowsOf, keeps
// those carrying the fixture mark or a chosen key text, and reduces them to RowKey tuples.
// ExpectRows then compares that set with the wanted set both ways. Rows from other software on the
// machine are printed, not failed.
const wizardtest::FixtureFiles kFiles{L"C:\\ClvFixHere", L"clvfix_wow.dll"};

// Lower-cases each character with towlower, so mark and key matches ignore case: "ClvFixBroken"
// and "CLVFIX" both contain "clvfix" after it.
std::wstring Lower(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}
// True when the mark appears anywhere in the text, in any case; it decides both which entries
// cleanup deletes and which scan rows belong to the fixture.
bool HasFixtureMark(const std::wstring& s) { return Lower(s).find(L"clvfix") != std::wstring::npos; }

// Removes every value and sub key whose name holds the fixture mark from a start key.
void RemoveFixtureEntries(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  // A key that is missing or cannot be opened with these rights is not an error: there is then
  // nothing to remove.
  if (key.Open(root, path, KEY_READ | KEY_SET_VALUE) != ERROR_SUCCESS) return;
  std::vector<std::wstring> values, keys;
  // One buffer serves both enumerations; n is reset to its size before every call because the API
  // overwrites it with the length of the name read.
  wchar_t name[16384];
  // Enumeration stops at the first index that does not return ERROR_SUCCESS, which includes
  // ERROR_NO_MORE_ITEMS and a name too long for the buffer.
  for (DWORD i = 0;; ++i) {
    DWORD n = static_cast<DWORD>(std::size(name));
    if (RegEnumValueW(key.get(), i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // The name is copied with the returned length n, so it ends exactly where the enumerated name
    // ends.
    if (HasFixtureMark(name)) values.emplace_back(name, n);
  }
  for (DWORD i = 0;; ++i) {
    DWORD n = static_cast<DWORD>(std::size(name));
    if (RegEnumKeyExW(key.get(), i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    if (HasFixtureMark(name)) keys.emplace_back(name, n);
  }
  // Deletion waits until both enumerations are done, since deleting while enumerating by index
  // would shift later entries down and skip some of them.
  for (const auto& v : values) RegDeleteValueW(key.get(), v.c_str());
  // RegDeleteTreeW removes each marked sub key together with everything below it.
  for (const auto& k : keys) RegDeleteTreeW(key.get(), k.c_str());
}

// Only direct children of each start key are checked, so a marked entry deeper down goes only with
// a marked ancestor; AppEvents\Schemes\Apps is named here so that its child ClvFixApp, with its
// event keys, is removed as a whole.
void RemoveFixture() {
  for (const auto& category : wizard::ScanCategories())
    for (const auto& search : category.searches) RemoveFixtureEntries(search.root, search.subKey);
  RemoveFixtureEntries(HKEY_CURRENT_USER, L"AppEvents\\Schemes\\Apps");
}

using RowKey = std::tuple<std::wstring, std::wstring, std::wstring, std::wstring, int, int>;

// Converts to UTF-8 for std::cout and gtest messages: the first call asks for the byte count, the
// second fills a string of that size. Passing the explicit length writes no terminating null; an
// empty input gives n 0 and an empty string.
std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// Formats a row as root\sub key [value name] = data risk N cat M, used for the missing, unexpected
// and outside lines.
std::wstring Describe(const RowKey& r) {
  std::wostringstream s;
  s << std::get<0>(r) << L"\\" << std::get<1>(r) << L" [" << std::get<2>(r) << L"] = " << std::get<3>(r)
    << L" risk " << std::get<4>(r) << L" cat " << std::get<5>(r);
  return s.str();
}

// The registry state is set up once for the whole suite, so every test reads the same imported
// entries and none may change them.
class CategoryFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kFiles.SetUp();
    // Clearing before the import keeps entries left by an interrupted earlier run from adding rows
    // beyond the wanted ones.
    RemoveFixture();
    // The .reg file is located under SUITE_SOURCE_DIR; a nonzero result from the import fails the
    // suite setup.
    ASSERT_EQ(testsupport::ImportRegFile(std::wstring(SUITE_SOURCE_DIR) + L"\\tests\\fixtures\\scan_categories.reg"), 0u);
    // Built from the same constant the wanted FileExtensions row uses, so the ignore entry names
    // the very key the scan reports.
    const std::wstring fileExts = L"HKEY_CURRENT_USER\\" + std::wstring(wizard::kFileExtsKey);
    // The first list holds full key paths; every fixture entry these lists name must yield no row,
    // which the tests prove by leaving it out of the wanted sets.
    engine::ReplaceIgnoreLists(
        {fileExts + L"\\.clvfixign",
         L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\clvfix_ignored.exe",
         L"HKEY_CLASSES_ROOT\\CLSID\\ClvFixIgnored"},
        {L"ClvFixIgnored", L"C:\\ClvFixGone\\ClvFixIgnored.dll", L"C:\\ClvFixGone\\ClvFixIgnored\\",
         L"ClvFixIgnoredIcon", L"ClvFix Ignored (TrueType)", L"clvfix_ignored.hlp", L"ClvFix Ignored"},
        {L"C:\\ClvFixGone\\ignoreddata.exe", L"C:\\ClvFixGone\\ign.wav"});
  }
  // Reverse of setup: the ignore lists go first, then the registry entries, then the fixture
  // files.
  static void TearDownTestSuite() {
    engine::DropIgnoreLists();
    RemoveFixture();
    kFiles.TearDown();
  }

  // The rows of one category; each category runs once per test program.
  static const std::vector<engine::DetectedError>& RowsOf(std::int32_t code) {
    // A function-local static shared by all tests, so a category checked by two tests (14 here) is
    // scanned only once and both tests see the same rows.
    static std::map<std::int32_t, std::vector<engine::DetectedError>> runs;
    auto found = runs.find(code);
    if (found != runs.end()) return found->second;
    // runs[code] = ... inserts and returns a reference into the map; std::map keeps references to
    // its elements valid across later inserts, so earlier returned references stay usable.
    return runs[code] = wizardtest::RunCategoryRows(code);
  }

  // The category's rows that belong to the fixture (or, with onlyKey, to keys holding that text).
  std::set<RowKey> Run(std::int32_t code, const wchar_t* onlyKey = nullptr) {
    std::set<RowKey> rows;
    size_t others = 0;
    for (const auto& r : RowsOf(code)) {
      // Every row, inside the selection or not, must carry the category that was run.
      EXPECT_EQ(r.Category, code);
      // With onlyKey, only the sub key is searched, case-insensitively, and the root is not
      // checked; without it, the mark may be in the sub key, value name or data. Example: Run(14,
      // L"SOFTWARE\\ClvFixVendor") keeps rows under SOFTWARE\ClvFixVendor in any root.
      bool mine = onlyKey ? Lower(r.Sub_Key).find(Lower(onlyKey)) != std::wstring::npos
                          : HasFixtureMark(r.Sub_Key) || HasFixtureMark(r.Value_Name) || HasFixtureMark(r.Value_Data);
      if (!mine) {
        // Only the first ten outside rows are printed; the total is reported after the loop.
        if (++others <= 10)
          std::cout << "  outside: "
                    << Utf8(Describe({r.HKEY_Root, r.Sub_Key, r.Value_Name, r.Value_Data, 0, r.Category})) << "\n";
        continue;
      }
      // Each selected row's description must be the language text of its category's title entry.
      EXPECT_EQ(r.Error_Description, platform::Lang(wizard::FindCategory(code)->titleEntry));
      // The risk text becomes its severity index, so wanted sets can use kLow, kMedium and kHigh;
      // rows equal in all six fields fold into one set entry.
      rows.insert({r.HKEY_Root, r.Sub_Key, r.Value_Name, r.Value_Data, wizard::SeverityIndex(r.Risk_Level), r.Category});
    }
    if (others) std::cout << "category " << code << ": " << others << " rows outside the selection\n";
    return rows;
  }

  // Reports each wanted row that is absent and each found row that is not wanted, giving one
  // message per row, so both missing and extra rows surface in one run.
  static void ExpectRows(const std::set<RowKey>& got, const std::set<RowKey>& want) {
    for (const auto& r : want)
      EXPECT_TRUE(got.count(r)) << "missing row: " << Utf8(Describe(r));
    for (const auto& r : got)
      EXPECT_TRUE(want.count(r)) << "unexpected row: " << Utf8(Describe(r));
  }
};

const std::wstring CU = L"HKEY_CURRENT_USER", LM = L"HKEY_LOCAL_MACHINE", CR = L"HKEY_CLASSES_ROOT",
                   US = L"HKEY_USERS";
// Severity indices as wizard::SeverityIndex returns them, Low 1 up to High 3, as the RiskLevels
// test checks.
constexpr int kLow = 1, kMedium = 2, kHigh = 3;

// Empty data counts as broken too, and the machine Run key and its WOW6432Node view each give a
// row of their own.
TEST_F(CategoryFixture, Startup) {
  ExpectRows(Run(1), {
      {CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"ClvFixBroken", L"C:\\ClvFixGone\\start.exe /min", kHigh, 1},
      {CU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"ClvFixEmpty", L"", kHigh, 1},
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"ClvFixBrokenLM", L"C:\\ClvFixGone\\lm.exe", kHigh, 1},
      {LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run", L"ClvFixBrokenWow", L"C:\\ClvFixGone\\wow.exe", kHigh, 1},
  });
}

// Here the value name is the file path and the data the usage count, written as hex followed by
// decimal.
TEST_F(CategoryFixture, SharedDlls) {
  ExpectRows(Run(2), {
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", L"C:\\ClvFixGone\\shared.dll", L"0x00000001(1)", kHigh, 2},
  });
}

TEST_F(CategoryFixture, InstallerFoldersAndProducts) {
  ExpectRows(Run(3), {
      // One entry, one row: the machine-wide name of the product is the merged one, found first.
      {CR, L"Installer\\Products\\ClvFixProduct", L"ProductIcon", L"C:\\ClvFixGone\\icon.ico", kMedium, 3},
      {LM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", L"C:\\ClvFixGone\\Folder\\", L"", kHigh, 3},
  });
}

// Both the native and the WOW6432Node uninstall trees are searched, each giving one row.
TEST_F(CategoryFixture, UninstallEntries) {
  ExpectRows(Run(4), {
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ClvFixApp", L"UninstallString", L"C:\\ClvFixGone\\uninst.exe /S", kHigh, 4},
      {LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ClvFixApp32", L"UninstallString", L"C:\\ClvFixGone\\u32.exe", kHigh, 4},
  });
}

TEST_F(CategoryFixture, FileExtensions) {
  // .clvfixignvalue's list holds only a value the ignore list names: the key is kept whole.
  ExpectRows(Run(5), {
      {CU, std::wstring(wizard::kFileExtsKey) + L"\\.clvfixempty\\OpenWithList", L"", L"", kMedium, 5},
  });
}

// The fixture's broken font gives the only row; its data is a bare file name, not a full path.
TEST_F(CategoryFixture, Fonts) {
  ExpectRows(Run(6), {
      {LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"ClvFix Broken (TrueType)", L"clvfix_missing.ttf", kHigh, 6},
  });
}

// Help rows are low risk; the value name is the file and the data its folder, with or without a
// trailing backslash.
TEST_F(CategoryFixture, HelpFiles) {
  ExpectRows(Run(7), {
      {LM, L"SOFTWARE\\Microsoft\\Windows\\Help", L"clvfix_broken.hlp", L"C:\\ClvFixGone\\", kLow, 7},
      {LM, L"SOFTWARE\\Microsoft\\Windows\\HTML Help", L"clvfix_broken.chm", L"C:\\ClvFixGone", kLow, 7},
      {LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\Help", L"clvfix_wowbroken.hlp", L"C:\\ClvFixGone\\", kLow, 7},
  });
}

TEST_F(CategoryFixture, ApplicationPaths) {
  ExpectRows(Run(8), {
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\clvfix_broken.exe", L"", L"C:\\ClvFixGone\\app.exe", kHigh, 8},
      // Both views share this key here: the entry written through the 32-bit view is reported
      // once, under the key it lives in.
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\clvfix_wow.exe", L"", L"C:\\ClvFixGone\\w.exe", kHigh, 8},
  });
}

// The default user's events under HKEY_USERS\.DEFAULT are reported as well as the current user's.
TEST_F(CategoryFixture, ApplicationEvents) {
  ExpectRows(Run(9), {
      {CU, L"AppEvents\\Schemes\\Apps\\ClvFixApp\\ClvFixBroken\\.Current", L"", L"C:\\ClvFixGone\\ding.wav", kHigh, 9},
      {US, L".DEFAULT\\AppEvents\\Schemes\\Apps\\ClvFixApp\\ClvFixBroken\\.Current", L"", L"C:\\ClvFixGone\\ding2.wav", kHigh, 9},
  });
}

TEST_F(CategoryFixture, SharedTools) {
  ExpectRows(Run(10), {
      // Name and data both name the missing file: two rows for the one value.
      {LM, L"SOFTWARE\\Microsoft\\Shared Tools\\ClvFixTool", L"C:\\ClvFixGone\\tool.dll", L"C:\\ClvFixGone\\tool.dll", kHigh, 10},
      {LM, L"SOFTWARE\\WOW6432Node\\Microsoft\\Shared Tools\\ClvFixTool32", L"Path", L"C:\\ClvFixGone\\t32.dll", kHigh, 10},
  });
}

// The User Shell Folders row keeps its data unexpanded, with %USERPROFILE% as written.
TEST_F(CategoryFixture, ShellFolders) {
  ExpectRows(Run(11), {
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", L"ClvFix Broken", L"%USERPROFILE%\\ClvFixGone", kHigh, 11},
      {LM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", L"ClvFix Broken", L"C:\\ClvFixGone\\Pics", kHigh, 11},
  });
}

// Native classes, their Wow6432Node view and type libraries all report under category 12.
TEST_F(CategoryFixture, ComClassesAndTypeLibraries) {
  ExpectRows(Run(12), {
      {CR, L"CLSID\\ClvFixBroken\\InprocServer32", L"", L"C:\\ClvFixGone\\com.dll", kHigh, 12},
      {CR, L"Wow6432Node\\CLSID\\ClvFixWowBroken\\InprocServer32", L"", L"C:\\ClvFixGone\\w.dll", kHigh, 12},
      {CR, L"TypeLib\\ClvFixLib\\1.0\\0\\win32", L"", L"C:\\ClvFixGone\\lib.tlb", kHigh, 12},
  });
}

// onlyKey limits this check to the vendor key, leaving out fixture rows that category 14 finds
// elsewhere; risk follows the file: the document and the path held in a value name are medium, the
// driver high.
TEST_F(CategoryFixture, SoftwareLocations) {
  ExpectRows(Run(14, L"SOFTWARE\\ClvFixVendor"), {
      {CU, L"SOFTWARE\\ClvFixVendor", L"LastFile", L"C:\\ClvFixGone\\doc.txt", kMedium, 14},
      {CU, L"SOFTWARE\\ClvFixVendor", L"Driver", L"C:\\ClvFixGone\\drv.sys", kHigh, 14},
      {CU, L"SOFTWARE\\ClvFixVendor", L"C:\\ClvFixGone\\named.exe", L"x", kMedium, 14},
  });
}

// The deep scan meets the COM classes again under their machine-wide name; the one the user
// ignored under its HKEY_CLASSES_ROOT name stays ignored.
TEST_F(CategoryFixture, SoftwareLocationsKeepIgnoredClassesUnderTheirOtherName) {
  // The prefix matches both ClvFixBroken and ClvFixIgnored, so the ignored class would show up
  // here if it were reported.
  ExpectRows(Run(14, L"Software\\Classes\\CLSID\\ClvFix"), {
      {LM, L"Software\\Classes\\CLSID\\ClvFixBroken\\InprocServer32", L"", L"C:\\ClvFixGone\\com.dll", kHigh, 14},
  });
}

}  // namespace
