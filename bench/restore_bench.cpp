// The Restore Manager with a large backup: (i) opening it in the window until its rows show,
// against reading the same file through the model without a window; (j) restoring every entry
// from the window, against a bare write of the same entries. Each time of (i) is the smallest of
// nine runs (each takes a fraction of a second and the host's noise is of the size measured), the
// model's and the window's taken in turns; each of (j) the smaller of two. Run by `make bench` (tools/run-bench.sh) in the bench's own
// Wine prefix, or alone: `wine build/bench/restore_bench.exe` with that prefix;
// RESTORE_BENCH_PHASES=i measures (i) alone.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "engine/app_paths.h"
#include "engine/backup_writer.h"
#include "engine/product_info.h"
#include "engine/scan_risk_levels.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "restore/backup_selection.h"
#include "restore/restore_manager_form.h"
#include "restore/restore_manager_model.h"
#include "ui/pump.h"

using bench::Now;
using bench::Seconds;

namespace {

constexpr int kKeys = 1000, kValuesPerKey = 100;  // 100,000 typed entries
constexpr int kOpenRuns = 9;
const std::wstring kRoot = L"Software\\ClerovanRestoreBench";

double PrivateKb() {
  PROCESS_MEMORY_COUNTERS pmc{};
  GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
  return pmc.PagefileUsage ? pmc.PagefileUsage / 1024.0 : pmc.WorkingSetSize / 1024.0;
}

void Settle(int ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    ui::DoEvents();
  }
}

struct Entry {
  std::wstring subKey;
  engine::RawValue value;
};

// Strings, numbers and bytes, as a repair records them.
std::vector<Entry> MakeEntries() {
  std::vector<Entry> entries;
  entries.reserve(kKeys * kValuesPerKey);
  for (int k = 0; k < kKeys; ++k) {
    const std::wstring subKey = kRoot + L"\\Key" + std::to_wstring(k);
    for (int v = 0; v < kValuesPerKey; ++v) {
      engine::RawValue value;
      value.name = L"Value" + std::to_wstring(v);
      if (v % 3 == 0) {
        const std::wstring text = L"C:\\Program Files\\Gone " + std::to_wstring(k) + L"\\tool" + std::to_wstring(v) + L".exe";
        const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
        value.type = REG_SZ;
        value.data.assign(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
      } else if (v % 3 == 1) {
        const DWORD n = static_cast<DWORD>(k * 1000 + v);
        value.type = REG_DWORD;
        value.data.assign(reinterpret_cast<const BYTE*>(&n), reinterpret_cast<const BYTE*>(&n) + sizeof n);
      } else {
        value.type = REG_BINARY;
        for (int b = 0; b < 12; ++b) value.data.push_back(static_cast<BYTE>(k + v + b));
      }
      entries.push_back({subKey, value});
    }
  }
  return entries;
}

bool WriteBackup(const std::vector<Entry>& entries, const std::wstring& base) {
  engine::RegBackUPCM writer;
  writer.FilePath(base);
  writer.Reserve(entries.size());
  for (const Entry& e : entries) {
    engine::TypedData typed;
    typed.values.push_back(e.value);
    typed.nameKnown = true;
    writer.AddEntry({L"HKEY_CURRENT_USER", e.subKey, e.value.name, L"shown", engine::RiskLevels().Medium,
                     L"Bench entry", typed});
  }
  return writer.DoBackUP();
}

void RemoveTree() { RegDeleteTreeW(HKEY_CURRENT_USER, kRoot.c_str()); }

// The least a restore of these entries does: the key opened or made, the value set.
double BareWrite(const std::vector<Entry>& entries) {
  const auto t0 = Now();
  for (const Entry& e : entries) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, e.subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
      continue;
    RegSetValueExW(key, e.value.name.c_str(), 0, e.value.type, e.value.data.data(),
                   static_cast<DWORD>(e.value.data.size()));
    RegCloseKey(key);
  }
  return Seconds(t0, Now());
}

bool AllRestored(const std::vector<Entry>& entries) {
  for (std::size_t i = 0; i < entries.size(); i += 997) {
    DWORD type = 0, size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, entries[i].subKey.c_str(), entries[i].value.name.c_str(), RRF_RT_ANY, &type,
                     nullptr, &size) != ERROR_SUCCESS ||
        type != entries[i].value.type)
      return false;
  }
  return true;
}

}  // namespace

