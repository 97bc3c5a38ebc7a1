#include "wizard/scan_run.h"

#include <cstdio>
#include <utility>

#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "engine/scan_counters.h"
#include "engine/scan_path_rules.h"
#include "engine/scan_risk_levels.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/pc_shutdown.h"
#include "platform/services.h"
#include "platform/sounds.h"
#include "ui/pump.h"
#include "wizard/hit_classifier.h"
#include "wizard/shell_services.h"

namespace wizard {

namespace {
// The labels, counts, caption and list counts follow the run this often; the message pump keeps
// its own shorter slice, so Stop and painting stay live. Each refresh costs a few redraws under
// Wine: at the pump's pace the shown window slowed the scan by a fifth.
constexpr ULONGLONG kDisplaySliceMs = 100;

// Frees the ended scan's path facts once the message loop runs again, after its end is shown.
void CALLBACK DropScanFactsLater(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  engine::DropRetiredScanFacts();
}

}  // namespace

// The walker's events, handed to the run.
class ScanRun::WalkerSink : public engine::ScanEngEvents {
 public:
  explicit WalkerSink(ScanRun& run) : run_(run) {}
  void SearchFound(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                   const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key) override {
    WalkerHit hit{lFound, Value_Data, Key_Name, Sub_Key, Reg_Root_Key};
    run_.results_.OnWalkerHit(hit, engine::Scan().ScanCategory);
  }
  void SearchFoundValue(std::int32_t lFound, const std::wstring& Value_Data, const std::wstring& Key_Name,
                        const std::wstring& Sub_Key, const std::wstring& Reg_Root_Key,
                        const engine::FoundValue& raw) override {
    WalkerHit hit{lFound, Value_Data, Key_Name, Sub_Key, Reg_Root_Key, &raw};
    run_.results_.OnWalkerHit(hit, engine::Scan().ScanCategory);
  }
  void ScanFinished(bool) override { run_.OnScanFinished(); }
  void ScanTerminated(std::int16_t code) override { run_.OnScanTerminated(code, true); }
  void SearchKeyChanged(const std::wstring& ValueName, const std::wstring& SubKey) override {
    run_.results_.OnItemVisited();
    run_.OnKeyVisited(SubKey, &ValueName);
  }
  void TotalKeysCount(double) override { run_.OnCountEvent(CountEvent::TotalKeys, false); }
  void MainKeysCount(double) override { run_.OnCountEvent(CountEvent::WalkerMainKeys, false); }
  void TotalValuesCount(double) override { run_.OnCountEvent(CountEvent::TotalValues, false); }

 private:
  ScanRun& run_;
};

// The file-extension scanner's events.
class ScanRun::FileExtSink : public engine::FileExtEvents {
 public:
  explicit FileExtSink(ScanRun& run) : run_(run) {}
  void SearchFound(const std::wstring& Value_Data, const std::wstring& Key_Name, const std::wstring& Sub_Key,
                   const std::wstring& Reg_Root_Key) override {
    run_.results_.OnFileExtHit(Value_Data, Key_Name, Sub_Key, Reg_Root_Key);
  }
  void ScanTerminated(std::int16_t code) override { run_.OnScanTerminated(code, false); }
  void ScanFinished(bool) override { run_.OnScanFinished(); }
  void SearchKeyChanged(const std::wstring& SubKey) override { run_.OnKeyVisited(SubKey, nullptr); }
  // Progress and the item count of this category come from here.
  void MainKeysCount(double) override { run_.OnCountEvent(CountEvent::FileExtMainKeys, true); }

