/*
 * Counts the registry keys and values the scans will walk, so progress has a total. RunArea counts
 * one area from its category's search table, picking a counting routine by progress source, and
 * stores the result in the shared ScanCounters. QuickOrFull and Get_CustomScan_KeysCount run
 * series of areas and return their sum plus one. Every counting loop asks Halted before each
 * entry, which ends on this counter's own stop, reported through CounterTerminated(true), or on
 * the scan-wide stop request; yield_->Tick runs after each entry.
 */
#include "engine/scan_key_counter.h"

#include <cmath>

#include "engine/scan_categories.h"
#include "engine/scan_custom_flags.h"
#include "engine/scan_filters.h"
#include "engine/scan_ignore_list.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/reg_key.h"

namespace engine {

namespace {

// One row per Area; var names the ScanCounters field that receives the area's total.
struct AreaDef {
  double ScanCounters::*var;
  // The category whose searches the area counts; the deep scan has none of its own.
  std::int32_t category;
  // Raises CounterFinished(False) when done.
  bool raisesFinished;
  // Tests the stop before each key and after the last; a stop then returns 0 to the total.
  bool stopTestsBetweenKeys;
  // Counts the keys below every start key at all depths, whatever the bar's progress source.
  bool allKeys;
};

// The areas in declaration order of RegKeysCountCM::Area.
constexpr AreaDef kAreas[] = {
    {&ScanCounters::StartupKeysCount, kCatStartup, true, true, false},
    {&ScanCounters::SharedDllsKeysCount, kCatSharedDlls, true, false, false},
    {&ScanCounters::InstallsKeysCount, kCatInstall, false, true, false},
    {&ScanCounters::AddRemoveKeysCount, kCatAddRemove, true, false, false},
    {&ScanCounters::FileExtKeysCount, kCatFileExt, false, false, false},
    {&ScanCounters::FontsKeysCount, kCatFonts, false, false, false},
    {&ScanCounters::HelpFilesKeysCount, kCatHelp, false, true, false},
    {&ScanCounters::AppPathKeysCount, kCatAppPath, false, false, false},
    {&ScanCounters::AppEventsKeysCount, kCatAppEvents, false, true, true},
    {&ScanCounters::SharedToolsKeysCount, kCatSharedTools, true, false, false},
    {&ScanCounters::ShellFoldersKeysCount, kCatShellFolders, true, true, false},
    {&ScanCounters::ActiveXKeysCount, kCatActiveX, false, true, false},
    {&ScanCounters::DeepScanKeysCount, kCatWholeRoot, false, false, false},
    {&ScanCounters::SoftLocKeysCount, kCatSoftLoc, false, true, false},
};

}  // namespace

// The test at the start of every pass and after every entry of a counting loop.
bool RegKeysCountCM::Halted() {
  // The own stop is tested first so it is reported; a scan-wide StopScanRequest ends the loop
  // without any event.
  if (StoppedEvent()) return true;
  return Scan().StopScanRequest;
}

bool RegKeysCountCM::StoppedEvent() {
  // Each call made while stop_ is set raises CounterTerminated(true) again, so one stop can report
  // several times during a count.
  if (!stop_) return false;
  owner_->CounterTerminated(true);
  return true;
}

// The ignore list gets root and path joined, e.g. "HKEY_CURRENT_USER" + "\\" + "Console".
bool RegKeysCountCM::PassOver(const std::wstring& rootName, const std::wstring& subPath) const {
  return IsExcludedInDeepScan(rootName, subPath) || IsIgnoredSubKey(rootName + L'\\' + subPath);
}

// Keys below the key at every depth, and (withValues) their values. A fault ends a keys-only
// count with what it has; a count with values lets it through, so its caller gives 0.
double RegKeysCountCM::CountTree(HKEY key, const std::wstring& rootName, const std::wstring& path, bool withValues) {
  // Each sub key counts before PassOver, so a passed-over key adds one but its children add
  // nothing.
  double count = 0;
  try {
    for (DWORD index = 0;; ++index) {
      // Enumeration by index stops at the first failure, ERROR_NO_MORE_ITEMS included.
      if (Halted() || buffers_.EnumKey(key, index) != ERROR_SUCCESS) break;
      ++count;
      // The name is copied out now because the recursion reuses buffers_.
      const std::wstring name = buffers_.Name();
      const std::wstring subPath = path.empty() ? name : path + L'\\' + name;
      if (!PassOver(rootName, subPath)) {
        platform::RegKey child;
        // A sub key that cannot be opened is counted but not descended into.
        if (child.Open(key, name, KEY_READ) == ERROR_SUCCESS) {
          if (withValues) count += CountEntries(child.get(), true);
          count += CountTree(child.get(), rootName, subPath, withValues);
        }
      }
      yield_->Tick();
    }
  } catch (...) {
    // Rethrown with values so GetAllRegCount's catch returns 0; a keys-only count keeps its
    // partial total.
    if (withValues) throw;
  }
  return count;
}

double RegKeysCountCM::CountEntries(HKEY key, bool values) {
  double count = 0;
  for (DWORD index = 0;; ++index) {
    if (Halted()) break;
    if (values) {
      // Names only: no value is too big to count.
      const LSTATUS rc = buffers_.EnumValue(key, index, false);
      // ERROR_MORE_DATA still counts the value as present.
      if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA) break;
    } else if (buffers_.EnumKey(key, index) != ERROR_SUCCESS) {
      break;
    }
    ++count;
    yield_->Tick();
  }
  return count;
}

