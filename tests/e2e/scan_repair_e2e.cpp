// End to end, in a fresh prefix seeded from scan_repair.reg (tools/run-e2e.sh): a quick scan in
// the scan window, every row checked and repaired, then exactly the broken entries are gone, the
// valid ones untouched, the backup pair lies in the backup folder, and restoring from it brings
// back every removed entry with its type and data.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app_globals.h"
#include "engine/backup_format.h"
#include "engine/language.h"
#include "engine/reg_key.h"
#include "engine/restore_entry.h"
#include "engine/scan_state.h"
#include "engine/sounds.h"
#include "engine/system_paths.h"
#include "support/fake_services.h"
#include "ui/pump.h"
#include "wizard/qscan_form.h"
#include "wizard/scan_categories.h"
#include "wizard/wizard_fixture_files.h"

using namespace wizard;

namespace {

const std::wstring CU = L"HKEY_CURRENT_USER", LM = L"HKEY_LOCAL_MACHINE", CR = L"HKEY_CLASSES_ROOT";
const std::wstring kBackups = L"C:\\ClvE2EBackups";

struct Entry {
  std::wstring root, sub, name;
  bool wholeKey = false;
  bool operator<(const Entry& o) const {
    return std::tie(root, sub, name, wholeKey) < std::tie(o.root, o.sub, o.name, o.wholeKey);
  }
};

// What the registry holds for an entry: a value's type and bytes, or a key's values in order.
struct Snapshot {
  bool present = false;
  std::vector<std::tuple<std::wstring, DWORD, std::vector<BYTE>>> values;
  bool operator==(const Snapshot& o) const { return present == o.present && values == o.values; }
};

HKEY Root(const std::wstring& name) {
  if (name == CU) return HKEY_CURRENT_USER;
  if (name == LM) return HKEY_LOCAL_MACHINE;
  if (name == CR) return HKEY_CLASSES_ROOT;
  return HKEY_USERS;
}

Snapshot Read(const Entry& e) {
  Snapshot s;
  engine::RegKey key;
  if (key.Open(Root(e.root), e.sub, KEY_READ) != ERROR_SUCCESS) return s;
  if (e.wholeKey) {
    s.present = true;
    for (DWORD i = 0;; ++i) {
      wchar_t name[16384];
      DWORD n = 16384, type = 0, size = 0;
      if (RegEnumValueW(key.get(), i, name, &n, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
      std::vector<BYTE> data(size);
      DWORD n2 = 16384;
      RegEnumValueW(key.get(), i, name, &n2, nullptr, &type, data.data(), &size);
      s.values.emplace_back(std::wstring(name, n), type, data);
    }
    return s;
  }
  const std::wstring name = e.name == L"@" ? L"" : e.name;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return s;
  std::vector<BYTE> data(size);
  RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data.data(), &size);
  data.resize(size);
  s.present = true;
  s.values.emplace_back(name, type, data);
  return s;
}

std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}
std::string Show(const Entry& e) { return Utf8(e.root + L"\\" + e.sub + L" [" + e.name + L"]"); }

const std::wstring Run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring Cv = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const std::wstring Exts = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts";

const std::vector<Entry> kBroken = {
    {CU, Run, L"ClvE2EStart"},
    {CU, Run, L"ClvE2EStartEx"},
    {LM, Cv + L"\\SharedDlls", L"C:\\ClvE2EGone\\shared.dll"},
    {LM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", L"C:\\ClvE2EGone\\Folder\\"},
    {LM, L"SOFTWARE\\Classes\\Installer\\Products\\ClvE2EProduct", L"ProductIcon"},
    {LM, Cv + L"\\Uninstall\\ClvE2EApp", L"UninstallString"},
    {CU, Exts + L"\\.clve2eempty\\OpenWithList", L"", true},
    {LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"ClvE2E Gone (TrueType)"},
    {LM, L"SOFTWARE\\Microsoft\\Windows\\Help", L"clve2e_gone.hlp"},
    {LM, Cv + L"\\App Paths\\clve2e_gone.exe", L""},
    {CU, L"AppEvents\\Schemes\\Apps\\ClvE2EApp\\ClvE2EEvent\\.Current", L""},
    {LM, L"SOFTWARE\\Microsoft\\Shared Tools\\ClvE2ETool", L"Path"},
    {LM, Cv + L"\\Explorer\\Shell Folders", L"ClvE2EFolder"},
    {CR, L"CLSID\\{C1E2E000-0000-4000-8000-00000000000B}\\InprocServer32", L""},
    {CU, L"Software\\ClvE2EVendor", L"InstallDir"},
};

const std::vector<Entry> kValid = {
    {CU, Run, L"ClvE2EStartOk"},
    {LM, Cv + L"\\SharedDlls", L"C:\\ClvE2EHere\\present.dll"},
    {LM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", L"C:\\ClvE2EHere\\"},
    {LM, L"SOFTWARE\\Classes\\Installer\\Products\\ClvE2EProduct", L"ClvE2EIconOk"},
    {LM, Cv + L"\\Uninstall\\ClvE2EApp", L"DisplayIcon"},
    {CU, Exts + L"\\.clve2efull\\OpenWithList", L"", true},
    {LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"ClvE2E Ok (TrueType)"},
    {LM, L"SOFTWARE\\Microsoft\\Windows\\Help", L"clvfix_valid.hlp"},
    {LM, Cv + L"\\App Paths\\clve2e_ok.exe", L""},
    {CU, L"AppEvents\\Schemes\\Apps\\ClvE2EApp\\ClvE2EEvent\\.Default", L""},
    {LM, L"SOFTWARE\\Microsoft\\Shared Tools\\ClvE2ETool", L"PathOk"},
    {LM, Cv + L"\\Explorer\\Shell Folders", L"ClvE2EFolderOk"},
    {CR, L"CLSID\\{C1E2E000-0000-4000-8000-00000000000A}\\InprocServer32", L""},
    {CU, L"Software\\ClvE2EVendor", L"Exe"},
};

std::wstring Upper(std::wstring s) {
  CharUpperBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

Entry EntryOf(const engine::DetectedError& row) {
  return Entry{row.HKEY_Root, row.Sub_Key, row.IsWholeKey() ? L"" : row.Value_Name, row.IsWholeKey()};
}

bool SameEntry(const Entry& a, const Entry& b) {
  return a.root == b.root && Upper(a.sub) == Upper(b.sub) && Upper(a.name) == Upper(b.name) &&
         a.wholeKey == b.wholeKey;
}

TEST(ScanRepairEndToEnd, ScanCheckRepairAllThenRestoreFromTheBackup) {
  const wizardtest::FixtureFiles files{L"C:\\ClvE2EHere", L"clve2e_wow.dll"};
  files.SetUp();
  engine::SetProductConstants();
  engine::App().RegBackupsPath = kBackups;
  CreateDirectoryW(kBackups.c_str(), nullptr);
  engine::LoadSoundPaths();

  // The seed is in place, broken and valid alike.
  std::map<Entry, Snapshot> valid;
  for (const Entry& e : kValid) {
    valid[e] = Read(e);
    ASSERT_TRUE(valid[e].present) << "valid entry not seeded: " << Show(e);
  }
  for (const Entry& e : kBroken) ASSERT_TRUE(Read(e).present) << "broken entry not seeded: " << Show(e);

  QScanForm* form = QScanForm::Load();
  ASSERT_NE(form, nullptr);
  form->OpenRegEdit = [](const std::wstring&) {};
  form->Show();
  engine::Scan().ScanMode = engine::kScanQuick;
  form->LoadScanCounter();
  ASSERT_EQ(QScanForm::Instance(), form);
  const std::vector<engine::DetectedError> rows = form->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(form->Visible(QCtl::NextCB));

  // Every broken entry became a row; no valid one did.
  for (const Entry& e : kBroken) {
    bool found = false;
    for (const auto& r : rows) found = found || SameEntry(EntryOf(r), e);
    EXPECT_TRUE(found) << "broken entry not found: " << Show(e);
  }
  for (const auto& r : rows)
    for (const Entry& e : kValid) EXPECT_FALSE(SameEntry(EntryOf(r), e)) << "valid entry reported: " << Show(e);

  // What every row's entry holds before the repair.
  std::map<Entry, Snapshot> before;
  for (const auto& r : rows) before[EntryOf(r)] = Read(EntryOf(r));

  form->NextClick();
  form->SetAllChecked(true);
  form->FixErrorsClick();
  ASSERT_TRUE(form->Repaired());

  for (const Entry& e : kBroken) EXPECT_FALSE(Read(e).present) << "broken entry left: " << Show(e);
  for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);
  for (const auto& [e, snapshot] : before)
    if (!e.wholeKey) EXPECT_FALSE(Read(e).present) << "repaired entry left: " << Show(e);

  // The pair in the backup folder.
  const std::wstring base = BackupBaseName(kBackups, testsupport::Fake().now);
  ASSERT_TRUE(BackupPairExists(base));

  // Restore every entry of the pair; each removed entry comes back with its type and data.
  std::vector<std::wstring> lines;
  ASSERT_TRUE(engine::ReadBackupLines(base + L".rvreg", &lines));
  size_t entries = 0;
  for (const std::wstring& line : lines) {
    const auto f = engine::SplitBackupEntryLine(line);
    if (f.size() < 6) continue;
    ++entries;
    const std::optional<engine::TypedData> typed = f.size() > 6 ? engine::ParseTypedField(f[6]) : std::nullopt;
    ASSERT_TRUE(typed) << "entry without its type and data: " << Utf8(line);
    EXPECT_TRUE(engine::RestoreRegEntry(f[0], f[1], f[2], f[3], typed->wholeKey, &*typed)) << Utf8(line);
  }
  EXPECT_EQ(entries, rows.size());
  for (const auto& [e, snapshot] : before) EXPECT_TRUE(Read(e) == snapshot) << "not restored exactly: " << Show(e);
  for (const Entry& e : kValid) EXPECT_TRUE(Read(e) == valid[e]) << "valid entry changed: " << Show(e);

  DestroyWindow(form->hWnd());
  ui::DoEvents();
  files.TearDown();
}

}  // namespace