 private:
  ScanRun& run_;
};

ScanRun::ScanRun(ScanView& view, ScanProgress& progress)
    : view_(view),
      progress_(progress),
      categories_(ScanCategories()),
      walkerSink_(std::make_unique<WalkerSink>(*this)),
      fileExtSink_(std::make_unique<FileExtSink>(*this)) {
  results_.SetListener(this);
}

ScanRun::~ScanRun() = default;

engine::FileExtEvents* ScanRun::FileExtOwner() { return fileExtSink_.get(); }

void ScanRun::RunCount(engine::RegKeysCountCM& counter) {
  switch (engine::Scan().ScanMode) {
    case engine::kScanFull: counter.Get_FullScan_KeysCount(); break;
    case engine::kScanQuick: counter.Get_QuickScan_KeysCount(); break;
    case engine::kScanCustom: counter.Get_CustomScan_KeysCount(); break;
    default: break;
  }
}

void ScanRun::LoadScanCounter() {
  if (state_ != State::Idle) return;  // one scan at a time
  engine::ScanState& scan = engine::Scan();
  // Rows are tagged with the risk texts the main window took from the language; without a main
  // window, with the language's own.
  const engine::RiskTexts& risk = RiskLevels();
  if (risk.High.empty() && risk.Medium.empty() && risk.Low.empty()) LoadRiskLevelTexts();
  view_.ShowCounting();
  engine::RegKeysCountCM counter(this, &pump_);
  counter_ = &counter;
  scan.StopScanRequest = false;
  // A scan adds its errors to the total once, however often its end is shown.
  totalAtStart_ = engine::Statics().TotalDetectedErrors;
  state_ = State::Counting;
  try {
    RunCount(counter);
  } catch (...) {
  }
  counter_ = nullptr;
  state_ = State::Idle;
  SetTimer(nullptr, 0, 0, DropScanFactsLater);
}

void ScanRun::CounterFinished(bool finished) {
  if (!finished || state_ != State::Counting) return;
  view_.EndCounting();
  LoadScan();
}

void ScanRun::LoadScan() {
  progress_.ScanProgBar.SetMin(1);
  progress_.ScanProgBar.SetMax(NearestInt32(engine::Counters().QuickScanKeysCount));
  RunScan();
}

void ScanRun::WriteScanDate() {
  platform::AdvancedRegistryCM registry;
  const std::wstring key = engine::SettingsKeyPath(engine::kScanStaticsSection);
  registry.CreateKey(key);
  engine::Statics().LastScanOperation = ScanDateText(platform::Services().LocalTime());
  registry.SetStringValue(key, platform::kLastScanValue, engine::Statics().LastScanOperation);
}

void ScanRun::RunScan() {
  engine::ScanState& scan = engine::Scan();
  state_ = State::Scanning;
  view_.BeginRun();
  scan.StopScanRequest = false;
  walker_ = std::make_unique<engine::RegVelmora_ScanEngCM>(walkerSink_.get(), &pump_);
  walkerFailed_ = false;
  scan.LastSearchRunning = false;
  results_.Reset();
  staticsWritten_ = -1;
  rowsPending_ = false;
  countedCategories_ = 0;
  view_.ShowRows(results_, true);
  WriteScanDate();
  ui::DoEvents();
  // Drive types, token values and probed paths are read afresh for each scan and kept for it.
  const engine::ScanPathFacts facts;

  bool lastStarted = false;
  HoldMirrors();
  struct Release {
    ScanRun* run;
    ~Release() { run->ReleaseMirrors(); }
  } release{this};
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    const ScanCategoryInfo& category = categories_[i];
    if (i > 0 && scan.StopScanRequest) break;
    if (walkerFailed_) {
      // A failed walker refuses every later search; the next category gets a fresh one.
      walker_ = std::make_unique<engine::RegVelmora_ScanEngCM>(walkerSink_.get(), &pump_);
      walkerFailed_ = false;
    }
    view_.ShowPhase(category.code);
    endShown_ = 0;
    scan.ScanCategory = category.code;
    results_.BeginCategory(category.code);
    try {
      RunCategory(category, *walker_, *this);
    } catch (...) {
      results_.OnSearchTerminated(category.code, engine::kStopFailed);
    }
    FlushDisplay(true);
    results_.EndCategory(category.code);
    lastStarted = i + 1 == categories_.size();
  }
  ReleaseMirrors();
  if (lastStarted) {
    state_ = State::Finishing;
    Finish();
    if (state_ == State::Idle) return;  // the program was ended by the shutdown rule
  }
  Tail();
}

