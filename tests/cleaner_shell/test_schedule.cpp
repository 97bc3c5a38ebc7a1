// The schedule's date texts, its store, the scheduler's tick and the schedule dialog's model.
#include <functional>
#include <vector>

#include "cleaner_shell/schedule/schedule_dates.h"
#include "cleaner_shell/schedule/schedule_dialog_model.h"
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/schedule/scheduler.h"
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/auto_mode.h"
#include "engine/scan_state.h"
#include "support/fake_services.h"

using cleaner::Schedule;
using cleaner::ScheduleSettings;
using cleaner::SchCtl;

namespace {

// Builds a calendar time and normalises it. Every call here passes a real date, so the
// dereferenced result always holds a value.
SYSTEMTIME At(WORD y, WORD mo, WORD d, WORD h = 0, WORD mi = 0, WORD s = 0) {
  SYSTEMTIME t{};
  t.wYear = y, t.wMonth = mo, t.wDay = d, t.wHour = h, t.wMinute = mi, t.wSecond = s;
  return *cleaner::Normalised(t);
}

// Times are compared through their written form, so only the fields that appear in the text
// matter.
std::wstring Text(const SYSTEMTIME& t) { return cleaner::DateTimeText(t); }

TEST(ScheduleDates, ReadsItsOwnFormTheOlderLocaleFormsAndNothingElse) {
  struct Case {
    const wchar_t* text;
    LCID locale;
    bool reads;
    SYSTEMTIME expected;
  };
  const LCID us = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  const LCID de = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  // The own form "YYYY-MM-DD[ hh:mm:ss]" is read with surrounding blanks trimmed. For example,
  // "05.03.2026" under the German locale gives 5 March at midnight. Impossible days, hour 24,
  // trailing text, a missing blank or one-digit fields make a text no date at all.
  const Case cases[] = {
      {L"2026-03-05 14:05:09", de, true, At(2026, 3, 5, 14, 5, 9)},
      {L"2026-03-05", us, true, At(2026, 3, 5)},  // a date alone is midnight
      {L" 2026-12-31 23:59:00 ", us, true, At(2026, 12, 31, 23, 59)},
      {L"3/5/2026 2:05:00 PM", us, true, At(2026, 3, 5, 14, 5)},
      {L"3/5/2026", us, true, At(2026, 3, 5)},
      {L"05.03.2026 14:05:00", de, true, At(2026, 3, 5, 14, 5)},
      {L"05.03.2026", de, true, At(2026, 3, 5)},
      {L"2026-02-30 10:00:00", us, false, {}},
      {L"2026-03-05 24:00:00", us, false, {}},
      // A damaged text of the own form is no date: never another day read by the locale form.
      {L"3881-07-14:26", de, false, {}},
      {L"3881-07-14:26", us, false, {}},
      {L"2026-07-14 10:00:00x", us, false, {}},
      {L"2026-07-1410:00", us, false, {}},
      {L"2026-7-14", de, false, {}},
      {L"garbage", us, false, {}},
      {L"Error", de, false, {}},
      {L"", us, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text);
    const auto t = cleaner::ReadDateTime(c.text, c.locale);
    // ASSERT stops the case before the expected value is dereferenced on a read that failed.
    ASSERT_EQ(t.has_value(), c.reads);
    if (c.reads) {
      EXPECT_EQ(Text(*t), Text(c.expected));
    }
  }
  // What is written reads back the same, whatever the locale.
  for (const SYSTEMTIME& t : {At(2026, 1, 1), At(2026, 3, 5, 0, 7), At(1999, 12, 31, 23, 59, 59)})
    for (LCID l : {us, de}) EXPECT_EQ(Text(*cleaner::ReadDateTime(Text(t), l)), Text(t));
}

TEST(ScheduleDates, TheScheduleFunctionsGiveNoValueForAnUnreadableText) {
  // The time comes out as hours times 100 plus minutes: 00:07 gives 7 and 23:59 gives 2359. A date
  // alone reads as midnight, 0.
  EXPECT_EQ(cleaner::GetTimeHHNN(L"2026-03-05 00:00:00"), 0);
  EXPECT_EQ(cleaner::GetTimeHHNN(L"2026-03-05 00:07:30"), 7);
  EXPECT_EQ(cleaner::GetTimeHHNN(L"2026-03-05 23:59:00"), 2359);
  EXPECT_EQ(cleaner::GetTimeHHNN(L"2026-03-05"), 0);
  EXPECT_EQ(cleaner::GetDateYMD(L"2026-03-05 14:05:00"), 20260305);
  EXPECT_EQ(cleaner::GetMonthDay(L"2026-03-01 12:00:00"), 1);
  // The 5th and the 12th lie a week apart, so they share a weekday name; the 6th does not.
  EXPECT_EQ(cleaner::GetWeekDayName(L"2026-03-05"), cleaner::GetWeekDayName(L"2026-03-12 10:00:00"));
  EXPECT_NE(cleaner::GetWeekDayName(L"2026-03-05"), cleaner::GetWeekDayName(L"2026-03-06"));
  // DayStamp is the yyyymmdd text that the last-run stamps hold.
  EXPECT_EQ(cleaner::DayStamp(At(2026, 3, 5)), L"20260305");
  // Unreadable text gives an empty result, never 0, so it cannot pass for midnight or day zero.
  for (const wchar_t* bad : {L"", L"Error", L"14:05 tomorrow"}) {
    EXPECT_FALSE(cleaner::GetTimeHHNN(bad));
    EXPECT_FALSE(cleaner::GetDateYMD(bad));
    EXPECT_FALSE(cleaner::GetMonthDay(bad));
    EXPECT_FALSE(cleaner::GetWeekDayName(bad));
  }
}

class ScheduleTest : public ShellSettingsTest {
 protected:
  void SetUp() override {
    ShellSettingsTest::SetUp();
    // The fake clock feeds every "now" the schedule code reads.
    testsupport::Fake().now = At(2026, 3, 5, 14, 30, 15);  // a Thursday
  }
  std::wstring Stored(const wchar_t* name) { return Read(L"Scan Schedule Settings", name); }
  void ExpectStored(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    for (const auto& [name, text] : values) EXPECT_EQ(Stored(name), text) << name;
  }
  // Counts the values under the schedule key; a missing key counts as 0.
  DWORD StoredCount() {
    HKEY key = nullptr;
    DWORD values = 0;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\Scan Schedule Settings").c_str(), 0, KEY_READ, &key) != 0)
      return 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return values;
  }
};

TEST_F(ScheduleTest, AFreshLoadTakesTheTrayAndThePresentMomentAndWritesNothing) {
  cleaner::LoadSchScanSettings();
  const ScheduleSettings& s = Schedule();
  // Without a stored key, every flag starts off except the tray view, and the scan type is 0.
  EXPECT_FALSE(s.SChScanEnabled || s.SChLoadScanWin || s.SChDailyScan || engine::Switches().SChAutoRepair);
  EXPECT_TRUE(s.SChScanTray);
  EXPECT_EQ(s.SChScanType, 0);
  // Each time text defaults to the fake present moment in the own form.
  for (const std::wstring* t : {&s.SChFixedDate, &s.SchFixedTime, &s.SChDailyTime, &s.SChWeeklyTime, &s.SChWeeklyDay,
                                &s.SChMonthlyTime, &s.SChMonthlyDay})
    EXPECT_EQ(*t, L"2026-03-05 14:30:15");
  // "Error" is the stamp for a kind that never ran.
  for (const std::wstring* t : {&s.SchLastDailyScanDate, &s.SchLastWeeklyScanDate, &s.SchLastMonthlyScanDate})
    EXPECT_EQ(*t, L"Error");
  // Loading defaults creates no key; only a save writes.
  EXPECT_FALSE(scratch.KeyExists(L"Scan Schedule Settings"));
}

TEST_F(ScheduleTest, LoadConvertsFlagsAndTypeAndKeepsTextsAsStored) {
  struct Case {
    const wchar_t *name, *stored;
    std::function<bool()> holds;
  };
  // Flags convert like the main settings ("yes" stays off). A type that is no number falls to 0.
  // Time texts, even empty or in a locale form, are kept exactly as stored.
  const Case cases[] = {
      {L"SChDailyScan", L"true", [] { return Schedule().SChDailyScan; }},
      {L"SChWeeklyScan", L"1", [] { return Schedule().SChWeeklyScan; }},
      {L"SChMonthlyScan", L"yes", [] { return !Schedule().SChMonthlyScan; }},
      {L"SChAutoTurnOff", L"TRUE", [] { return engine::Switches().SChAutoTurnOff; }},
      {L"SChScanType", L"3", [] { return Schedule().SChScanType == 3; }},
      {L"SChScanType", L"abc", [] { return Schedule().SChScanType == 0; }},
      {L"SChDailyTime", L"", [] { return Schedule().SChDailyTime.empty(); }},
      {L"SChWeeklyDay", L"3/5/2026", [] { return Schedule().SChWeeklyDay == L"3/5/2026"; }},
      {L"SchLastDailyScanDate", L"20260304", [] { return Schedule().SchLastDailyScanDate == L"20260304"; }},
  };
  for (const Case& c : cases) {
    // Values stored by earlier cases stay in the registry; only the in-memory state is reset.
    // SChAutoTurnOff lives in the engine switches, so it is reset by hand.
    cleaner::ResetShellState();
    engine::Switches().SChAutoTurnOff = false;
    scratch.SetString(L"Scan Schedule Settings", c.name, c.stored);
    cleaner::LoadSchScanSettings();
    EXPECT_TRUE(c.holds()) << c.name << L"=" << c.stored;
  }
  // Both views stored off: the tray in memory, the registry untouched.
  scratch.SetString(L"Scan Schedule Settings", L"SChScanTray", L"False");
  scratch.SetString(L"Scan Schedule Settings", L"SChLoadScanWin", L"False");
  cleaner::LoadSchScanSettings();
  EXPECT_TRUE(Schedule().SChScanTray);
  EXPECT_EQ(Stored(L"SChScanTray"), L"False");
}

TEST_F(ScheduleTest, SaveWritesTheTwentyEditedValuesAndKeepsTheLastRunStamps) {
  scratch.SetString(L"Scan Schedule Settings", L"SchLastWeeklyScanDate", L"20260301");
  ScheduleSettings& s = Schedule();
  s.SChScanEnabled = s.SChDailyScan = s.SChWeeklyAnyTime = true;
  s.SChScanType = 3;
  s.SChDailyTime = L"2026-03-05 14:05:00";
  s.SchLastDailyScanDate = L"20260305";  // the scheduler's, never written by the save
  engine::Switches().SChAutoRepair = true;
  cleaner::SaveSchScanSettings();
  // The save writes 20 values and leaves the last-run stamps alone, so the stored weekly stamp
  // survives and the count is 21. The daily stamp set in memory is not written.
  EXPECT_EQ(StoredCount(), 21u);  // 20 and the stamp that was there
  ExpectStored({{L"SChScanType", L"3"}, {L"SChScanEnabled", L"True"}, {L"SChAutoRepair", L"True"},
                {L"SChAutoTurnOff", L"False"}, {L"SChDailyTime", L"2026-03-05 14:05:00"}, {L"SChWeeklyAnyTime", L"True"},
                {L"SchFixedTime", L""}, {L"SchLastWeeklyScanDate", L"20260301"}});
  EXPECT_FALSE(scratch.ValueExists(L"Scan Schedule Settings", L"SchLastDailyScanDate"));

  cleaner::ResetShellState();
  engine::Switches().SChAutoRepair = false;
  cleaner::LoadSchScanSettings();
  // Reloading brings back the saved flags, but the unsaved daily stamp falls back to "Error".
  EXPECT_TRUE(Schedule().SChDailyScan && Schedule().SChScanEnabled && engine::Switches().SChAutoRepair);
  EXPECT_EQ(Schedule().SchLastDailyScanDate, L"Error");
  EXPECT_EQ(Schedule().SchLastWeeklyScanDate, L"20260301");
}

// A host that records instead of scanning.
class FakeHost : public cleaner::SchedulerHost {
 public:
  // MayStart stands for the guard that holds scans back while a box is open or a scan runs.
  bool MayStart() override { return open; }
  void StartScheduledQuickScan() override {
    ++scans;
    // during runs inside the scan, so a test can tick again while the scan is still running.
    if (during) during();
  }
  // Each timer switch the scheduler asks for is recorded in order.
  void SwitchTimer(bool on) override { timer.push_back(on); }
  bool open = true;
  int scans = 0;
  std::vector<bool> timer;
  std::function<void()> during;
};

TEST_F(ScheduleTest, TheTickStartsWhatIsDueOnceAndRecordsItBeforeTheStart) {
  struct Case {
    const char* name;
    std::function<void(ScheduleSettings&)> schedule;
    SYSTEMTIME now;
    int scans;
    const wchar_t* value;     // what is stored afterwards (nullptr: missing)
    const wchar_t* expected;
  };
  const SYSTEMTIME thu1405 = At(2026, 3, 5, 14, 5, 40);
  // A kind is due when its day matches and either any time is allowed or the clock is in the
  // stored time's minute, and its stamp is not today. For example, a daily time of 14:05 with now
  // at 14:05:40 starts one scan and stamps 20260305, while a time of 14:04 starts nothing. A day
  // the month lacks (the 31st in April) never matches. A fixed date runs once and then switches
  // itself off. Only type 3 starts a scan; types 1 and 0 start nothing even when due.
  const Case cases[] = {
      {"daily at its minute", [](auto& s) { s.SChDailyScan = true; s.SChDailyTime = L"2026-01-01 14:05:00"; s.SchLastDailyScanDate = L"20260304"; },
       thu1405, 1, L"SchLastDailyScanDate", L"20260305"},
      {"daily, a minute late", [](auto& s) { s.SChDailyScan = true; s.SChDailyTime = L"2026-01-01 14:04:00"; },
       thu1405, 0, L"SchLastDailyScanDate", nullptr},
      {"daily already run today", [](auto& s) { s.SChDailyScan = true; s.SChDailyAnyTime = true; s.SchLastDailyScanDate = L"20260305"; },
       thu1405, 0, L"SchLastDailyScanDate", nullptr},
      {"daily any time, never run", [](auto& s) { s.SChDailyScan = true; s.SChDailyAnyTime = true; s.SchLastDailyScanDate = L"Error"; },
       thu1405, 1, L"SchLastDailyScanDate", L"20260305"},
      {"daily time unreadable", [](auto& s) { s.SChDailyScan = true; s.SChDailyTime = L"quarter past two"; },
       thu1405, 0, L"SchLastDailyScanDate", nullptr},
      {"daily time in the older locale form", [](auto& s) { s.SChDailyScan = true; s.SChDailyTime = L"1/1/2026 2:05:00 PM"; },
       thu1405, 1, L"SchLastDailyScanDate", L"20260305"},
      {"weekly on another Thursday", [](auto& s) { s.SChWeeklyScan = true; s.SChWeeklyAnyTime = true; s.SChWeeklyDay = L"2025-12-25 09:00:00"; },
       thu1405, 1, L"SchLastWeeklyScanDate", L"20260305"},
      {"weekly on a Friday", [](auto& s) { s.SChWeeklyScan = true; s.SChWeeklyAnyTime = true; s.SChWeeklyDay = L"2026-03-06 09:00:00"; },
       thu1405, 0, L"SchLastWeeklyScanDate", nullptr},
      {"monthly on the 5th at its minute", [](auto& s) { s.SChMonthlyScan = true; s.SChMonthlyDay = L"2025-11-05"; s.SChMonthlyTime = L"2025-11-05 14:05:00"; },
       thu1405, 1, L"SchLastMonthlyScanDate", L"20260305"},
      {"monthly on the 31st in April", [](auto& s) { s.SChMonthlyScan = true; s.SChMonthlyAnyTime = true; s.SChMonthlyDay = L"2026-01-31"; },
       At(2026, 4, 30, 10, 0), 0, L"SchLastMonthlyScanDate", nullptr},
      {"fixed today at its minute", [](auto& s) { s.SChFixedDateTimeScan = true; s.SChFixedDate = L"2026-03-05 09:00:00"; s.SchFixedTime = L"2026-01-01 14:05:00"; },
       thu1405, 1, L"SChFixedDateTimeScan", L"False"},
      {"fixed, its day passed", [](auto& s) { s.SChFixedDateTimeScan = true; s.SChFixedDate = L"2026-03-04"; s.SchFixedTime = L"2026-01-01 14:05:00"; },
       thu1405, 0, L"SChFixedDateTimeScan", nullptr},
      {"due, but the type is a full scan", [](auto& s) { s.SChDailyScan = true; s.SChDailyAnyTime = true; s.SChScanType = 1; },
       thu1405, 0, L"SchLastDailyScanDate", nullptr},
      {"due, but no type", [](auto& s) { s.SChFixedDateTimeScan = true; s.SChFixedDate = L"2026-03-05"; s.SchFixedTime = L"2026-03-05 14:05:00"; s.SChScanType = 0; },
       thu1405, 0, L"SChFixedDateTimeScan", nullptr},
      {"every kind due at once", [](auto& s) { s.SChDailyScan = s.SChDailyAnyTime = s.SChWeeklyScan = s.SChWeeklyAnyTime = true; s.SChWeeklyDay = L"2026-03-05"; },
       thu1405, 2, L"SchLastWeeklyScanDate", L"20260305"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cleaner::ResetShellState();
    // The key is cleared so the "missing" checks see only what this tick wrote.
    RegDeleteTreeW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\Scan Schedule Settings").c_str());
    ScheduleSettings& s = Schedule();
    s.SChScanEnabled = true;
    s.SChScanType = 3;
    // Every kind starts as never run, and the scan type is the one that starts a quick scan.
    s.SchLastDailyScanDate = s.SchLastWeeklyScanDate = s.SchLastMonthlyScanDate = L"Error";
    c.schedule(s);
    testsupport::Fake().now = c.now;
    FakeHost host;
    cleaner::Scheduler scheduler(host);
    scheduler.Tick();
    EXPECT_EQ(host.scans, c.scans);
    if (c.expected)
      EXPECT_EQ(Stored(c.value), c.expected);
    else
      EXPECT_FALSE(scratch.ValueExists(L"Scan Schedule Settings", c.value));
    // The rest of the minute and of the day starts nothing more.
    testsupport::Fake().now.wSecond = 59;
    scheduler.Tick();
    EXPECT_EQ(host.scans, c.scans);
  }
}

TEST_F(ScheduleTest, ADueScheduleWaitsForTheGuardAndFiresWhenItLifts) {
  ScheduleSettings& s = Schedule();
  s.SChScanEnabled = s.SChDailyScan = true;
  s.SChScanType = 3;
  s.SChDailyTime = L"2026-01-01 14:05:00";
  s.SchLastDailyScanDate = L"20260304";
  FakeHost host;
  cleaner::Scheduler scheduler(host);
  // While the guard is closed, the due kind is held as pending and no stamp is written.
  host.open = false;  // a box is open, or a scan runs
  testsupport::Fake().now = At(2026, 3, 5, 14, 5);
  scheduler.Tick();
  EXPECT_EQ(host.scans, 0);
  EXPECT_EQ(s.SchLastDailyScanDate, L"20260304");  // nothing recorded that did not happen
  EXPECT_TRUE(scheduler.Pending(cleaner::ScheduleKind::Daily));
  // A pending kind still fires after its minute has passed, as soon as the guard opens.
  testsupport::Fake().now = At(2026, 3, 5, 14, 9);  // the minute has passed meanwhile
  scheduler.Tick();
  EXPECT_EQ(host.scans, 0);
  host.open = true;
  scheduler.Tick();
  EXPECT_EQ(host.scans, 1);
  EXPECT_EQ(Stored(L"SchLastDailyScanDate"), L"20260305");
  EXPECT_FALSE(scheduler.Pending(cleaner::ScheduleKind::Daily));

  // A tick that comes while the scheduled scan runs starts nothing, also for a kind due by then.
  s.SChWeeklyScan = true;
  s.SChWeeklyDay = L"2026-03-05";
  s.SChWeeklyTime = L"2026-03-05 14:10:00";
  s.SchLastDailyScanDate = L"20260304";
  s.SChDailyAnyTime = true;
  // The nested tick at 14:10 starts nothing because a scan is running, but it marks the weekly
  // kind pending. The weekly scan therefore still runs at 14:11, after its minute.
  host.during = [&] {
    testsupport::Fake().now = At(2026, 3, 5, 14, 10);
    scheduler.Tick();
    testsupport::Fake().now = At(2026, 3, 5, 14, 11);
  };
  scheduler.Tick();
  EXPECT_EQ(host.scans, 3) << "the daily scan, then the weekly one that fell due during it";
  EXPECT_EQ(s.SchLastWeeklyScanDate, L"20260305");
}

TEST_F(ScheduleTest, TheTickStopsTheTimerWhenNothingIsScheduled) {
  struct Case {
    bool enabled, daily;
    bool stops;
  };
  // The timer is stopped (one false switch) when the schedule is off or no kind is on; with a kind
  // scheduled, the timer is not touched.
  for (const Case& c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
    Schedule().SChScanEnabled = c.enabled;
    Schedule().SChDailyScan = c.daily;
    Schedule().SChScanType = 3;
    FakeHost host;
    // A temporary scheduler is enough because one tick is all that is checked.
    cleaner::Scheduler(host).Tick();
    EXPECT_EQ(host.timer, c.stops ? std::vector<bool>{false} : std::vector<bool>{});
  }
}

// The dialog's model, filled as the dialog loads.
class ScheduleDialogTest : public ScheduleTest {
 protected:
  // Builds and fills the model from the current settings with the fake now, the way the dialog
  // does when it loads.
  cleaner::ScheduleDialogModel Loaded() {
    cleaner::ScheduleDialogModel m(testsupport::Fake().now);
    m.Fill(testsupport::Fake().now);
    return m;
  }
};

TEST_F(ScheduleDialogTest, FillingGivesEachGroupTheStateItsBoxesSay) {
  ScheduleSettings& s = Schedule();
  s.SChScanEnabled = true;
  s.SChDailyScan = s.SChDailyAnyTime = true;
  s.SChWeeklyAnyTime = true;  // its kind off
  s.SChScanType = 0;
  engine::Switches().SChAutoTurnOff = true;  // without auto repair
  cleaner::ScheduleDialogModel m = Loaded();
  struct Expect {
    SchCtl c;
    bool value, usable;
  };
  // Type 0 shows as quick scan, and full and custom scan cannot be picked. Auto shutdown shows off
  // and is unusable without auto repair. A kind's any-time box keeps its value but is unusable
  // while the kind is off, and its pickers stay closed.
  const Expect expected[] = {
      {SchCtl::EnableSchedule, true, true}, {SchCtl::QuickScan, true, true},       {SchCtl::FullScan, false, false},
      {SchCtl::CustScan, false, false},     {SchCtl::AutoRepair, false, true},     {SchCtl::AutoShutDown, false, false},
      {SchCtl::MinTray, true, true},        {SchCtl::DailyScan, true, true},       {SchCtl::AnyTimeDaily, true, true},
      {SchCtl::PickDailyTime, false, false}, {SchCtl::WeeklyScan, false, true},    {SchCtl::AnyTimeWeekly, true, false},
      {SchCtl::PickWeeklyDay, false, false}, {SchCtl::SpecificDateTime, false, true}, {SchCtl::PickSchDate, false, false},
  };
  for (const Expect& e : expected) {
    // Pickers carry a time, not a checked value, so only their usability is compared.
    if (!cleaner::IsSchPicker(e.c)) {
      EXPECT_EQ(m.Value(e.c), e.value) << static_cast<int>(e.c);
    }
    EXPECT_EQ(m.Usable(e.c), e.usable) << static_cast<int>(e.c);
  }
  EXPECT_EQ(m.LabelColour(SchCtl::LblDailyTime), cleaner::kSchLabelOn);
  EXPECT_EQ(m.LabelColour(SchCtl::LblWeeklyDate), cleaner::kSchLabelOff);

  // Off and on again: the same states; while off nothing in the groups takes input.
  Schedule().SChScanEnabled = false;
  cleaner::ScheduleDialogModel off = Loaded();
  EXPECT_EQ(off.LabelColour(SchCtl::LblDailyTime), cleaner::kSchLabelOff) << "grey while the schedule is off";
  EXPECT_FALSE(off.Usable(SchCtl::AnyTimeDaily));
  // Switching the schedule off leaves only the enable box usable, and every label turns grey.
  m.Click(SchCtl::EnableSchedule);
  for (int i = 0; i < cleaner::kSchCtlCount; ++i) {
    const auto c = static_cast<SchCtl>(i);
    EXPECT_EQ(m.Usable(c), c == SchCtl::EnableSchedule) << i;
    if (cleaner::IsSchLabel(c)) {
      EXPECT_EQ(m.LabelColour(c), cleaner::kSchLabelOff);
    }
  }
  m.Click(SchCtl::EnableSchedule);
  // Switching it on again restores exactly the states that Fill gave.
  for (const Expect& e : expected) EXPECT_EQ(m.Usable(e.c), e.usable) << static_cast<int>(e.c);

  // The box rules: the kind's box re-enables its time picker although any time stays checked.
  m.Click(SchCtl::DailyScan);
  m.Click(SchCtl::DailyScan);
  // Unchecking and re-checking the kind's box opens its time picker even though any time is still
  // checked.
  EXPECT_TRUE(m.Usable(SchCtl::PickDailyTime));
  // Monthly is off: its any-time box unchecked does not open its time picker.
  EXPECT_FALSE(m.Value(SchCtl::AnyTimeMonthly));
  // Enabled is checked here, not Usable: the monthly kind is off, so its time picker stays closed.
  EXPECT_FALSE(m.Enabled(SchCtl::PickMonthlyTime));
  m.Click(SchCtl::AutoRepair);
  m.Click(SchCtl::AutoShutDown);
  // Turning auto repair off clears auto shutdown and locks it again.
  m.Click(SchCtl::AutoRepair);
  EXPECT_FALSE(m.Value(SchCtl::AutoShutDown));
  EXPECT_FALSE(m.Usable(SchCtl::AutoShutDown));
  // A click on an unusable box changes nothing, so quick scan stays selected.
  m.Click(SchCtl::FullScan);  // disabled: no schedule that does nothing
  EXPECT_TRUE(m.Value(SchCtl::QuickScan));
  // The scan window and the tray are exclusive views; choosing the window unchecks the tray.
  m.Click(SchCtl::LoadScanWindow);
  EXPECT_FALSE(m.Value(SchCtl::MinTray));
}

TEST_F(ScheduleDialogTest, EachPickerFallsBackToNowOnItsOwn) {
  ScheduleSettings& s = Schedule();
  // Each picker falls back to now on its own. A fixed date before the earliest allowed one gives
  // now, an unreadable time gives now, and a time picker uses only the time part.
  s.SChFixedDate = L"2026-03-01 10:00:00";  // before the earliest fixed date
  s.SchFixedTime = L"2026-03-01 10:00:00";  // a time: any date will do
  s.SChDailyTime = L"not a time";
  s.SChWeeklyDay = L"3/12/2026";           // the older locale form
  s.SChMonthlyDay = L"2026-04-30 00:00:00";
  cleaner::ScheduleDialogModel m = Loaded();
  const std::wstring now = Text(testsupport::Fake().now);
  EXPECT_EQ(Text(m.Picker(SchCtl::PickSchDate)), now);
  EXPECT_EQ(Text(m.Picker(SchCtl::PickSchTime)), L"2026-03-01 10:00:00");
  EXPECT_EQ(Text(m.Picker(SchCtl::PickDailyTime)), now);
  EXPECT_EQ(Text(m.Picker(SchCtl::PickWeeklyDay)), L"2026-03-12 00:00:00");
  EXPECT_EQ(Text(m.Picker(SchCtl::PickMonthlyDay)), L"2026-04-30 00:00:00");
  // A date earlier than the picker's minimum is clamped up to now.
  m.SetPicker(SchCtl::PickSchDate, At(2020, 1, 1));  // the picker clamps itself
  EXPECT_EQ(Text(m.Picker(SchCtl::PickSchDate)), now);
  m.SetPicker(SchCtl::PickSchDate, At(2027, 1, 1, 8, 0));
  // Read writes every picker back in the own form, so the daily fallback is stored as now.
  m.Read();
  EXPECT_EQ(s.SChFixedDate, L"2027-01-01 08:00:00");
  EXPECT_EQ(s.SChDailyTime, now);
  EXPECT_EQ(s.SChMonthlyDay, L"2026-04-30 00:00:00");
}

TEST_F(ScheduleDialogTest, ResetTouchesNeitherTheEnableBoxNorTheSchedule) {
  ScheduleSettings& s = Schedule();
  s.SChScanEnabled = s.SChLoadScanWin = s.SChMonthlyScan = s.SChMonthlyAnyTime = true;
  s.SChMonthlyTime = L"2026-01-01 03:00:00";
  engine::Switches().SChAutoRepair = engine::Switches().SChAutoTurnOff = true;
  cleaner::ScheduleDialogModel m = Loaded();
  EXPECT_TRUE(m.Value(SchCtl::AutoShutDown) && m.Value(SchCtl::LoadScanWindow) && m.Value(SchCtl::AnyTimeMonthly));
  testsupport::Fake().now = At(2026, 3, 5, 16, 0);
  // Reset sets every box except the enable box to its default, and every picker to the given time.
  // The stored schedule, the engine switches and the registry stay as they were.
  m.Reset(testsupport::Fake().now);
  EXPECT_TRUE(m.Value(SchCtl::EnableSchedule));
  EXPECT_TRUE(m.Value(SchCtl::MinTray));
  EXPECT_FALSE(m.Value(SchCtl::LoadScanWindow) || m.Value(SchCtl::AutoRepair) || m.Value(SchCtl::AutoShutDown) ||
               m.Value(SchCtl::MonthlyScan) || m.Value(SchCtl::AnyTimeMonthly));
  EXPECT_FALSE(m.Usable(SchCtl::PickMonthlyDay));
  EXPECT_EQ(Text(m.Picker(SchCtl::PickMonthlyTime)), L"2026-03-05 16:00:00");
  EXPECT_TRUE(s.SChMonthlyScan && engine::Switches().SChAutoTurnOff);
  EXPECT_EQ(s.SChMonthlyTime, L"2026-01-01 03:00:00");
  EXPECT_FALSE(scratch.KeyExists(L"Scan Schedule Settings"));
}

TEST_F(ScheduleDialogTest, OkStoresWhatTheDialogShowsAndSwitchesTheTimer) {
  ScheduleSettings& s = Schedule();
  s.SChScanEnabled = true;
  // Type 2 is not offered, so the model shows quick scan and confirming stores type 3.
  s.SChScanType = 2;  // an older setting for a scan that does not exist
  s.SchLastDailyScanDate = L"20260301";
  cleaner::ScheduleDialogModel m = Loaded();
  m.Click(SchCtl::DailyScan);
  m.Click(SchCtl::AnyTimeDaily);
  m.Click(SchCtl::WeeklyScan);
  m.Click(SchCtl::AutoRepair);
  cleaner::ConfirmSchedule(m);
  EXPECT_TRUE(cleaner::SchedulerTimerRunning());
  // Confirming stores the 20 edited values, starts the timer, and leaves the in-memory last-run
  // stamp as it was.
  EXPECT_EQ(StoredCount(), 20u);
  ExpectStored({{L"SChScanType", L"3"}, {L"SChDailyAnyTime", L"True"}, {L"SChWeeklyScan", L"True"},
                {L"SChAutoRepair", L"True"}, {L"SChAutoTurnOff", L"False"}, {L"SChScanTray", L"True"}});
  EXPECT_EQ(s.SchLastDailyScanDate, L"20260301");

  // Off: every kind stored as shown, only the schedule switched off and the timer stopped.
  m.Click(SchCtl::EnableSchedule);
  cleaner::ConfirmSchedule(m);
  EXPECT_FALSE(cleaner::SchedulerTimerRunning());
  EXPECT_EQ(Stored(L"SChScanEnabled"), L"False");
  EXPECT_EQ(Stored(L"SChDailyScan"), L"True");
  m.Click(SchCtl::EnableSchedule);
  cleaner::ConfirmSchedule(m);  // the tray window already there with its timer off
  EXPECT_TRUE(cleaner::SchedulerTimerRunning());
  // The timer is stopped so it does not outlive the test.
  cleaner::SetSchedulerTimer(false);
}

}  // namespace
