/*
 * Turns a page step into the ordered list of show and hide changes the scan window applies to its
 * controls. Each step has a fixed table of turns. A turn may carry a condition that is checked
 * against the page facts and either drops the turn, leaving the control as it was, or forces it to
 * hide. The changes come back in table order, and the final report adds one turn for the
 * failed-repair note at the end.
 */
#include "wizard/scan_pages.h"

namespace wizard {

namespace {

// A control turns only when its condition holds.
enum class When { Always, HasRows, NotRepaired, PlayGameShown };

// One entry of a step's table: the control, whether the step wants it shown, and the condition
// that may override that.
struct Turn {
  QCtl id;
  bool show;
  When when = When::Always;
};

// Each table is a function-local static built on the first call and returned by reference, so the
// reference stays valid for the whole process.
const std::vector<Turn>& TurnsOf(PageStep step) {
  using Q = QCtl;
  static const std::vector<Turn> loaded = {{Q::HomeCB, false},    {Q::StartScanCB, false},  {Q::NextCB, false},
                                           {Q::XPButton1, false}, {Q::FixProblemCB, false}, {Q::FinishCB, false}};
  static const std::vector<Turn> counting = {
      {Q::lvwRegErrors, false}, {Q::PMLPlsWaitMain, true}, {Q::CounterGif, true}};
  static const std::vector<Turn> countEnded = {{Q::PMLPlsWaitMain, false}, {Q::CounterGif, false}};
  static const std::vector<Turn> stopping = {{Q::lvwRegErrors, false}, {Q::PMLPlsWaitMain, false}};
  static const std::vector<Turn> runBegun = {
      {Q::lvwRegErrors, true}, {Q::XPProgressBar1, true}, {Q::hh, true}, {Q::NextCB, false}};
  static const std::vector<Turn> barsHidden = {{Q::XPProgressBar1, false}, {Q::hh, false}};
  static const std::vector<Turn> scanPage = {
      {Q::RScanStatusFrame, true}, {Q::MScanStatusFrame, true},  {Q::LScanStatusFrame, true},
      {Q::lvwRegErrors, true},     {Q::StopScanCB, true},        {Q::ShutDownCh, true},
      {Q::CurrentProcessL, true},  {Q::CurrentScanValueL, true}, {Q::ScannedItemsL, true},
      {Q::ScannedItemsValL, true}, {Q::PlayGameCB, true, When::PlayGameShown},
      {Q::FinishCB, false},        {Q::FinalReport_Frame, false}, {Q::StartScanCB, false},
      {Q::HomeCB, false},          {Q::NextCB, false},            {Q::FixLV, false},
      {Q::CheckAllLCB, false},     {Q::UnCheckAllLCB, false},     {Q::FinishLCB, false},
      {Q::NFNoteL, false}};
  static const std::vector<Turn> scanEnded = {
      {Q::HomeCB, true},           {Q::StartScanCB, true},        {Q::NextCB, true, When::HasRows},
      {Q::CurrentProcessL, false}, {Q::CurrentScanValueL, false}, {Q::StopScanCB, false},
      {Q::PlayGameCB, false},      {Q::ShutDownCh, false}};
  static const std::vector<Turn> scanCompleted = {
      {Q::CurrentProcessL, false}, {Q::CurrentScanValueL, false}, {Q::StartScanCB, true},
      {Q::NextCB, true, When::HasRows}, {Q::StopScanCB, false},   {Q::PlayGameCB, false},
      {Q::ShutDownCh, false}};
  static const std::vector<Turn> noErrors = {{Q::HomeCB, true},
                                             {Q::CurrentProcessL, false},
                                             {Q::CurrentScanValueL, false},
                                             {Q::lvwRegErrors, false},
                                             {Q::lblStatus, true}};
  static const std::vector<Turn> fixPage = {
      {Q::HomeCB, true},          {Q::FixProblemCB, true, When::NotRepaired},
      {Q::FixLV, true},           {Q::CheckAllLCB, true},
      {Q::XPButton1, true},       {Q::UnCheckAllLCB, true},
      {Q::NextCB, false},         {Q::ShutDownCh, false},
      {Q::lvwRegErrors, false},   {Q::CurrentProcessL, false},
      {Q::CurrentScanValueL, false}, {Q::ScannedItemsL, false},
      {Q::ScannedItemsValL, false},  {Q::PMLPlsWaitMain, false},
      {Q::CounterGif, false},        {Q::XPProgressBar1, false},
      {Q::hh, false}};
  static const std::vector<Turn> repaired = {{Q::CheckAllLCB, false}, {Q::XPButton1, false}, {Q::UnCheckAllLCB, false},
                                             {Q::ShutDownCh, false},  {Q::FinishLCB, true},  {Q::FinishCB, true}};
  static const std::vector<Turn> autoRepaired = {{Q::PlayGameCB, false}, {Q::StopScanCB, false},
                                                 {Q::ShutDownCh, false}, {Q::NextCB, false},
                                                 {Q::FinishCB, false},   {Q::FixProblemCB, false}};
  static const std::vector<Turn> finalReport = {
      {Q::LScanStatusFrame, false}, {Q::MScanStatusFrame, false}, {Q::RScanStatusFrame, false},
      {Q::FixLV, false},            {Q::FinalReport_Frame, true}, {Q::CheckAllLCB, false},
      {Q::XPButton1, false},        {Q::UnCheckAllLCB, false},    {Q::lblStatus, false},
      {Q::FixProblemCB, false},     {Q::FinishLCB, false},        {Q::FinishCB, false},
      {Q::NextCB, false},           {Q::PMLPlsWaitMain, false},   {Q::CounterGif, false},
      {Q::XPProgressBar1, false},   {Q::hh, false}};
  switch (step) {
    case PageStep::Loaded: return loaded;
    case PageStep::Counting: return counting;
    case PageStep::CountEnded: return countEnded;
    case PageStep::Stopping: return stopping;
    case PageStep::RunBegun: return runBegun;
    case PageStep::BarsHidden: return barsHidden;
    case PageStep::ScanPage: return scanPage;
    case PageStep::ScanEnded: return scanEnded;
    case PageStep::ScanCompleted: return scanCompleted;
    case PageStep::NoErrors: return noErrors;
    case PageStep::FixPage: return fixPage;
    case PageStep::Repaired: return repaired;
    case PageStep::AutoRepaired: return autoRepaired;
    // FinalReport, and any value outside the listed steps, falls through to the report table.
    case PageStep::FinalReport: break;
  }
  return finalReport;
}

}  // namespace

std::vector<std::pair<QCtl, bool>> PageChanges(PageStep step, const PageFacts& facts) {
  std::vector<std::pair<QCtl, bool>> changes;
  for (const Turn& t : TurnsOf(step)) {
    // Starts from the table's wish; the condition below may drop the turn or change a show into a
    // hide.
    bool show = t.show;
    switch (t.when) {
      case When::Always: break;
      // Without rows the turn is skipped, not inverted: after ScanEnded, NextCB is shown when rows
      // exist and left untouched when there are none.
      case When::HasRows:
        if (!facts.hasRows) continue;  // stays as it was
        break;
      // This condition never drops the turn. On the fix page, FixProblemCB is shown before the
      // repair and hidden once facts.repaired is set.
      case When::NotRepaired: show = show && !facts.repaired; break;
      case When::PlayGameShown:
        // When the product hides the game button, the scan page leaves PlayGameCB alone.
        if (facts.playGameHidden) continue;
        break;
    }
    changes.emplace_back(t.id, show);
  }
  // The note on failed repairs is part of the report only when one failed.
  if (step == PageStep::FinalReport) changes.emplace_back(QCtl::NFNoteL, facts.repairsFailed);
  return changes;
}

}  // namespace wizard
