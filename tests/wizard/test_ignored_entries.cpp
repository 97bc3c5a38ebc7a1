// What the user put on the ignore list is neither reported nor deleted, whichever way the category
// searches its key: by value names (the HKCU Run key, fonts, shared DLLs, installer folders) or by
// value data (the HKLM Run key). A real scan of the test prefix's category keys, then the repair of
// every row found.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "category_results_host.h"
#include "engine/scan_ignore_list.h"
#include "platform/reg_enum.h"
#include "platform/reg_key.h"
#include "platform/text_case.h"
#include "wizard/repair.h"
#include "wizard/scan_categories.h"
#include "wizard_fixture_files.h"

namespace {

// Names and data of this program's entries hold the mark; the folder they name never exists.
constexpr wchar_t kMark[] = L"clvign";

// How a test entry is put on the ignore list: by its data text, by its value name, or not at all.
// Only the No entries are expected to be reported and then deleted by the repair.
enum class Listed { Data, Name, No };

// One key that a category searches. Its functions turn a listing tag into the value's name and
// data, so every place gets three values, one for each entry of kListings.
struct Place {
  const char* name;
  std::int32_t category;
  HKEY root;
  const wchar_t* rootName;
  const wchar_t* subKey;
  // The entry's name and its data (a DWORD when dword is set), by how it is listed.
  std::wstring (*valueName)(const std::wstring& tag);
  // Left null by the one place whose data is a DWORD. String places set it and leave dword null,
  // and DataTextOf and SetUp pick the branch by testing dword.
  std::wstring (*dataText)(const std::wstring& tag);
  DWORD (*dword)(const std::wstring& tag);
};

// Builds a path by joining the file name onto C:\ClvIgnGone. The Run, shared DLL and installer
// folder entries use it, so their names or data point at a missing file.
std::wstring Gone(const std::wstring& file) { return L"C:\\ClvIgnGone\\" + file; }

// Five places over four categories. The two Run keys share kCatStartup but differ in root. The
// font's data is a bare file name, not under Gone. The shared DLL's data is 4200 plus the tag's
// first character, so tag D gives 4200 + 68 = 4268, and each tag gets its own number.
const Place kPlaces[] = {
    {"HKCU Run", wizard::kCatStartup, HKEY_CURRENT_USER, L"HKEY_CURRENT_USER",
     L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", [](const std::wstring& t) { return L"ClvIgnRun" + t; },
     [](const std::wstring& t) { return Gone(L"cu_" + t + L".exe"); }, nullptr},
    {"HKLM Run", wizard::kCatStartup, HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE",
     L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", [](const std::wstring& t) { return L"ClvIgnRunLM" + t; },
     [](const std::wstring& t) { return Gone(L"lm_" + t + L".exe"); }, nullptr},
    {"font", wizard::kCatFonts, HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE",
     L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
     [](const std::wstring& t) { return L"ClvIgn " + t + L" (TrueType)"; },
     [](const std::wstring& t) { return L"clvign_" + t + L".ttf"; }, nullptr},
    {"shared DLL", wizard::kCatSharedDlls, HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE",
     L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls",
     [](const std::wstring& t) { return Gone(L"clvign_" + t + L".dll"); }, nullptr,
     [](const std::wstring& t) -> DWORD { return 4200 + t[0]; }},
    {"installer folder", wizard::kCatInstall, HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE",
     L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders",
     [](const std::wstring& t) { return Gone(L"ClvIgnFolder" + t + L"\\"); },
     [](const std::wstring& t) { return L"clvign folder " + t; }, nullptr},
};

// One tag per way of listing. The tag is built into every value name, so D, N and U give three
// distinct values at each place.
const struct {
  Listed listed;
  const wchar_t* tag;
} kListings[] = {{Listed::Data, L"D"}, {Listed::Name, L"N"}, {Listed::No, L"U"}};

// Gives the data text an ignore entry must match. String data is returned as written. A DWORD is
// rendered through platform::GetDataText from its raw bytes, so the listed text has the same form
// the scan compares.
std::wstring DataTextOf(const Place& p, const std::wstring& tag) {
  if (!p.dword) return p.dataText(tag);
  const DWORD value = p.dword(tag);  // as the scan engine renders it
  return platform::GetDataText(REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// Upper-cases a copy in place. SetUp uses it to list entries in letters other than the registry
// holds, so a match only counts if the ignore check ignores case.
std::wstring Upper(std::wstring text) {
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// Keeps only this test's rows out of a real scan. Every name or data built in kPlaces holds the
// mark once lowered, for example C:\ClvIgnGone\... or ClvIgn D (TrueType).
bool Mine(const std::wstring& text) {
  return platform::LowerText(text).find(kMark) != std::wstring::npos;
}

// A key that cannot be opened counts as a missing value, so a place whose key is gone reads as
// "deleted".
bool ValueExists(const Place& p, const std::wstring& name) {
  platform::RegKey key;
  if (key.Open(p.root, p.subKey, KEY_QUERY_VALUE) != ERROR_SUCCESS) return false;
  return RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// Deletes all three values at every place and ignores each result. That way it can run before
// SetUp has written anything and after the repair has already removed some values. Keys that
// cannot be opened are skipped.
void RemoveEntries() {
  for (const Place& p : kPlaces) {
    platform::RegKey key;
    if (key.Open(p.root, p.subKey, KEY_SET_VALUE) != ERROR_SUCCESS) continue;
    for (const auto& l : kListings) RegDeleteValueW(key.get(), p.valueName(l.tag).c_str());
  }
}

class IgnoredEntries : public testing::Test {
 protected:
  // Clears leftovers first, so a value left by an earlier run neither doubles a row nor changes
  // the count. It then writes each place's three values and gathers the upper-cased names and data
  // texts of the listed ones for the ignore lists.
  void SetUp() override {
    kFiles.SetUp();
    RemoveEntries();
    std::vector<std::wstring> names, data;
    for (const Place& p : kPlaces) {
      platform::RegKey key;
      // Create opens the key or makes it, so the HKLM keys work on a fresh machine. A failed
      // ASSERT ends SetUp for that test.
      ASSERT_EQ(key.Create(p.root, p.subKey, KEY_SET_VALUE), ERROR_SUCCESS) << p.name;
      for (const auto& l : kListings) {
        const std::wstring name = p.valueName(l.tag);
        if (p.dword) {
          const DWORD v = p.dword(l.tag);
          ASSERT_EQ(RegSetValueExW(key.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v),
                    ERROR_SUCCESS);
        } else {
          const std::wstring d = p.dataText(l.tag);
          // The byte count includes the terminating null of the REG_SZ string.
          ASSERT_EQ(RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(d.c_str()),
                                   static_cast<DWORD>((d.size() + 1) * sizeof(wchar_t))),
                    ERROR_SUCCESS);
        }
        // Listed as the user writes it: in other letters than the registry holds.
        if (l.listed == Listed::Name) names.push_back(Upper(name));
        // For the shared DLL this is the rendered DWORD text, not a path.
        if (l.listed == Listed::Data) data.push_back(Upper(DataTextOf(p, l.tag)));
      }
    }
    // Only the name and data lists are filled. The first list is passed empty.
    engine::ReplaceIgnoreLists({}, names, data);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // A per-process folder under temp where the repair's backup pair is written. TearDown removes
    // it after the pair's files are deleted.
    folder_ = std::wstring(temp) + L"IgnoredEntries" + std::to_wstring(GetCurrentProcessId());
  }
  // Drops the ignore lists before removing the entries, so no listing outlives the test. The
  // backup pair is deleted only when base_ was set, that is, only when the test got as far as the
  // repair.
  void TearDown() override {
    engine::DropIgnoreLists();
    RemoveEntries();
    if (!base_.empty()) {
      DeleteFileW((base_ + L".reg").c_str());
      DeleteFileW((base_ + L".rvreg").c_str());
    }
    RemoveDirectoryW(folder_.c_str());
    kFiles.TearDown();
  }

  // Shared by every test of the fixture, but set up and torn down around each one by SetUp and
  // TearDown.
  static inline const wizardtest::FixtureFiles kFiles{L"C:\\ClvIgnHere", L"clvign_wow.dll"};
  // base_ stays empty until the test asks for the backup name.
  std::wstring folder_, base_;
};

TEST_F(IgnoredEntries, ListedNamesAndDataAreNeitherReportedNorDeleted) {
  std::vector<engine::DetectedError> rows;
  for (std::int32_t code : {wizard::kCatStartup, wizard::kCatSharedDlls, wizard::kCatInstall, wizard::kCatFonts})
    for (const auto& row : wizardtest::RunCategoryRows(code))
      if (Mine(row.Value_Name) || Mine(row.Value_Data)) rows.push_back(row);

  std::set<std::wstring> reported;
  // The key text is root\subkey|name. It must match the text built from rootName and subKey below,
  // so a row's HKEY_Root has to be the full root name.
  for (const auto& row : rows) reported.insert(row.HKEY_Root + L"\\" + row.Sub_Key + L"|" + row.Value_Name);
  for (const Place& p : kPlaces)
    for (const auto& l : kListings) {
      SCOPED_TRACE(std::string(p.name) + " listed by " +
                   (l.listed == Listed::Data ? "data" : l.listed == Listed::Name ? "name" : "nothing"));
      const std::wstring entry = std::wstring(p.rootName) + L"\\" + p.subKey + L"|" + p.valueName(l.tag);
      // An unlisted entry is reported exactly once, and a listed one never is, whether it was
      // listed by name or by data.
      EXPECT_EQ(reported.count(entry), l.listed == Listed::No ? 1u : 0u);
    }
  // Five places with one unlisted entry each make five rows. Any duplicate, or any listed entry
  // that slipped through, changes the count.
  ASSERT_EQ(rows.size(), std::size(kPlaces)) << "one unlisted row per place, nothing else";

  // A fixed time makes the backup name predictable, so TearDown can delete the pair it makes.
  base_ = wizard::BackupBaseName(folder_, SYSTEMTIME{2026, 12, 2, 15, 10, 0, 0, 0});
  // Every row is ticked, so the repair acts on all the found rows and on nothing else.
  const wizard::RepairReport report = wizard::RepairRows(rows, std::vector<bool>(rows.size(), true), base_);
  ASSERT_TRUE(report.backupWritten);
  EXPECT_EQ(report.fixed, static_cast<std::int32_t>(rows.size()));
  for (const Place& p : kPlaces)
    for (const auto& l : kListings) {
      SCOPED_TRACE(p.name);
      // The repair deleted only the rows it was given. The listed values were never among them and
      // must still exist.
      EXPECT_EQ(ValueExists(p, p.valueName(l.tag)), l.listed != Listed::No) << "listed entries stay, the rest goes";
    }
}

}  // namespace