// Counts the values of every key below, not the key's own; sub keys add nothing themselves, and
// neither exclusions nor the ignore list apply.
double RegKeysCountCM::CountNestedValues(HKEY key) {
  double count = 0;
  for (DWORD index = 0;; ++index) {
    if (Halted() || buffers_.EnumKey(key, index) != ERROR_SUCCESS) break;
    platform::RegKey child;
    if (child.Open(key, buffers_.Name(), KEY_READ) == ERROR_SUCCESS) {
      count += CountEntries(child.get(), true);
      count += CountNestedValues(child.get());
    }
    yield_->Tick();
  }
  return count;
}

double RegKeysCountCM::GetRegKeysCount(HKEY root, const std::wstring& path) {
  // A null root counts the same path under all five roots in turn; a stop between roots returns
  // the partial sum.
  if (!root) {
    double sum = 0;
    for (HKEY each : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG}) {
      if (StoppedEvent()) return sum;
      sum += GetRegKeysCount(each, path);
    }
    return sum;
  }
  platform::RegKey key;
  // A start key that cannot be opened counts 0.
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return 0;
  return CountTree(key.get(), platform::HKeyToRootName(root), path, false);
}

// Direct sub keys only, with no descent and no exclusions.
double RegKeysCountCM::GetRegMainKeysCount(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return 0;
  return CountEntries(key.get(), false);
}

// The key's own values only.
double RegKeysCountCM::GetRegValCount(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return 0;
  return CountEntries(key.get(), true);
}

std::int32_t RegKeysCountCM::GetNestdValCount(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return 0;
  double count = 0;
  // Any fault leaves count at 0, since it is assigned only when the walk returns.
  try {
    count = CountNestedValues(key.get());
  } catch (...) {
  }
  return static_cast<std::int32_t>(std::llround(count));
}

// Opening and walking are both inside the try, so any fault gives 0.
double RegKeysCountCM::GetAllRegCount(HKEY root, const std::wstring& path) {
  try {
    platform::RegKey key;
    if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return 0;
    return CountTree(key.get(), platform::HKeyToRootName(root), path, true);
  } catch (...) {
    return 0;
  }
}

double AreaCount(std::int32_t category) {
  for (const AreaDef& def : kAreas)
    if (def.category == category && category != kCatWholeRoot) return Counters().*def.var;
  return 0;
}