int wmain() {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  wchar_t exe[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring dist(exe);
  dist = dist.substr(0, dist.find_last_of(L'\\')) + L"\\..\\dist";
  if (GetFileAttributesW((dist + L"\\Graphics").c_str()) != INVALID_FILE_ATTRIBUTES) platform::SetProgramFolder(dist);
  platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
  engine::SetProductConstants();
  engine::LoadRiskLevelTexts();

  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"ClerovanRestoreBench";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::vector<Entry> entries = MakeEntries();
  if (!WriteBackup(entries, folder + L"\\bench")) {
    std::fwprintf(stderr, L"cannot write the backup\n");
    return 1;
  }
  engine::Paths().RegBackupsPath = folder;
  restore::Selection().SelectedBackupFile = L"bench.reg";
  std::wprintf(L"backup of %zu typed entries written\n", entries.size());

  // The window loaded, shown and read until its rows are drawn; its time into *seconds.
  double kbPerRow = 0;
  auto open = [&](double* seconds) -> restore::ResListForm* {
    Settle(100);
    const double kb0 = PrivateKb();
    const auto t0 = Now();
    restore::ResListForm* form = restore::ResListForm::Load(nullptr);
    if (!form) return nullptr;
    ShowWindow(form->hwnd(), SW_SHOW);
    form->ShowRestore();
    UpdateWindow(form->hwnd());
    UpdateWindow(form->Control(restore::kRestoreLV));
    *seconds = Seconds(t0, Now());
    const int rows = ListView_GetItemCount(form->Control(restore::kRestoreLV));
    kbPerRow = std::max(kbPerRow, (PrivateKb() - kb0) / std::max(rows, 1));
    if (rows != static_cast<int>(entries.size())) std::fwprintf(stderr, L"the list shows %d rows\n", rows);
    return form;
  };
  // (i) The model alone and the window until its rows show, taken in turns so that a host that
  // slows down or speeds up over the seconds of the runs weighs on both alike. Before any
  // registry write: the server saving a grown registry slows every window call.
  double model = 1e9, window = 1e9;
  for (int run = 0; run < kOpenRuns; ++run) {
    {
      restore::RestoreManagerModel session;
      const auto t0 = Now();
      if (!session.Load(folder, L"bench.reg")) {
        std::fwprintf(stderr, L"cannot read the backup\n");
        return 1;
      }
      model = std::min(model, Seconds(t0, Now()));
    }
    double seconds = 0;
    restore::ResListForm* form = open(&seconds);
    if (!form) {
      std::fwprintf(stderr, L"cannot load the Restore Manager\n");
      return 1;
    }
    window = std::min(window, seconds);
    DestroyWindow(form->hwnd());
  }
  // (j) Every entry restored from the window after the tree was removed, then the bare write.
  double restoreWindow = 1e9, bare = 1e9;
  wchar_t phases[8] = {};
  const bool onlyOpen = GetEnvironmentVariableW(L"RESTORE_BENCH_PHASES", phases, 8) && !std::wcschr(phases, L'j');
  for (int run = 0; run < (onlyOpen ? 0 : 2); ++run) {
    double seconds = 0;
    restore::ResListForm* form = open(&seconds);
    if (!form) return 1;
    RemoveTree();
    form->CheckAll();
    const auto t1 = Now();
    const restore::ActionCounts counts = form->RestoreChecked();
    UpdateWindow(form->Control(restore::kRestoreLV));
    restoreWindow = std::min(restoreWindow, Seconds(t1, Now()));
    if (counts.done != static_cast<int>(entries.size()) || !AllRestored(entries))
      std::fwprintf(stderr, L"the window restored %d of %zu entries\n", counts.done, entries.size());
    DestroyWindow(form->hwnd());
    Settle(100);
    RemoveTree();
    bare = std::min(bare, BareWrite(entries));
    RemoveTree();
  }
  std::wprintf(L"(i) open %zu entries: model %.2f s, Restore Manager until its rows show %.2f s, %.2f KB per row\n",
               entries.size(), model, window, kbPerRow);
  if (!onlyOpen)
    std::wprintf(L"(j) restore %zu entries: from the window %.2f s, bare RegSetValueExW %.2f s\n", entries.size(),
               restoreWindow, bare);
  std::wprintf(L"ratio i = %.2f (target <= 1.15)\n", window / model);
  if (!onlyOpen) std::wprintf(L"ratio j = %.2f (target <= 1.5)\n", restoreWindow / bare);
  std::wprintf(L"memory %.2f KB per row (target <= 1)\n", kbPerRow);
  DeleteFileW((folder + L"\\bench.reg").c_str());
  DeleteFileW((folder + L"\\bench.rvreg").c_str());
  RemoveDirectoryW(folder.c_str());
  return 0;
}
