#include "wizard/category_runner.h"

#include <cmath>
#include <limits>

#include "engine/scan_state.h"

namespace wizard {

std::int32_t NearestInt32(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);
  if (r <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (r >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

namespace {

// A new scanner for each run; the host holds it only while it runs.
void RunFileExtScan(const CategorySearch& search, CategoryHost& host) {
  engine::RegVelmora_FileExtCM scanner(host.FileExtOwner(), host.ScanYield());
  host.FileExtScannerChanged(&scanner);
  scanner.SubKey(search.subKey);
  scanner.StartMission();
  host.FileExtScannerChanged(nullptr);
}

void RunWalkerSearch(const CategorySearch& search, engine::RegVelmora_ScanEngCM& walker) {
  walker.RootKey(search.root);
  walker.SearchFlags(search.searchFlags);
  // The rows tell one registry entry reached under two names by its key's own name.
  walker.KeyNames(true);
  walker.SearchString(search.searchString);
  walker.SubKey(search.subKey);
  walker.DoSearch();
}

}  // namespace

bool RunCategory(const ScanCategoryInfo& category, engine::RegVelmora_ScanEngCM& walker, CategoryHost& host) {
  engine::ScanState& state = engine::Scan();
  // A bar that refuses a value leaves the display as it was; the searches still run.
  try {
    host.ResetCategoryBar(NearestInt32(AreaCount(category.code)));
  } catch (...) {
  }
  const bool deepScan = category.code == kCatSoftLoc;
  const size_t count = category.searches.size();
  for (size_t i = 0; i < count; ++i) {
    const CategorySearch& search = category.searches[i];
    const bool last = i + 1 == count;
    if (!SearchesOwnKey(search)) continue;
    // Only the last search of the whole scan may complete it.
    if (deepScan && last) state.LastSearchRunning = true;
    try {
      host.SetProgressSource(search.progressSource);
      if (category.fileExtScanner)
        RunFileExtScan(search, host);
      else
        RunWalkerSearch(search, walker);
    } catch (...) {
      host.FileExtScannerChanged(nullptr);
      host.SearchFailed();
    }
    if (!last && state.StopScanRequest) return false;
  }
  if (deepScan) {
    try {
      host.FillBars();
    } catch (...) {
    }
  }
  return true;
}

}  // namespace wizard