// Counts the keys the category's searches walk, each the way its progress source advances the
// bar; a 32-bit view key that is its native twin is counted once, as the search skips it.
double RegKeysCountCM::RunArea(Area area) {
  // Keeps kAreas and Area the same length; rows must also follow the enum's order, which nothing
  // checks.
  static_assert(std::size(kAreas) == static_cast<size_t>(Area::SoftLoc) + 1);
  if (area == Area::DeepScan) return CountDeepScan();
  const AreaDef& def = kAreas[static_cast<size_t>(area)];
  double& var = Counters().*def.var;
  // After a stop the return is 0 but var keeps what was counted so far.
  var = 0;
  for (const CategorySearch& search : CategorySearches(def.category)) {
    // Searches SearchesOwnKey rejects add nothing.
    if (!SearchesOwnKey(search)) continue;
    if (def.stopTestsBetweenKeys && StoppedEvent()) return 0;
    // allKeys forces a full-depth count, e.g. AppEvents counts every key below each start key
    // whatever its search's source.
    const std::int32_t measure = def.allKeys ? kProgressTotalKeys : search.progressSource;
    // A progress source other than the three adds nothing.
    switch (measure) {
      case kProgressTotalKeys: var += GetRegKeysCount(search.root, search.subKey); break;
      case kProgressMainKeys: var += GetRegMainKeysCount(search.root, search.subKey); break;
      case kProgressTotalValues: var += GetRegValCount(search.root, search.subKey); break;
    }
  }
  if (def.stopTestsBetweenKeys && StoppedEvent()) return 0;
  // Raised even when a stop cut the counting short, unless a stop test above returned first.
  if (def.raisesFinished) owner_->CounterFinished(false);
  return var;
}

// Only the root's direct sub keys are counted.
double RegKeysCountCM::CountRoot(double ScanCounters::*var, HKEY root) {
  Counters().*var = 0;
  Counters().*var = GetRegMainKeysCount(root, std::wstring());
  return Counters().*var;
}

// Roots in order HKCU, HKLM, HKU, HKCC, HKCR, each stored in its own counter and added to the
// total; no stop test lies between roots.
double RegKeysCountCM::CountDeepScan() {
  ScanCounters& c = Counters();
  c.DeepScanKeysCount = 0;
  c.DeepScanKeysCount += CountRoot(&ScanCounters::HKCUKeysCount, HKEY_CURRENT_USER);
  c.DeepScanKeysCount += CountRoot(&ScanCounters::HKLMKeysCount, HKEY_LOCAL_MACHINE);
  c.DeepScanKeysCount += CountRoot(&ScanCounters::HKUKeysCount, HKEY_USERS);
  c.DeepScanKeysCount += CountRoot(&ScanCounters::HKCCKeysCount, HKEY_CURRENT_CONFIG);
  c.DeepScanKeysCount += CountRoot(&ScanCounters::HKCRKeysCount, HKEY_CLASSES_ROOT);
  return c.DeepScanKeysCount;
}

// The deep-scan flag gates all roots; a stop after any root, checked or not, returns 0.
double RegKeysCountCM::CountCustomDeep() {
  ScanCounters& c = Counters();
  const CustomScanFlags& flags = CustomScan();
  c.CustomDeepKeysCount = 0;
  if (!flags.CheckDeepScan) return 0;
  struct RootPick {
    bool CustomScanFlags::*flag;
    double ScanCounters::*var;
    HKEY root;
  };
  const RootPick picks[] = {
      {&CustomScanFlags::CheckHKCR, &ScanCounters::HKCRKeysCount, HKEY_CLASSES_ROOT},
      {&CustomScanFlags::CheckHKCU, &ScanCounters::HKCUKeysCount, HKEY_CURRENT_USER},
      {&CustomScanFlags::CheckHKLM, &ScanCounters::HKLMKeysCount, HKEY_LOCAL_MACHINE},
      {&CustomScanFlags::CheckHKCC, &ScanCounters::HKCCKeysCount, HKEY_CURRENT_CONFIG},
      {&CustomScanFlags::CheckHKU, &ScanCounters::HKUKeysCount, HKEY_USERS},
  };
  for (const RootPick& pick : picks) {
    if (flags.*pick.flag) c.CustomDeepKeysCount += CountRoot(pick.var, pick.root);
    if (StoppedEvent()) return 0;
  }
  return c.CustomDeepKeysCount;
}

