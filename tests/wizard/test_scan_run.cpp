// The scan run without a window: the order of its steps, stop at each point, restart, the
// statistics, a walker failure, and the automatic repair and shutdown rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/auto_mode.h"
#include "engine/engine_state.h"
#include "engine/product_info.h"
#include "engine/scan_counters.h"
#include "engine/scan_settings.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "platform/sounds.h"
#include "support/fake_services.h"
#include "support/scratch_key.h"
#include "wizard/hit_classifier.h"
#include "wizard/scan_run.h"
#include "wizard/wizard_texts.h"

using namespace wizard;

namespace {

// Records what the run shows.
class RecordingView : public ScanView {
 public:
  // Each stage appends a fixed word to log, so the tests compare the whole sequence or count
  // single entries.
  void ShowCounting() override { log.push_back(L"counting"); }
  void EndCounting() override { log.push_back(L"end-counting"); }
  void ShowStopping() override { log.push_back(L"stopping"); }
  // Clearing rows here means a restart shows only the new scan's rows.
  void BeginRun() override {
    log.push_back(L"begin-run");
    rows.clear();
  }
  // statuses keeps the last status per category. onStatus runs before the count is stored, so a
  // stop requested from it happens inside this call.
  void ShowCategory(std::int32_t category, CategoryStatus status, std::int64_t count) override {
    statuses[category] = status;
    if (onStatus) onStatus(category, status);
    counts[category] = count;
  }
  void ShowPhase(std::int32_t category) override { log.push_back(L"phase " + std::to_wstring(category)); }
  // The rows as a window sees them; onRow hears each new one (kept first, so a throw is heard once).
  void ShowRows(const ScanResults& results, bool) override {
    // The row count before the copy marks where the new rows begin.
    const std::size_t seen = rows.size();
    rows = results.Rows();
    shownRows = results.Count();
    if (onRow)
      for (std::size_t i = seen; i < rows.size(); ++i) onRow(rows[i]);
  }
  void ShowCurrentKey(const std::wstring&) override {}
  void ShowScannedItems(std::int64_t) override {}
  void ShowProgress(std::int32_t) override {}
  void ShowSearchStopped() override { log.push_back(L"search-stopped"); }
  void ShowSearchFailed(std::int16_t code) override { log.push_back(L"search-failed " + std::to_wstring(code)); }
  void ShowScanEnded() override { log.push_back(L"ended"); }
  void ShowScanCompleted() override { log.push_back(L"completed"); }
  void HideBars() override { log.push_back(L"hide-bars"); }
  // Hands back the case's ticked setting in place of the user's choice.
  bool AutoRepairTicked() const override { return ticked; }
  void HideAutoRepairBox() override { log.push_back(L"hide-auto-box"); }
  void ShowResultsReady() override { log.push_back(L"results"); }
  void ShowNoErrors() override { log.push_back(L"no-errors"); }
  void RunAutoRepair() override {
    log.push_back(L"auto-repair");
    if (onAutoRepair) onAutoRepair();
  }
  void ResetScanPage() override { log.push_back(L"reset-page"); }

  int Count(const std::wstring& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

  std::vector<std::wstring> log;
  std::vector<engine::DetectedError> rows;
  std::size_t shownRows = 0;
  std::map<std::int32_t, CategoryStatus> statuses;
  std::map<std::int32_t, std::int64_t> counts;
  std::function<void(const engine::DetectedError&)> onRow;
  std::function<void(std::int32_t, CategoryStatus)> onStatus;
  std::function<void()> onAutoRepair;
  bool ticked = false;
};

// A run whose count is instant: the total it "counted" and, optionally, a stop during the count.
class TestRun : public ScanRun {
 public:
  using ScanRun::ScanRun;
  std::function<void()> duringCount;
  bool showEveryEvent = false;  // the display follows each row, not each time slice

