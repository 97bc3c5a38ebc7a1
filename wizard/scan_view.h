#pragma once
// What the scan run shows: the scan window implements it, tests put a recorder in its place.
#include <cstdint>
#include <string>

#include "wizard/scan_results.h"

namespace wizard {

class ScanView {
 public:
  virtual ~ScanView() = default;
  // The count page: the list hidden, the please-wait text and the counting picture playing.
  virtual void ShowCounting() = 0;
  // The count has finished: the counting picture and text go.
  virtual void EndCounting() = 0;
  // The Stop command during any phase: the counting picture stops where it is, the please-wait
  // text and the result list go.
  virtual void ShowStopping() = 0;
  // The start of a run: lists emptied, rows back to waiting with counters 0, animations playing,
  // status and caption of a running scan.
  virtual void BeginRun() = 0;
  // A category's row: its bullet and colours by status, its counter.
  virtual void ShowCategory(std::int32_t category, CategoryStatus status, std::int64_t count) = 0;
  // The running category's title in the status strip.
  virtual void ShowPhase(std::int32_t category) = 0;
  // The rows found so far: the lists' item count, the caption and the status label catch up.
  // The run calls it at most once per time slice while a search runs, and with complete set at
  // each category's end and the scan's; until then a window may hold back rows that would not
  // show anyway. A window shows the rows of results in place: they must outlive it or be shown anew.
  virtual void ShowRows(const ScanResults& results, bool complete) = 0;
  // The key being read (two lines: key, value) and the number of visited items.
  virtual void ShowCurrentKey(const std::wstring& text) = 0;
  virtual void ShowScannedItems(std::int64_t count) = 0;
  // After a count event moved the bars: the caption with the percentage, the tray tip.
  virtual void ShowProgress(std::int32_t percent) = 0;
  // A search ended on a stop (code 1) or a failure (its number).
  virtual void ShowSearchStopped() = 0;
  virtual void ShowSearchFailed(std::int16_t code) = 0;
  // The two end displays of a scan.
  virtual void ShowScanEnded() = 0;
  virtual void ShowScanCompleted() = 0;
  // The finish: the two visible bars go.
  virtual void HideBars() = 0;
  // The Auto Repair / Shutdown box is ticked.
  virtual bool AutoRepairTicked() const = 0;
  virtual void HideAutoRepairBox() = 0;
  // Errors were found: Next offered (the fix list fits its columns when it is shown).
  virtual void ShowResultsReady() = 0;
  // Nothing was found: the message, then the final report.
  virtual void ShowNoErrors() = 0;
  // Checks every row and repairs without asking (the backup is still written first).
  virtual void RunAutoRepair() = 0;
  // The page before a restart: lists emptied, scan page controls back.
  virtual void ResetScanPage() = 0;
};

}  // namespace wizard