void ScanRun::Finish() {
  view_.HideBars();
  platform::PlayScanDoneSound();
  if (engine::Scan().StopScanRequest) return;
  const engine::AutoModeSwitches& app = engine::Switches();
  const bool ticked = view_.AutoRepairTicked();
  // The schedule's repair and shutdown belong to the scans the scheduler started.
  const bool schRepair = app.SChAutoRepair && engine::Scan().ScheduledScan;
  bool repaired = false;
  if (ticked || app.AutoRepair || schRepair || app.AutoMode) {
    if (results_.Count() > 0) {
      view_.RunAutoRepair();
      repaired = true;
    }
    // Stopped during the repair (the window was closed): no shutdown and no further box.
    if (engine::Scan().StopScanRequest) return;
  } else {
    view_.HideAutoRepairBox();
  }
  if (ticked || (app.AutoShutDown && app.AutoRepair) || (schRepair && app.SChAutoTurnOff) ||
      (app.AutoMode && app.ShutDownAfterScan)) {
    platform::ShutDownPC();
    walker_.reset();
    state_ = State::Idle;
    Shell().ExitApplication();
    return;
  }
  // A repaired run has left the results page: it shows its report (or the fix page when the
  // backup could not be written), and Next would lay the fix list over it.
  if (repaired) return;
  if (results_.Count() > 0)
    view_.ShowResultsReady();
  else
    view_.ShowNoErrors();
}

void ScanRun::Tail() {
  engine::ScanState& scan = engine::Scan();
  scan.ScanPercent = 100;
  Shell().ResetTrayTip();
  scan.ScanCategory = 0;
  scan.ScanMode = engine::kScanNone;
  walker_.reset();
  fileExt_ = nullptr;
  state_ = State::Idle;
}

void ScanRun::Stop() {
  engine::ScanState& scan = engine::Scan();
  view_.ShowStopping();
  if (counter_) counter_->StopCounter();
  scan.StopScanRequest = true;
  if (scan.ScanCategory == kCatFileExt && fileExt_)
    fileExt_->StopSearch();
  else if (walker_)
    walker_->StopSearch();
  ShowScanEnded();
  scan.ScanPercent = 0;
  Shell().ResetTrayTip();
}

void ScanRun::Restart() {
  if (state_ != State::Idle) return;
  engine::Scan().ScanPercent = 0;
  view_.ResetScanPage();
  engine::Scan().ScanMode = engine::kScanQuick;
  LoadScanCounter();
}

void ScanRun::ShowScanEnded() {
  FlushDisplay(true);
  view_.ShowScanEnded();
  SaveScanStatics();
}

void ScanRun::ShowScanCompleted() {
  FlushDisplay(true);
  view_.ShowScanCompleted();
  SaveScanStatics();
}

void ScanRun::SaveScanStatics() {
  engine::ScanStatics& statics = engine::Statics();
  statics.LastDetectedErrors = static_cast<std::int32_t>(results_.Count());
  statics.TotalDetectedErrors = totalAtStart_ + statics.LastDetectedErrors;
  // A stop shows the end twice (the click, then the walker's end): the same figures are written once.
  if (statics.LastDetectedErrors == staticsWritten_) return;
  staticsWritten_ = statics.LastDetectedErrors;
  engine::SaveScanStatics(false);
}

// ---- Events ----

bool ScanRun::DisplayDue() {
  const ULONGLONG now = GetTickCount64();
  if (now - lastDisplay_ < kDisplaySliceMs) return false;
  lastDisplay_ = now;
  return true;
}

