#include "wizard/category_runner.h"

#include <cmath>
#include <limits>

#include <winternl.h>

#include "engine/reg_key.h"
#include "engine/scan_counters.h"
#include "engine/scan_state.h"
#include "wizard/hit_classifier.h"

namespace wizard {

double AreaCount(std::int32_t category) {
  const engine::ScanCounters& c = engine::Counters();
  switch (category) {
    case kCatStartup: return c.StartupKeysCount;
    case kCatSharedDlls: return c.SharedDllsKeysCount;
    case kCatInstall: return c.InstallsKeysCount;
    case kCatAddRemove: return c.AddRemoveKeysCount;
    case kCatFileExt: return c.FileExtKeysCount;
    case kCatFonts: return c.FontsKeysCount;
    case kCatHelp: return c.HelpFilesKeysCount;
    case kCatAppPath: return c.AppPathKeysCount;
    case kCatAppEvents: return c.AppEventsKeysCount;
    case kCatSharedTools: return c.SharedToolsKeysCount;
    case kCatShellFolders: return c.ShellFoldersKeysCount;
    case kCatActiveX: return c.ActiveXKeysCount;
    case kCatSoftLoc: return c.SoftLocKeysCount;
    default: return 0;
  }
}

std::int32_t NearestInt32(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);
  if (r <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (r >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

namespace {

// The registry's own name of an open key ("\REGISTRY\Machine\Software\..."); the empty text
// when it cannot be told.
std::wstring KeyObjectName(HKEY root, const std::wstring& path) {
  using NtQueryKeyFn = LONG(NTAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
  static const auto query = reinterpret_cast<NtQueryKeyFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey")));
  engine::RegKey key;
  if (!query || key.Open(root, path, KEY_QUERY_VALUE) != ERROR_SUCCESS) return std::wstring();
  constexpr int kKeyNameInformation = 3;
  alignas(ULONG) BYTE buffer[4096];
  ULONG size = 0;
  if (query(key.get(), kKeyNameInformation, buffer, sizeof(buffer), &size) != 0) return std::wstring();
  ULONG bytes = *reinterpret_cast<ULONG*>(buffer);
  if (bytes > sizeof(buffer) - sizeof(ULONG)) return std::wstring();
  return std::wstring(reinterpret_cast<const wchar_t*>(buffer + sizeof(ULONG)), bytes / sizeof(wchar_t));
}

}  // namespace

bool SearchesOwnKey(const CategorySearch& search) {
  if (!search.wow64View) return true;
  std::wstring alias = KeyObjectName(search.root, search.subKey);
  std::wstring native = KeyObjectName(search.root, WithoutWow64Node(search.subKey));
  return alias.empty() || native.empty() || _wcsicmp(alias.c_str(), native.c_str()) != 0;
}

namespace {

void RunFileExtScan(const CategorySearch& search, CategoryHost& host) {
  engine::RegVelmora_FileExtCM scanner(host.FileExtOwner());
  host.FileExtScannerChanged(&scanner);
  scanner.SubKey(search.subKey);
  scanner.StartMission();
  host.FileExtScannerChanged(nullptr);
}

void RunWalkerSearch(const CategorySearch& search, engine::RegVelmora_ScanEngCM& walker) {
  walker.RootKey(search.root);
  walker.SearchFlags(search.searchFlags);
  walker.SearchString(search.searchString);
  walker.SubKey(search.subKey);
  walker.DoSearch();
}

}  // namespace

bool RunCategory(const ScanCategoryInfo& category, engine::RegVelmora_ScanEngCM& walker, CategoryHost& host) {
  engine::ScanState& state = engine::Scan();
  host.ResetCategoryBar(NearestInt32(AreaCount(category.code)));
  const bool deepScan = category.code == kCatSoftLoc;
  const size_t count = category.searches.size();
  for (size_t i = 0; i < count; ++i) {
    const CategorySearch& search = category.searches[i];
    const bool last = i + 1 == count;
    if (!SearchesOwnKey(search)) continue;
    // Only the last search of the whole scan may complete it.
    if (deepScan && last) state.LastSearchRunning = true;
    host.SetProgressSource(search.progressSource);
    if (category.fileExtScanner)
      RunFileExtScan(search, host);
    else
      RunWalkerSearch(search, walker);
    if (!last && state.StopScanRequest) return false;
  }
  if (deepScan) host.FillBars();
  return true;
}

}  // namespace wizard
