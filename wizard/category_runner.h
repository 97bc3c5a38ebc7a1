#pragma once
// Runs one scan category: points the walker (or a new file-extension scanner) at each of the
// category's keys in turn, with the stop tests between searches and the progress steps.
#include <cstdint>

#include "engine/scan_file_ext.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_walker.h"
#include "platform/work_yield.h"
#include "wizard/scan_categories.h"

namespace wizard {

// What a running category needs of the scan window.
class CategoryHost {
 public:
  virtual ~CategoryHost() = default;
  // Which count event advances the bars during the next search (ProgressSourceCode).
  virtual void SetProgressSource(std::int32_t source) = 0;
  // The category bar: minimum 0, this maximum, value 0.
  virtual void ResetCategoryBar(std::int32_t maximum) = 0;
  // After the last search of the scan: the category bar's value to its maximum, then the scan
  // bar's value to its maximum.
  virtual void FillBars() = 0;
  // The file-extension scanner of the running category (the Stop command addresses it), or
  // nullptr once it is released.
  virtual void FileExtScannerChanged(engine::RegVelmora_FileExtCM* scanner) {}
  // The owner of the file-extension scanner's events.
  virtual engine::FileExtEvents* FileExtOwner() = 0;
  // How the file-extension scanner hands control back while it runs; nullptr: it runs through.
  virtual platform::WorkYield* ScanYield() { return nullptr; }
  // A search could not be run to its end (it threw); the category must not show as clean.
  virtual void SearchFailed() {}
};

// The pre-counter's count of the category's keys.
using engine::AreaCount;
// A count as the nearest 32-bit integer (a half to the even neighbour), clamped to its range.
std::int32_t NearestInt32(double value);

using engine::SearchesOwnKey;

// Runs every search of the category in order; returns false when it returned early at a stop
// test, true when it ran its last search. A search that fails is reported to the host and the
// next one runs. Reads StopScanRequest and, for the deep scan, sets
// LastSearchRunning before the last search of the whole scan.
bool RunCategory(const ScanCategoryInfo& category, engine::RegVelmora_ScanEngCM& walker, CategoryHost& host);

}  // namespace wizard
