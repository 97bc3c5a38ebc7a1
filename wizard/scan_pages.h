#pragma once
// Which of the scan window's controls show and hide at each turn of its pages: one table for
// the window, readable without it.
#include <utility>
#include <vector>

#include "wizard/qscan_controls.h"

namespace wizard {

enum class PageStep {
  Loaded,         // before the first count
  Counting,       // the pre-count runs
  CountEnded,     // the pre-count is over
  Stopping,       // Stop during the count or the search
  RunBegun,       // the search starts
  BarsHidden,     // the search is over: the bars go
  ScanPage,       // a new count and scan
  ScanEnded,      // stopped, or the search failed
  ScanCompleted,  // every category searched
  NoErrors,       // after the report of a scan without errors
  FixPage,        // Next: the fix list
  Repaired,       // the repair of the fix page has run
  AutoRepaired,   // an automatic repair has run
  FinalReport,    // the report numbers
};

// What the page turn depends on besides the step.
struct PageFacts {
  bool hasRows = false;         // the scan found errors
  bool repaired = false;        // the rows have been repaired (once only)
  bool playGameHidden = false;  // the product hides the game button
  bool repairsFailed = false;   // a repair of a row failed
};

// The controls the step shows (true) or hides (false), in the order they turn.
std::vector<std::pair<QCtl, bool>> PageChanges(PageStep step, const PageFacts& facts);

}  // namespace wizard