void ScanRun::HoldMirrors() {
  if (mirrorsHeld_) return;
  mainMirror_ = std::exchange(progress_.ScanProgBar.Change, nullptr);
  subMirror_ = std::exchange(progress_.SubScanProgBar.Change, nullptr);
  mirrorsHeld_ = true;
}

void ScanRun::ReleaseMirrors() {
  if (!mirrorsHeld_) return;
  FireMirrors();
  progress_.ScanProgBar.Change = std::move(mainMirror_);
  progress_.SubScanProgBar.Change = std::move(subMirror_);
  mainMirror_ = subMirror_ = nullptr;
  mirrorsHeld_ = false;
}

void ScanRun::FireMirrors() {
  if (!mirrorsHeld_) return;
  if (mainMirror_) mainMirror_();
  if (subMirror_) subMirror_();
}

void ScanRun::FlushDisplay(bool complete) {
  if (rowsPending_ || complete) {
    rowsPending_ = false;
    view_.ShowRows(results_, complete);
    const auto categories = ScanCategories();
    for (std::size_t i = 0; i < categories.size() && i < 32; ++i) {
      if (!(countedCategories_ & (1u << i))) continue;
      const std::int32_t code = categories[i].code;
      view_.ShowCategory(code, results_.Status(code), results_.Counter(code));
    }
    countedCategories_ = 0;
  }
  if (keyPending_) view_.ShowCurrentKey(pendingKey_);
  if (keyPending_ || progressPending_ || complete) FireMirrors();
  if (keyPending_ || progressPending_) {
    view_.ShowScannedItems(results_.ScannedItems());
    view_.ShowProgress(progress_.Percent());
  }
  keyPending_ = progressPending_ = false;
}

void ScanRun::OnKeyVisited(const std::wstring& key, const std::wstring* valueName) {
  // Once per key and value while a search runs; the labels change at most once per time slice.
  // The text is put together in the buffer it reuses.
  pendingKey_.assign(key);
  if (valueName) pendingKey_.append(L"\r\n").append(*valueName);
  keyPending_ = true;
  if (DisplayDue()) FlushDisplay();
}

void ScanRun::OnCountEvent(CountEvent event, bool countsItem) {
  if (countsItem) results_.OnItemVisited();
  if (progress_.OnCountEvent(event) || countsItem) {
    progressPending_ = true;
    if (DisplayDue()) FlushDisplay();
  }
}

void ScanRun::OnScanFinished() {
  if (engine::Scan().LastSearchRunning) ShowScanCompleted();
}

void ScanRun::OnScanTerminated(std::int16_t code, bool fromWalker) {
  if (code == 0) return;
  // A walker reports its end at each level it unwinds: the end is shown once per category.
  if (code == endShown_) return;
  endShown_ = code;
  results_.OnSearchTerminated(engine::Scan().ScanCategory, code);
  if (code == engine::kStopRequested) {
    view_.ShowSearchStopped();
  } else {
    view_.ShowSearchFailed(code);
    if (fromWalker) walkerFailed_ = true;
  }
  ShowScanEnded();
}

void ScanRun::ResetCategoryBar(std::int32_t maximum) {
  progress_.SubScanProgBar.SetMin(0);
  progress_.SubScanProgBar.SetMax(maximum);
  progress_.SubScanProgBar.SetValue(0);
}

void ScanRun::FillBars() {
  progress_.SubScanProgBar.SetValue(progress_.SubScanProgBar.Max());
  progress_.ScanProgBar.SetValue(progress_.ScanProgBar.Max());
}

void ScanRun::RowAdded(std::size_t, const engine::DetectedError& row) {
  // The lists, the caption and the category's counter follow at most once per time slice.
  const int index = CategoryIndex(row.Category);
  if (index >= 0 && index < 32) countedCategories_ |= 1u << index;
  rowsPending_ = true;
  if (DisplayDue()) FlushDisplay();
}

void ScanRun::StatusChanged(std::int32_t category, CategoryStatus status) {
  view_.ShowCategory(category, status, results_.Counter(category));
}

}  // namespace wizard
