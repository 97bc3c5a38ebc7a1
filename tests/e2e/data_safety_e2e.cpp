// End to end, in a fresh prefix seeded from data_safety.reg (tools/run-e2e.sh) plus a value name
// holding a line break and an odd-length string: the real Clerovan.exe scans and repairs unattended. Exactly the broken
// entries go, each once; every valid neighbour stays; the backup pair gives every deleted entry
// back: the own-format file through the restore primitive, exactly; the registry-import file
// through "reg import", every entry its form can hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_entries.h"
#include "e2e/e2e_program.h"
#include "engine/backup_format.h"
#include "platform/text_case.h"
#include "support/reg_import.h"
#include "wizard/repair.h"
#include "wizard/wizard_fixture_files.h"

using namespace e2e;

namespace {

constexpr DWORD kRunLimitMs = 300000;
const std::wstring kFonts = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
const std::wstring kBoth = L"CLSID\\{C1E2E000-0000-4000-8000-00000000000D}\\InprocServer32";
const std::wstring kLineBreak = L"ClvE2E\r\nLine";
const std::wstring kSeparator = L"ClvE2E^_P@T_^Sep";
// Key paths and names a text field cannot hold, seeded through the registry itself.
const std::wstring kKeyLineBreak = L"Software\\ClvE2E\r\nKey";
const std::wstring kKeySeparator = L"Software\\ClvE2E^_P@T_^Key";
const std::wstring kKeyOldSeparator = L"Software\\ClvE2E*_P@T_*Key";
const std::wstring kOldSeparatorName = L"ClvE2E*_P@T_*Old";
const std::wstring kNonAnsi = L"ClvE2E\x65E5\x0416";

const std::vector<Entry> kBrokenHere = {
    {CU, Run, L"\\Tool"},
    {CU, Run, L"ClvE2EOdd"},
    {CU, Run, kSeparator},
    {CU, Run, kLineBreak},
    {CU, Run, L"ClvE2EStart"},
    {CU, L"Software\\ClvE2EAtName", L"@"},
    {CU, L"Software\\ClvE2EAtDefault", L""},
    {LM, kFonts, L"ClvE2E Bare (TrueType)"},
    {CR, kBoth, L""},
    {CU, kKeyLineBreak, L"Path"},
    {CU, kKeySeparator, L"Path"},
    {CU, kKeyOldSeparator, kOldSeparatorName},
    {CU, Run, kNonAnsi},
};

const std::vector<Entry> kValidHere = {
    {CU, Run, L"Tool"},
    {CU, Run, L"ClvE2EUnknown"},
    {CU, Run, L"ClvE2EStartOk"},
    {CU, L"Software\\ClvE2EAtName", L""},
    {CU, L"Software\\ClvE2EAtDefault", L"@"},
    {LM, kFonts, L"ClvE2E Net (TrueType)"},
    {LM, kFonts, L"ClvE2E Device (TrueType)"},
    {LM, kFonts, L"ClvE2E Ok (TrueType)"},
    {CR, L"CLSID\\{C1E2E000-0000-4000-8000-00000000000E}\\InprocServer32", L""},
};

// One registry entry, whatever the spelling of its key: folded, with the Classes merge undone.
std::wstring Identity(const std::wstring& root, const std::wstring& sub, const std::wstring& name) {
  std::wstring key = root + L"\\" + sub;
  if (root == CR) key = LM + L"\\Software\\Classes\\" + sub;
  return platform::LowerText(key) + L'\0' + platform::LowerText(name);
}

// Every key below HKEY_CURRENT_USER\Software, folded: a restore must create none that was not there.
void KeysBelow(HKEY parent, const std::wstring& path, std::set<std::wstring>* keys) {
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD n = 256;
    if (RegEnumKeyExW(parent, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) return;
    const std::wstring child = path + L"\\" + std::wstring(name, n);
    keys->insert(platform::LowerText(child));
    platform::RegKey key;
    if (key.Open(parent, std::wstring(name, n), KEY_READ) == ERROR_SUCCESS) KeysBelow(key.get(), child, keys);
  }
}
std::set<std::wstring> SoftwareKeys() {
  std::set<std::wstring> keys;
  platform::RegKey software;
  if (software.Open(HKEY_CURRENT_USER, L"Software", KEY_READ) == ERROR_SUCCESS) KeysBelow(software.get(), L"Software", &keys);
  return keys;
}

bool HasLineBreak(const Entry& e) { return (e.sub + e.name).find_first_of(L"\r\n") != std::wstring::npos; }

bool DeleteValue(const Entry& e) {
  platform::RegKey key;
  return key.Open(Root(e.root), e.sub, KEY_SET_VALUE) == ERROR_SUCCESS &&
         RegDeleteValueW(key.get(), e.name.c_str()) == ERROR_SUCCESS;
}

// Wine's importer adds a NUL to a string stored without one; to a string of odd length it adds it
// over the odd last byte, so only the string's whole characters can come back from that form.
bool SameUpToAddedNul(const Snapshot& got, const Snapshot& want) {
  if (got == want) return true;
  if (!got.present || !want.present || got.values.size() != 1 || want.values.size() != 1) return false;
  const auto& [gn, gt, gd] = got.values[0];
  const auto& [wn, wt, wd] = want.values[0];
  if (gn != wn || gt != wt || gt != REG_SZ || gd.size() < wd.size() || gd.size() > wd.size() + 2) return false;
  const size_t whole = wd.size() / 2 * 2;
  for (size_t i = 0; i < whole + 2 && i < gd.size(); ++i)
    if (gd[i] != (i < whole ? wd[i] : 0)) return false;
  return true;
}

class DataSafetyEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    files.SetUp();
    // A .reg file cannot hold a name with a line break, and its ANSI form cannot give a string an
    // odd length: both seeded through the registry itself.
    platform::RegKey run;
    ASSERT_EQ(run.Open(HKEY_CURRENT_USER, e2e::Run, KEY_SET_VALUE), ERROR_SUCCESS);
    const std::wstring data = L"C:\\ClvE2EGone\\crlf.exe";
    ASSERT_EQ(RegSetValueExW(run.get(), kLineBreak.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                             static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    const std::wstring gone = L"C:\\ClvE2EGone\\*_P@T_*\x65E5.exe";
    for (const Entry& e : {Entry{CU, kKeyLineBreak, L"Path"}, Entry{CU, kKeySeparator, L"Path"},
                           Entry{CU, kKeyOldSeparator, kOldSeparatorName}, Entry{CU, e2e::Run, kNonAnsi}}) {
      platform::RegKey key;
      ASSERT_EQ(key.Create(HKEY_CURRENT_USER, e.sub, KEY_SET_VALUE), ERROR_SUCCESS) << Show(e);
      ASSERT_EQ(RegSetValueExW(key.get(), e.name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(gone.c_str()),
                               static_cast<DWORD>((gone.size() + 1) * sizeof(wchar_t))),
                ERROR_SUCCESS);
    }
    std::wstring oddText = L"C:\\ClvE2EGone\\odd.exe";
    oddText += L'A';  // its low byte ends the data: 43 bytes, no NUL
    ASSERT_EQ(RegSetValueExW(run.get(), L"ClvE2EOdd", 0, REG_SZ, reinterpret_cast<const BYTE*>(oddText.c_str()),
                             static_cast<DWORD>(oddText.size() * sizeof(wchar_t) - 1)),
              ERROR_SUCCESS);
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"ClvE2EDataSafety";
    RemoveTree(folder);
    ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));
    for (const Entry& e : kValidHere) {
      valid[e] = Read(e);
      ASSERT_TRUE(valid[e].present) << "valid entry not seeded: " << Show(e);
    }
    for (const Entry& e : kBrokenHere) {
      broken[e] = Read(e);
      ASSERT_TRUE(broken[e].present) << "broken entry not seeded: " << Show(e);
    }
    // The odd-length string and the unknown type arrive as written.
    const Snapshot& odd = broken[kBrokenHere[1]];
    EXPECT_EQ(std::get<1>(odd.values[0]), static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::get<2>(odd.values[0]).size(), 43u);
    const Snapshot& unknown = valid[kValidHere[1]];
    EXPECT_EQ(std::get<1>(unknown.values[0]), 0x1234u);
    EXPECT_EQ(std::get<2>(unknown.values[0]).size(), 32u);
  }
  void TearDown() override {
    RemoveTree(folder);
    files.TearDown();
  }

  void ExpectValidUntouched() {
    for (const Entry& e : kValidHere) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);
  }

  const wizardtest::FixtureFiles files{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  std::wstring folder;
  std::map<Entry, Snapshot> valid, broken;
  std::set<std::wstring> keysBefore;
  ProgramProcess program;
};