// The twelfth slot makes Full count DeepScan and Quick count SoftLoc; thirteen areas in all.
double RegKeysCountCM::QuickOrFull(double ScanCounters::*total, Area twelfth) {
  Counters().*total = 0;
  const Area order[] = {Area::AppEvents,   Area::AppPath,      Area::FileExt, Area::Fonts,     Area::HelpFiles,
                        Area::Installs,    Area::SharedDlls,   Area::SharedTools, Area::ShellFolders,
                        Area::Startup,     Area::AddRemove,    twelfth,       Area::ComClass};
  double sum = 0;
  for (Area area : order) {
    try {
      sum += RunArea(area);
    } catch (...) {
      // A failing area is passed over; the next one runs.
    }
  }
  Counters().*total = sum;
  // The stored total is sum, the return one more: areas summing 500 store 500 and return 501.
  const double result = sum + 1;
  // A stop does not end the series; later areas still run, their loops halting at once, and the
  // event then carries false.
  owner_->CounterFinished(!stop_);
  return result;
}

double RegKeysCountCM::Get_FullScan_KeysCount() { return QuickOrFull(&ScanCounters::FullScanKeysCount, Area::DeepScan); }

double RegKeysCountCM::Get_QuickScan_KeysCount() {
  return QuickOrFull(&ScanCounters::QuickScanKeysCount, Area::SoftLoc);
}

double RegKeysCountCM::Get_CustomScan_KeysCount() {
  ScanCounters& c = Counters();
  const CustomScanFlags& flags = CustomScan();
  c.CustomScanKeysCount = 0;
  struct AreaPick {
    bool CustomScanFlags::*flag;
    Area area;
  };
  const AreaPick picks[] = {
      {&CustomScanFlags::CheckSystemStartup, Area::Startup}, {&CustomScanFlags::CheckSharedDlls, Area::SharedDlls},
      {&CustomScanFlags::CheckInstalls, Area::Installs},     {&CustomScanFlags::CheckFonts, Area::Fonts},
      {&CustomScanFlags::CheckHelpFiles, Area::HelpFiles},   {&CustomScanFlags::CheckAppPath, Area::AppPath},
      {&CustomScanFlags::CheckAddRemove, Area::AddRemove},   {&CustomScanFlags::CheckFileExt, Area::FileExt},
      {&CustomScanFlags::CheckAppEvents, Area::AppEvents},   {&CustomScanFlags::CheckSharedTools, Area::SharedTools},
      {&CustomScanFlags::CheckShellFolders, Area::ShellFolders}, {&CustomScanFlags::CheckActiveX, Area::ComClass},
  };
  for (const AreaPick& pick : picks) {
    if (flags.*pick.flag) {
      try {
        c.CustomScanKeysCount += RunArea(pick.area);
      } catch (...) {
      }
    }
    // The stop is tested after every pick, checked or not, and returns 0.
    if (StoppedEvent()) return 0;
  }
  // CountCustomDeep tests the deep-scan flag again itself.
  if (flags.CheckDeepScan) c.CustomScanKeysCount += CountCustomDeep();
  if (StoppedEvent()) return 0;
  // As with QuickOrFull, one more than the stored total is returned; the event always carries true
  // here.
  const double result = c.CustomScanKeysCount + 1;
  owner_->CounterFinished(true);
  return result;
}

}  // namespace engine