 protected:
  // Stands in for the count: it sets the quick-scan total to 40, the bar maximum checked later. If
  // duringCount requests a stop, CounterFinished is never called.
  void RunCount(engine::RegKeysCountCM&) override {
    engine::Counters().QuickScanKeysCount = 40;
    if (duringCount) {
      duringCount();
      if (engine::Scan().StopScanRequest) return;  // a stopped count never finishes
    }
    CounterFinished(true);
  }
  // With showEveryEvent set, the display is refreshed after each event, so onRow hears each row as
  // it is found rather than in batches.
  bool DisplayDue() override { return showEveryEvent || ScanRun::DisplayDue(); }
};

class ScanRunTest : public testing::Test {
 protected:
  // The app name carries the process id, so the settings key under SuiteTests belongs to this
  // process alone; TearDown deletes it. TotalDetectedErrors starts at 5, so a run that finds 4
  // rows must write 9.
  void SetUp() override {
    platform::LoadLanguageFile(platform::ProgramFolder() + L"\\Lang\\English.lng");
    engine::ResetState();
    engine::SetProductConstants();
    engine::Product().CompanyName = L"SuiteTests";
    engine::Product().AppName = L"ScanRun" + std::to_wstring(GetCurrentProcessId());
    platform::LoadSoundPaths();
    LoadRiskLevelTexts();
    engine::Scan().ScanMode = engine::kScanQuick;
    engine::Statics().TotalDetectedErrors = 5;
    // Three categories over the scratch key: two that find nothing, then the deep scan, whose
    // rule reports every value naming a missing file.
    key_.SetString(L"Clean", L"ok", L"C:\\windows");
    // Three values under Deep plus one under Deep2 make the four rows a full run expects; Clean
    // names an existing folder and yields none.
    for (int i = 0; i < 3; ++i) key_.SetString(L"Deep", L"v" + std::to_wstring(i), L"C:\\missing\\gone" + std::to_wstring(i) + L".exe");
    key_.SetString(L"Deep2", L"w", L"C:\\missing\\other.exe");
    paths_ = {key_.SubKey() + L"\\Clean", key_.SubKey() + L"\\Deep", key_.SubKey() + L"\\Deep2"};
    // The first two searches both read Clean, so startup and fonts find nothing. searches_[2] and
    // [3] sit next to each other, which lets one span of two cover Deep and Deep2.
    searches_[0] = {HKEY_CURRENT_USER, paths_[0].c_str(), 2, L":\\", 1, false};
    searches_[1] = {HKEY_CURRENT_USER, paths_[0].c_str(), 2, L":\\", 1, false};
    searches_[2] = {HKEY_CURRENT_USER, paths_[1].c_str(), 2, L":\\", 1, false};
    searches_[3] = {HKEY_CURRENT_USER, paths_[2].c_str(), 2, L":\\", 1, false};
    categories_[0] = {kCatStartup, texts::kStartupTitle, L"CheckStartupKeys", L"SysStartUP", L"StartupKeysCount", false, {&searches_[0], 1}};
    categories_[1] = {kCatFonts, texts::kFontsTitle, L"CheckFontsKeys", L"Fonts", L"FontsKeysCount", false, {&searches_[1], 1}};
    categories_[2] = {kCatSoftLoc, texts::kSoftwareLocationsTitle, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount", false, {&searches_[2], 2}};
    // These three categories replace the real table, so the log shows phases 1, 6 and 14.
    run_.SetCategories(categories_);
  }
  void TearDown() override {
    platform::AdvancedRegistryCM().DeleteKey(StaticsKey());
    platform::AdvancedRegistryCM().DeleteKey(L"HKEY_CURRENT_USER\\Software\\SuiteTests\\" + engine::Product().AppName);
  }
  static std::wstring StaticsKey() { return engine::SettingsKeyPath(engine::kScanStaticsSection); }
  static std::wstring Stat(const wchar_t* name) { return platform::AdvancedRegistryCM().GetStringValue(StaticsKey(), name); }
  // Counts only the sounds whose path contains ScanDone.
  int Sounds() const {
    int n = 0;
    for (const auto& s : testsupport::Fake().sounds) n += s.find(L"ScanDone") != std::wstring::npos;
    return n;
  }

  testsupport::ScratchKey key_;
  std::vector<std::wstring> paths_;
  std::array<CategorySearch, 4> searches_{};
  std::array<ScanCategoryInfo, 3> categories_{};
  RecordingView view_;
  ScanProgress progress_;
  // Members are built in declaration order, so view_ and progress_ already exist when run_ takes
  // references to them.
  TestRun run_{view_, progress_};
};

TEST_F(ScanRunTest, ACompleteRunGoesThroughEveryCategoryInOrderAndWritesTheStatistics) {
  // The whole scan runs inside this call, from the count to the results.
  run_.LoadScanCounter();
  const std::vector<std::wstring> expected = {L"counting", L"end-counting", L"begin-run", L"phase 1", L"phase 6",
                                              L"phase 14", L"completed", L"hide-bars", L"hide-auto-box", L"results"};
  EXPECT_EQ(view_.log, expected);
  EXPECT_EQ(view_.rows.size(), 4u);
  EXPECT_EQ(view_.shownRows, 4u) << "the lists catch up at the category's end";
  EXPECT_EQ(view_.statuses[kCatStartup], CategoryStatus::Clean);
  EXPECT_EQ(view_.statuses[kCatSoftLoc], CategoryStatus::Errors);
  EXPECT_EQ(view_.counts[kCatSoftLoc], 4);
  EXPECT_EQ(progress_.ScanProgBar.Max(), 40);
  EXPECT_EQ(progress_.ScanProgBar.Value(), 40) << "the last search fills both bars";
  EXPECT_EQ(Stat(L"Last Detected Errors"), L"4");
  // The starting total of 5 plus the 4 rows gives 9.
  EXPECT_EQ(Stat(L"Total Detected Errors"), L"9");
  EXPECT_EQ(Stat(L"Last Scan Operation"), ScanDateText(testsupport::Fake().now));
  EXPECT_EQ(Sounds(), 1);
  const engine::ScanState& s = engine::Scan();
  // A finished run puts ScanMode back to none, its category to 0 and the percent to 100, and the
  // run object returns to Idle.
  EXPECT_EQ(s.ScanMode, engine::kScanNone);
  EXPECT_EQ(s.ScanCategory, 0);
  EXPECT_EQ(s.ScanPercent, 100);
  EXPECT_EQ(run_.CurrentState(), ScanRun::State::Idle);
}

TEST_F(ScanRunTest, ScanDateUsesTheTwelveHourClockAndTheUsersSeparators) {
  // The defaults "/" and ":" remain if GetLocaleInfoW fails.
  wchar_t d[8] = L"/", t[8] = L":";
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDATE, d, 8);
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, t, 8);
  const std::wstring date = std::wstring(L"05") + d + L"03" + d + L"2026 ";
  // The date reads day, month, year, then the hour on a twelve-hour clock without seconds. Hour 0
  // shows as 12 AM, 13 as 01 PM, and 12 as 12 PM.
  EXPECT_EQ(ScanDateText(SYSTEMTIME{2026, 3, 0, 5, 0, 7, 9, 0}), date + L"12" + t + L"07 AM");
  EXPECT_EQ(ScanDateText(SYSTEMTIME{2026, 3, 0, 5, 13, 7, 9, 0}), date + L"01" + t + L"07 PM");
  EXPECT_EQ(ScanDateText(SYSTEMTIME{2026, 3, 0, 5, 12, 0, 0, 0}), date + L"12" + t + L"00 PM");
}

// A stop in the count ends the run before any category. The stored scan date, the total of 5 and
// the sound are all left alone.
TEST_F(ScanRunTest, StopDuringTheCountRunsNothingAndKeepsTheScanDate) {
  platform::AdvancedRegistryCM().CreateKey(StaticsKey());
  platform::AdvancedRegistryCM().SetStringValue(StaticsKey(), L"Last Scan Operation", L"earlier");
  run_.duringCount = [&] { run_.Stop(); };
  run_.LoadScanCounter();
  EXPECT_EQ(view_.Count(L"begin-run"), 0);
  EXPECT_EQ(view_.Count(L"ended"), 1);
  EXPECT_EQ(Stat(L"Last Scan Operation"), L"earlier");
  EXPECT_EQ(Stat(L"Total Detected Errors"), L"5");
  EXPECT_EQ(Sounds(), 0);
}

TEST_F(ScanRunTest, StopDuringACategoryEndsTheRunAtTheNextTestAndCountsTheErrorsOnce) {
  // Stop while the deep scan reports its first row: no finish, later searches never start.
  run_.showEveryEvent = true;
  view_.onRow = [&](const engine::DetectedError&) {
    // The size equals 1 only on the first row, so Stop is requested once.
    if (view_.rows.size() == 1) run_.Stop();
  };
  run_.LoadScanCounter();
  EXPECT_EQ(view_.Count(L"search-stopped"), 1) << "the walker's end, reported at each level it unwinds, shows once";
  EXPECT_EQ(view_.Count(L"completed"), 0);
  // Stopped in the last category: the bars go and the finish sound plays, but no rule and no results.
  EXPECT_EQ(view_.Count(L"hide-bars"), 1);
  EXPECT_EQ(Sounds(), 1);
  EXPECT_EQ(view_.Count(L"results") + view_.Count(L"no-errors") + view_.Count(L"hide-auto-box"), 0);
  EXPECT_EQ(view_.statuses[kCatSoftLoc], CategoryStatus::Stopped);
  EXPECT_EQ(view_.statuses[kCatStartup], CategoryStatus::Clean);
  // The expected statistics follow the rows actually shown, not a fixed number.
  const std::wstring n = std::to_wstring(view_.rows.size());
  EXPECT_EQ(Stat(L"Last Detected Errors"), n);
  EXPECT_EQ(Stat(L"Total Detected Errors"), std::to_wstring(5 + view_.rows.size()))
      << "several end events add the scan's errors once";
  EXPECT_EQ(engine::Scan().ScanPercent, 100);
  EXPECT_EQ(engine::Scan().ScanMode, engine::kScanNone);
}

TEST_F(ScanRunTest, StopBetweenCategoriesLeavesTheLaterOnesWaiting) {
  // Stop as the first category starts: its search ends at once, and the run ends before the next.
  view_.onStatus = [&](std::int32_t category, CategoryStatus status) {
    if (category == kCatStartup && status == CategoryStatus::Running) run_.Stop();
  };
  run_.LoadScanCounter();
  EXPECT_EQ(view_.Count(L"phase 6"), 0);
  // ShowCategory was never called for fonts, so the map has no entry for it.
  EXPECT_EQ(view_.statuses.count(kCatFonts), 0u) << "a category never reached stays waiting";
  EXPECT_EQ(view_.statuses[kCatStartup], CategoryStatus::Stopped);
  EXPECT_EQ(view_.Count(L"hide-bars"), 0);
  EXPECT_EQ(Sounds(), 0);
  EXPECT_EQ(engine::Scan().ScanPercent, 100);
}

TEST_F(ScanRunTest, RestartRunsANewScanInTheSameRunAndAddsItsErrors) {
  run_.LoadScanCounter();
  ASSERT_EQ(Stat(L"Total Detected Errors"), L"9");
  run_.Restart();
  EXPECT_EQ(view_.Count(L"reset-page"), 1);
  EXPECT_EQ(view_.Count(L"begin-run"), 2);
  EXPECT_EQ(view_.rows.size(), 4u);
  // The second run's 4 rows are added to the 9 already stored, giving 13.
  EXPECT_EQ(Stat(L"Total Detected Errors"), L"13");
  EXPECT_EQ(engine::Scan().ScanMode, engine::kScanNone);
}

TEST_F(ScanRunTest, AWalkerFailureShowsTheCategoryFailedAndTheNextGetsAFreshWalker) {
  // A handler that throws ends the walk with a failure code; a failed walker would end every
  // later search at once with the same code.
  const ScanCategoryInfo order[] = {{kCatSoftLoc, texts::kSoftwareLocationsTitle, L"CheckSoftLoc", L"SoftwareLocation", L"SoftLocKeysCount",
                                     false, {&searches_[2], 1}},
                                    categories_[1]};
  run_.SetCategories(order);
  run_.showEveryEvent = true;
  // Every shown row throws, and the run is expected to report this once as failure code 5.
  view_.onRow = [&](const engine::DetectedError&) { throw std::runtime_error("display failed"); };
  run_.LoadScanCounter();
  EXPECT_EQ(view_.Count(L"search-failed 5"), 1);
  EXPECT_EQ(view_.statuses[kCatSoftLoc], CategoryStatus::Failed) << "a failed category is not shown as clean";
  EXPECT_EQ(view_.statuses[kCatFonts], CategoryStatus::Clean) << "the next category searched with a fresh walker";
}

TEST_F(ScanRunTest, AutomaticRepairAndShutdownRules) {
  struct Case {
    bool ticked, autoRepair, autoShutDown, schRepair, schOff, autoMode, shut;
    bool repairs, shutsDown;
    bool stopInRepair = false;  // the window is closed while the repair runs
    bool scheduled = true;      // the scheduler started the scan
  };
  // Fields run in struct order: ticked, autoRepair, autoShutDown, schRepair, schOff, autoMode,
  // shut, repairs, shutsDown. Lists of nine values keep the defaults: no stop in the repair,
  // scheduled scan.
  const Case cases[] = {
      {false, false, false, false, false, false, false, false, false},
      {false, true, false, false, false, false, false, true, false},
      {false, false, true, false, false, false, false, false, false},
      {false, false, false, false, true, false, false, false, false},
      {false, false, false, false, false, false, true, false, false},
      {false, true, true, false, false, false, false, true, true},
      {false, false, false, true, true, false, false, true, true},
      {false, false, false, false, false, true, true, true, true},
      {true, false, false, false, false, false, false, true, true},
      {false, false, false, false, false, true, true, true, false, true},  // a stop ends the run there
      // A scan started by hand leaves the schedule's repair and shutdown alone.
      {false, false, false, true, true, false, false, false, false, false, false},
      {false, true, false, true, true, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticked << c.autoRepair << c.autoShutDown << c.schRepair << c.schOff
                                    << c.autoMode << c.shut << c.scheduled);
    // Product names and switches are set again for each case, and the fake is reset so its sounds,
    // end-session flags and exit codes start empty.
    engine::SetProductConstants();
    engine::Product().CompanyName = L"SuiteTests";
    engine::Product().AppName = L"ScanRun" + std::to_wstring(GetCurrentProcessId());
    engine::Switches().AutoRepair = c.autoRepair;
    engine::Switches().AutoShutDown = c.autoShutDown;
    engine::Switches().SChAutoRepair = c.schRepair;
    engine::Switches().SChAutoTurnOff = c.schOff;
    engine::Switches().AutoMode = c.autoMode;
    engine::Switches().ShutDownAfterScan = c.shut;
    testsupport::Fake().Reset();
    view_.log.clear();
    view_.ticked = c.ticked;
    view_.onAutoRepair = c.stopInRepair ? std::function<void()>([this] { run_.Stop(); }) : nullptr;
    engine::Scan().ScanMode = engine::kScanQuick;
    engine::Scan().ScheduledScan = c.scheduled;
    run_.LoadScanCounter();
    EXPECT_EQ(view_.Count(L"auto-repair"), c.repairs ? 1 : 0);
    // A shutdown shows on the fake as exactly one end-session call and one exit code.
    EXPECT_EQ(testsupport::Fake().endSessionFlags.size(), c.shutsDown ? 1u : 0u);
    EXPECT_EQ(testsupport::Fake().exitCodes.size(), c.shutsDown ? 1u : 0u);
    EXPECT_EQ(view_.Count(L"results"), c.repairs ? 0 : 1) << "a repaired run ends on its report, without Next";
  }
}

}  // namespace