TEST_F(DataSafetyEndToEnd, UnattendedRepairDeletesExactlyWhatThePairGivesBack) {
  ASSERT_TRUE(program.Start(folder + L"\\Clerovan.exe", L"/Auto /Q /NoSplash /HideMain", folder));
  HWND form = WaitForFinalReport(program, kRunLimitMs);
  ASSERT_NE(form, nullptr) << (program.WaitEnd(0) ? "the program ended before its final report"
                                                   : "no final report in time");
  HWND report = Control(form, wizard::QCtl::FinalReport_Frame);
  const std::wstring found = TextOf(Control(report, wizard::QCtl::TotalErrorsRL));
  EXPECT_EQ(TextOf(Control(report, wizard::QCtl::FixedErrorsRL)), found);
  EXPECT_EQ(TextOf(Control(report, wizard::QCtl::NotFixedErrorsRL)), L"0");

  for (const Entry& e : kBrokenHere) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
  ExpectValidUntouched();
  // The repair deleted values only: its keys are the keys there were (beside the program's own).
  keysBefore = SoftwareKeys();
  for (const Entry& e : kBrokenHere)
    if (e.root == CU) EXPECT_TRUE(keysBefore.count(platform::LowerText(e.sub))) << Show(e);

  // One pair; one entry line per registry entry, every broken entry among them once.
  const std::wstring backups = folder + L"\\RegBackups";
  const std::vector<std::wstring> names = FilesIn(backups);
  ASSERT_EQ(names.size(), 2u);
  const std::wstring base = backups + L"\\" + names[0].substr(0, names[0].rfind(L'.'));
  ASSERT_TRUE(wizard::BackupPairExists(base));
  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(base + L".rvreg", &lines));
  std::set<std::wstring> inPair;
  size_t entries = 0;
  for (const std::wstring& line : lines) {
    const auto e = engine::ParseBackupEntryLine(line);
    if (!e) continue;
    ++entries;
    EXPECT_TRUE(inPair.insert(Identity(e->root, e->subKey, e->ValueName())).second)
        << "entry twice in the pair: " << Utf8(line);
  }
  EXPECT_EQ(std::to_wstring(entries), found);
  for (const Entry& e : kBrokenHere)
    EXPECT_TRUE(inPair.count(Identity(e.root, e.sub, e.name))) << "broken entry not in the pair: " << Show(e);

  // (b) The registry-import file: every entry its form can hold comes back.
  ASSERT_EQ(testsupport::ImportRegFile(base + L".reg"), 0u);
  for (const Entry& e : kBrokenHere) {
    if (HasLineBreak(e)) {
      EXPECT_FALSE(Read(e).present) << "a key or name with a line break has no registry-import form";
      continue;
    }
    EXPECT_TRUE(SameUpToAddedNul(Read(e), broken[e])) << "not imported back: " << Show(e);
  }
  ExpectValidUntouched();

  EXPECT_EQ(SoftwareKeys(), keysBefore) << "the registry-import file made a key";

  // (a) The own-format file through the Restore Manager's model: every entry exactly, under its
  // own key, and no key that was not there before.
  for (const Entry& e : kBrokenHere) DeleteValue(e);
  std::string failure;
  EXPECT_TRUE(RestoreAllFrom(base + L".rvreg", &entries, &failure)) << failure;
  for (const Entry& e : kBrokenHere) EXPECT_TRUE(Read(e) == broken[e]) << "not restored exactly: " << Show(e);
  ExpectValidUntouched();
  EXPECT_EQ(SoftwareKeys(), keysBefore) << "a restore made a key";

  for (HWND main : WindowsOf(program.pi.dwProcessId, L"ClerovanMainForm")) PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.WaitEnd(30000));
}

}  // namespace
