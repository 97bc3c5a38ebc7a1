// The scan window's page table: which controls each page turn shows or hides, and the turns
// that depend on the scan's rows, the repair and the product.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "wizard/scan_pages.h"

using namespace wizard;

namespace {

// What the step does to one control: shown, hidden, or left as it was.
std::optional<bool> TurnOf(PageStep step, const PageFacts& facts, QCtl id) {
  // A later pair for the same control would overwrite an earlier one. The page test below checks
  // that no step lists a control twice.
  std::optional<bool> turn;
  for (const auto& [control, show] : PageChanges(step, facts))
    if (control == id) turn = show;
  return turn;
}

// Only the four facts these tests vary are set; the other PageFacts fields keep their defaults.
PageFacts Facts(bool rows, bool repaired, bool gameHidden, bool failed) {
  PageFacts f;
  f.hasRows = rows;
  f.repaired = repaired;
  f.playGameHidden = gameHidden;
  f.repairsFailed = failed;
  return f;
}

TEST(ScanPages, TurnsThatDependOnTheScanTheRepairAndTheProduct) {
  // The empty optional means the step leaves that control as it was.
  const std::optional<bool> kept;
  struct Case {
    const char* what;
    PageStep step;
    PageFacts facts;
    QCtl control;
    std::optional<bool> turn;
  };
  // Each case checks one control for one step. Cases that share a step differ only in the facts
  // that decide that control's turn.
  const Case cases[] = {
      {"an ended scan with rows offers Next", PageStep::ScanEnded, Facts(true, false, false, false), QCtl::NextCB, true},
      {"an ended scan without rows leaves Next", PageStep::ScanEnded, Facts(false, false, false, false), QCtl::NextCB,
       kept},
      {"a completed scan with rows offers Next", PageStep::ScanCompleted, Facts(true, false, false, false),
       QCtl::NextCB, true},
      {"a completed scan without rows leaves Next", PageStep::ScanCompleted, Facts(false, false, false, false),
       QCtl::NextCB, kept},
      {"the fix page offers the repair", PageStep::FixPage, Facts(true, false, false, false), QCtl::FixProblemCB,
       true},
      {"rows are repaired once", PageStep::FixPage, Facts(true, true, false, false), QCtl::FixProblemCB, false},
      {"a new scan shows the game button", PageStep::ScanPage, Facts(false, false, false, false), QCtl::PlayGameCB,
       true},
      {"a hidden game button stays hidden", PageStep::ScanPage, Facts(false, false, true, false), QCtl::PlayGameCB,
       kept},
      {"the report notes failed repairs", PageStep::FinalReport, Facts(true, true, false, true), QCtl::NFNoteL, true},
      {"no failure, no note", PageStep::FinalReport, Facts(true, true, false, false), QCtl::NFNoteL, false},
      {"a new scan hides the note", PageStep::ScanPage, Facts(true, true, false, true), QCtl::NFNoteL, false},
      {"the report keeps the status of a scan without errors", PageStep::NoErrors, Facts(false, false, false, false),
       QCtl::lblStatus, true},
      {"the report hides the status otherwise", PageStep::FinalReport, Facts(true, true, false, false),
       QCtl::lblStatus, false},
      {"the repair offers the report", PageStep::Repaired, Facts(true, true, false, false), QCtl::FinishCB, true},
      {"an automatic repair goes straight on", PageStep::AutoRepaired, Facts(true, true, false, false),
       QCtl::FinishCB, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TurnOf(c.step, c.facts, c.control), c.turn);
  }
}

TEST(ScanPages, EachPageShowsItsOwnControlsAndHidesTheOthers) {
  // A single set of facts is used for every page: rows found, no repair yet.
  const PageFacts facts = Facts(true, false, false, false);
  struct Page {
    PageStep step;
    std::set<QCtl> shown, hidden;
  };
  // Only the listed controls are checked; a page may turn others as well.
  const Page pages[] = {
      {PageStep::Loaded, {}, {QCtl::HomeCB, QCtl::NextCB, QCtl::FixProblemCB, QCtl::FinishCB}},
      {PageStep::Counting, {QCtl::PMLPlsWaitMain, QCtl::CounterGif}, {QCtl::lvwRegErrors}},
      {PageStep::RunBegun, {QCtl::lvwRegErrors, QCtl::XPProgressBar1, QCtl::hh}, {QCtl::NextCB}},
      {PageStep::ScanPage,
       {QCtl::lvwRegErrors, QCtl::StopScanCB, QCtl::LScanStatusFrame},
       {QCtl::FixLV, QCtl::FinalReport_Frame, QCtl::HomeCB}},
      // The fix page and the report show nothing of the count or the bars, also after a stop that
      // left them up.
      {PageStep::FixPage,
       {QCtl::FixLV, QCtl::CheckAllLCB, QCtl::HomeCB},
       {QCtl::lvwRegErrors, QCtl::NextCB, QCtl::PMLPlsWaitMain, QCtl::CounterGif, QCtl::XPProgressBar1, QCtl::hh}},
      {PageStep::FinalReport,
       {QCtl::FinalReport_Frame},
       {QCtl::FixLV, QCtl::LScanStatusFrame, QCtl::NextCB, QCtl::PMLPlsWaitMain, QCtl::CounterGif, QCtl::hh}},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(static_cast<int>(page.step));
    std::map<QCtl, bool> turns;
    for (const auto& [id, show] : PageChanges(page.step, facts)) {
      // A control listed twice would leave its final state up to the order of the pairs, so each
      // may appear once.
      EXPECT_FALSE(turns.count(id)) << "control " << static_cast<int>(id) << " turned twice";
      turns[id] = show;
    }
    // A listed control passes only if the step both names it and turns it the expected way;
    // leaving it untouched fails.
    for (QCtl id : page.shown) EXPECT_TRUE(turns.count(id) && turns[id]) << static_cast<int>(id);
    for (QCtl id : page.hidden) EXPECT_TRUE(turns.count(id) && !turns[id]) << static_cast<int>(id);
  }
}

}  // namespace
