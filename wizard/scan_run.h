#pragma once
// The road of one scan, apart from the window: the key pre-count, the categories in their fixed
// order, stop, the two end displays, the statistics, the finish with its automatic repair and
// shutdown rules, and the restart. Everything runs nested inside LoadScanCounter on the GUI
// thread; the walkers yield to the message loop, so Stop arrives between keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/scan_file_ext.h"
#include "engine/scan_key_counter.h"
#include "engine/scan_walker.h"
#include "platform/scan_date.h"
#include "ui/pump.h"
#include "wizard/category_runner.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_progress.h"
#include "wizard/scan_results.h"
#include "wizard/scan_view.h"

namespace wizard {

// The statistics' scan date (the launcher reads it too).
using platform::ScanDateText;

class ScanRun : private CategoryHost, private ScanResultsListener, private engine::KeyCounterEvents {
 public:
  enum class State { Idle, Counting, Scanning, Finishing };

  ScanRun(ScanView& view, ScanProgress& progress);
  ~ScanRun() override;
  ScanRun(const ScanRun&) = delete;
  ScanRun& operator=(const ScanRun&) = delete;

  // The categories a run takes: the fixed thirteen unless narrowed (tests, benchmarks).
  void SetCategories(std::span<const ScanCategoryInfo> categories) { categories_ = categories; }

  // The count and, when it ends without a stop, the whole run and its finish; returns when all
  // is over. By ScanMode: 1 full, 2 custom, 3 quick count; any other value counts nothing.
  void LoadScanCounter();
  // The Stop command: the count or the running search ends at its next check.
  void Stop();
  // The restart: the page reset, then a new quick count and run.
  void Restart();

  State CurrentState() const { return state_; }
  const ScanResults& Results() const { return results_; }

 protected:
  // Runs the pre-count of the scan mode; the counter raises CounterFinished. Tests replace it.
  virtual void RunCount(engine::RegKeysCountCM& counter);
  void CounterFinished(bool finished) override;
  // Whether the display follows the run now: at most once per time slice. Tests follow each event.
  virtual bool DisplayDue();

 private:
  class WalkerSink;
  class FileExtSink;
  friend class WalkerSink;
  friend class FileExtSink;

  void LoadScan();
  void RunScan();
  void Finish();
  void Tail();
  void ShowScanEnded();
  void ShowScanCompleted();
  void SaveScanStatics();
  void WriteScanDate();
  // complete: a category or the scan ends, every row is shown now.
  void FlushDisplay(bool complete = false);
  // The bars' mirrors follow the holders at the display's pace while a run walks.
  void HoldMirrors();
  void ReleaseMirrors();
  void FireMirrors();

  // Walker and scanner events.
  void OnSearchFound(const engine::DetectedError* row);
  void OnKeyVisited(const std::wstring& key, const std::wstring* valueName);
  void OnCountEvent(CountEvent event, bool countsItem);
  void OnScanFinished();
  void OnScanTerminated(std::int16_t code, bool fromWalker);

  // CategoryHost
  void SetProgressSource(std::int32_t source) override { progress_.ProgressSource = source; }
  void ResetCategoryBar(std::int32_t maximum) override;
  void FillBars() override;
  void FileExtScannerChanged(engine::RegVelmora_FileExtCM* scanner) override { fileExt_ = scanner; }
  engine::FileExtEvents* FileExtOwner() override;
  platform::WorkYield* ScanYield() override { return &pump_; }

  // ScanResultsListener
  void RowAdded(std::size_t index, const engine::DetectedError& row) override;
  void StatusChanged(std::int32_t category, CategoryStatus status) override;

  ScanView& view_;
  ScanProgress& progress_;
  std::span<const ScanCategoryInfo> categories_;
  std::unique_ptr<WalkerSink> walkerSink_;
  std::unique_ptr<FileExtSink> fileExtSink_;
  // The walkers hand control to the message loop through it, so Stop and the progress stay live.
  ui::YieldPump pump_;
  ScanResults results_;
  State state_ = State::Idle;
  engine::RegKeysCountCM* counter_ = nullptr;
  std::unique_ptr<engine::RegVelmora_ScanEngCM> walker_;  // RegFind
  engine::RegVelmora_FileExtCM* fileExt_ = nullptr;      // RegFileExt, while category 5 runs
  bool walkerFailed_ = false;
  std::int16_t endShown_ = 0;  // the stop code whose end the running category has shown
  std::int32_t totalAtStart_ = 0;
  std::int32_t staticsWritten_ = -1;  // the error count this run last wrote to the statistics
  // Visited-key display, at most once per time slice.
  ULONGLONG lastDisplay_ = 0;
  std::wstring pendingKey_;
  bool keyPending_ = false, progressPending_ = false;
  // Rows found since the lists last caught up, and the categories whose counters they raised.
  bool rowsPending_ = false;
  // The holders' change notifications, taken while the run walks and raised at each display.
  std::function<void()> mainMirror_, subMirror_;
  bool mirrorsHeld_ = false;
  std::uint32_t countedCategories_ = 0;
};

}  // namespace wizard
