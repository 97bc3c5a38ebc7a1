// The seeded entries of scan_repair.reg and how the end-to-end tests read them: which are broken
// (the scan must report and the repair remove them), which valid (they must stay as they are).
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backup_format.h"
#include "engine/backup_restore.h"
#include "engine/scan_detected_error.h"
#include "platform/reg_key.h"
#include "restore/restore_manager_model.h"

namespace e2e {

inline const std::wstring CU = L"HKEY_CURRENT_USER", LM = L"HKEY_LOCAL_MACHINE", CR = L"HKEY_CLASSES_ROOT";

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

inline HKEY Root(const std::wstring& name) {
  if (name == CU) return HKEY_CURRENT_USER;
  if (name == LM) return HKEY_LOCAL_MACHINE;
  if (name == CR) return HKEY_CLASSES_ROOT;
  return HKEY_USERS;
}

inline Snapshot Read(const Entry& e) {
  Snapshot s;
  platform::RegKey key;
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
  // The exact registry name: empty is the default value, "@" a value of that name.
  const std::wstring& name = e.name;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return s;
  std::vector<BYTE> data(size);
  RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data.data(), &size);
  data.resize(size);
  s.present = true;
  s.values.emplace_back(name, type, data);
  return s;
}

inline std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}
inline std::string Show(const Entry& e) { return Utf8(e.root + L"\\" + e.sub + L" [" + e.name + L"]"); }

inline const std::wstring Run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline const std::wstring Cv = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
inline const std::wstring Exts = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts";

inline const std::vector<Entry> kBroken = {
    {CU, Run, L"ClvE2EStart"},
    {CU, Run, L"ClvE2EStartEx"},
    {LM, Cv + L"\\SharedDlls", L"C:\\ClvE2EGone\\shared.dll"},
    {LM, L"Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders", L"C:\\ClvE2EGone\\Folder\\"},
    {LM, L"SOFTWARE\\Classes\\Installer\\Products\\ClvE2EProduct", L"ProductIcon"},
    {LM, Cv + L"\\Uninstall\\ClvE2EApp", L"UninstallString"},
    {CU, Exts + L"\\.clve2eempty\\OpenWithList", L"", true},
    {CU, Exts + L"\\.clve2eqword\\OpenWithList", L"", true},
    {CU, Exts + L"\\.clve2ebinary\\OpenWithList", L"", true},
    {LM, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", L"ClvE2E Gone (TrueType)"},
    {LM, L"SOFTWARE\\Microsoft\\Windows\\Help", L"clve2e_gone.hlp"},
    {LM, Cv + L"\\App Paths\\clve2e_gone.exe", L""},
    {CU, L"AppEvents\\Schemes\\Apps\\ClvE2EApp\\ClvE2EEvent\\.Current", L""},
    {LM, L"SOFTWARE\\Microsoft\\Shared Tools\\ClvE2ETool", L"Path"},
    {LM, Cv + L"\\Explorer\\Shell Folders", L"ClvE2EFolder"},
    {CR, L"CLSID\\{C1E2E000-0000-4000-8000-00000000000B}\\InprocServer32", L""},
    {CU, L"Software\\ClvE2EVendor", L"InstallDir"},
    {CU, L"Software\\ClvE2EVendor", L"Paths"},
};

inline const std::vector<Entry> kValid = {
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

inline std::wstring Upper(std::wstring s) {
  CharUpperBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

inline Entry EntryOf(const engine::DetectedError& row) {
  return Entry{row.HKEY_Root, row.Sub_Key, row.IsWholeKey() ? L"" : row.ExactName(), row.IsWholeKey()};
}

// One registry entry, whatever the spelling of its key; a class key under HKEY_CLASSES_ROOT is the
// machine-wide Classes key of the same name.
inline std::wstring MergedKey(const Entry& e) {
  return Upper(e.root == CR ? LM + L"\\Software\\Classes\\" + e.sub : e.root + L"\\" + e.sub);
}

inline bool SameEntry(const Entry& a, const Entry& b) {
  return MergedKey(a) == MergedKey(b) && Upper(a.name) == Upper(b.name) && a.wholeKey == b.wholeKey;
}

// Restores every entry of a backup's .rvreg file through the Restore Manager's model, which reads
// it with the one backup reader; false when the file cannot be read, an entry lacks its type and
// data, or a restore fails. *entries counts the entries.
inline bool RestoreAllFrom(const std::wstring& rvreg, size_t* entries, std::string* failure) {
  *entries = 0;
  const size_t slash = rvreg.rfind(L'\\');
  restore::RestoreManagerModel session;
  if (slash == std::wstring::npos ||
      !session.Load(rvreg.substr(0, slash), restore::PairBasePath(rvreg.substr(slash + 1)) + L".reg")) {
    *failure = "backup not readable: " + Utf8(rvreg);
    return false;
  }
  *entries = static_cast<size_t>(session.RowCount());
  for (std::int32_t i = 0; i < session.RowCount(); ++i) {
    if (!session.Row(i).typed || session.Row(i).unreadable) {
      *failure = "entry without its type and data: " + Utf8(session.KeyPath(i));
      return false;
    }
  }
  session.CheckAll();
  const restore::ActionCounts counts = session.RestoreChecked();
  for (std::int32_t i = 0; i < session.RowCount(); ++i)
    if (session.Mark(i) != restore::RowMark::Restored) *failure += "restore failed: " + Utf8(session.KeyPath(i)) + "\n";
  return counts.failed == 0 && counts.done == session.RowCount();
}

}  // namespace e2e
