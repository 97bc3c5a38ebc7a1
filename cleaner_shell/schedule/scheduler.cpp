#include "cleaner_shell/schedule/scheduler.h"

#include "cleaner_shell/common/shell_util.h"
#include "cleaner_shell/scan/scan_window_host.h"
#include "cleaner_shell/schedule/schedule_dates.h"
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/scan_state.h"
#include "platform/advanced_registry.h"
#include "platform/services.h"
#include "platform/settings_text.h"
#include "ui/modal.h"

namespace cleaner {

namespace {

constexpr ScheduleKind kKinds[] = {ScheduleKind::Fixed, ScheduleKind::Daily, ScheduleKind::Weekly, ScheduleKind::Monthly};

std::wstring Now() { return DateTimeText(platform::Services().LocalTime()); }

// Equal only when both texts read as dates: an unreadable text never matches.
template <typename T>
bool Same(const std::optional<T>& a, const std::optional<T>& b) {
  return a && b && *a == *b;
}

bool TimeMatches(const std::wstring& stored) { return Same(GetTimeHHNN(stored), GetTimeHHNN(Now())); }

struct KindFields {
  bool ScheduleSettings::*on;
  std::wstring ScheduleSettings::*lastRun;  // none for the fixed schedule
};

KindFields Fields(ScheduleKind kind) {
  switch (kind) {
    case ScheduleKind::Daily: return {&ScheduleSettings::SChDailyScan, &ScheduleSettings::SchLastDailyScanDate};
    case ScheduleKind::Weekly: return {&ScheduleSettings::SChWeeklyScan, &ScheduleSettings::SchLastWeeklyScanDate};
    case ScheduleKind::Monthly: return {&ScheduleSettings::SChMonthlyScan, &ScheduleSettings::SchLastMonthlyScanDate};
    default: return {&ScheduleSettings::SChFixedDateTimeScan, nullptr};
  }
}

const wchar_t* LastRunName(ScheduleKind kind) {
  switch (kind) {
    case ScheduleKind::Daily: return L"SchLastDailyScanDate";
    case ScheduleKind::Weekly: return L"SchLastWeeklyScanDate";
    default: return L"SchLastMonthlyScanDate";
  }
}

// The kind is on and has not started today ("Error" and other non-numbers count as not today).
bool Armed(ScheduleKind kind) {
  const ScheduleSettings& s = Schedule();
  const KindFields f = Fields(kind);
  if (!(s.*f.on)) return false;
  if (!f.lastRun) return true;
  const auto last = platform::TextToInteger(s.*f.lastRun, 0, 99999999);
  const auto today = GetDateYMD(Now());
  return !(last && today && *last == *today);
}

SchedulerHost realHost;

}  // namespace

bool SchedulerHost::MayStart() { return ScanCommandsAllowed() && ui::OpenModalCount() == 0; }

void SchedulerHost::StartScheduledQuickScan() {
  const ScheduleSettings& s = Schedule();
  struct Mark {
    Mark() { engine::Scan().ScheduledScan = true; }
    ~Mark() { engine::Scan().ScheduledScan = false; }
  } mark;
  // The icon comes before the main window hides, so the program stays reachable.
  if (s.SChScanTray) {
    if (TrayIconAdded())
      ModifyTrayTip(ProgramIcon(true), IdleTrayTip(), TrayWindow());
    else
      EnsureTrayIcon();
  }
  StartQuickScan(s.SChScanTray || !s.SChLoadScanWin);
}

void SchedulerHost::SwitchTimer(bool on) { SetSchedulerTimer(on); }

bool Scheduler::Due(ScheduleKind kind) const {
  const ScheduleSettings& s = Schedule();
  const std::wstring now = Now();
  switch (kind) {
    case ScheduleKind::Fixed:
      return Same(GetDateYMD(s.SChFixedDate), GetDateYMD(now)) && TimeMatches(s.SchFixedTime);
    case ScheduleKind::Daily:
      return s.SChDailyAnyTime || TimeMatches(s.SChDailyTime);
    case ScheduleKind::Weekly:
      return Same(GetWeekDayName(s.SChWeeklyDay), GetWeekDayName(now)) &&
             (s.SChWeeklyAnyTime || TimeMatches(s.SChWeeklyTime));
    case ScheduleKind::Monthly:
      return Same(GetMonthDay(s.SChMonthlyDay), GetMonthDay(now)) &&
             (s.SChMonthlyAnyTime || TimeMatches(s.SChMonthlyTime));
  }
  return false;
}

// Before the start, so no later tick of the day starts the kind again; a failed write still
// leaves the new value in memory for this run.
void Scheduler::Record(ScheduleKind kind) {
  ScheduleSettings& s = Schedule();
  platform::AdvancedRegistryCM reg;
  const std::wstring key = ScheduleKeyPath();
  reg.CreateKey(key);
  if (kind == ScheduleKind::Fixed) {
    s.SChFixedDateTimeScan = false;
    reg.SetStringValue(key, L"SChFixedDateTimeScan", L"False");
    return;
  }
  const std::wstring stamp = DayStamp(platform::Services().LocalTime());
  s.*Fields(kind).lastRun = stamp;
  reg.SetStringValue(key, LastRunName(kind), stamp);
}

void Scheduler::Tick() {
  const ScheduleSettings& s = Schedule();
  if (!s.SChScanEnabled || !(s.SChFixedDateTimeScan || s.SChDailyScan || s.SChWeeklyScan || s.SChMonthlyScan)) {
    for (bool& p : pending_) p = false;
    host_.SwitchTimer(false);
    return;
  }
  // A tick that comes while a scheduled scan runs inside this one only notes what falls due.
  struct Inside {
    bool& flag;
    const bool was;
    explicit Inside(bool& f) : flag(f), was(f) { f = true; }
    ~Inside() { flag = was; }
  } inside(inTick_);
  const bool nested = inside.was;
  for (ScheduleKind kind : kKinds) {
    bool& pending = pending_[static_cast<int>(kind)];
    if (!Armed(kind)) {
      pending = false;
      continue;
    }
    if (!pending && !Due(kind)) continue;
    if (nested || !host_.MayStart()) {
      pending = true;  // fires once the guard lifts
      continue;
    }
    // Only the quick scan exists: a due full or custom schedule records no run that never happened.
    if (Schedule().SChScanType != engine::kScanQuick) continue;
    pending = false;
    Record(kind);
    host_.StartScheduledQuickScan();
  }
}

Scheduler& TheScheduler() {
  static Scheduler scheduler(realHost);
  return scheduler;
}

}  // namespace cleaner
