/*
 * Holds the schedule dialog's state in plain arrays indexed by SchCtl and applies the dialog's
 * rules to them without any window. Tables tie each kind's box to its stored flag and each picker
 * to its stored text. They also tie each kind's box to the pickers, any-time box and labels it
 * switches, and each any-time box to the time picker it takes over. SetValue and Click store a
 * value and then run RunRule, which cascades through EnableAll or DisableAll for the enable box.
 * Fill and Reset go through SetValue too, so enabled states always follow from values, and Read
 * and ConfirmSchedule copy the arrays back into the schedule and the engine's switches.
 */
#include "cleaner_shell/schedule/schedule_dialog_model.h"

#include "cleaner_shell/schedule/schedule_dates.h"
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/tray/tray.h"
#include "engine/auto_mode.h"
#include "engine/scan_state.h"

namespace cleaner {

namespace {

using C = SchCtl;

// Pairs a kind's check box with the ScheduleSettings flag it mirrors through a member pointer, so
// Fill and Read share one table in both directions.
struct BoxFlag {
  SchCtl box;
  bool ScheduleSettings::*flag;
};
// In the order the filling sets them: each kind's box before its any-time box.
const BoxFlag kBoxFlags[] = {
    {C::SpecificDateTime, &ScheduleSettings::SChFixedDateTimeScan},
    {C::DailyScan, &ScheduleSettings::SChDailyScan},
    {C::AnyTimeDaily, &ScheduleSettings::SChDailyAnyTime},
    {C::WeeklyScan, &ScheduleSettings::SChWeeklyScan},
    {C::AnyTimeWeekly, &ScheduleSettings::SChWeeklyAnyTime},
    {C::MonthlyScan, &ScheduleSettings::SChMonthlyScan},
    {C::AnyTimeMonthly, &ScheduleSettings::SChMonthlyAnyTime},
};

// Pairs each picker with the stored date-time text it shows: Fill reads the text with
// ReadDateTime, and Read writes it back with DateTimeText.
struct PickerText {
  SchCtl picker;
  std::wstring ScheduleSettings::*text;
};
const PickerText kPickerTexts[] = {
    {C::PickSchTime, &ScheduleSettings::SchFixedTime},     {C::PickSchDate, &ScheduleSettings::SChFixedDate},
    {C::PickDailyTime, &ScheduleSettings::SChDailyTime},   {C::PickWeeklyTime, &ScheduleSettings::SChWeeklyTime},
    {C::PickWeeklyDay, &ScheduleSettings::SChWeeklyDay},   {C::PickMonthlyTime, &ScheduleSettings::SChMonthlyTime},
    {C::PickMonthlyDay, &ScheduleSettings::SChMonthlyDay},
};

// What a kind's box switches: its pickers, its any-time box and its labels.
struct KindGroup {
  SchCtl box;
  std::array<SchCtl, 3> controls;  // Count: unused slot
  std::array<SchCtl, 2> labels;
};
// RunRule enables each listed control and blackens each listed label when the box turns on, and
// disables and greys them when it turns off; the daily group has one label, so its second slot is
// Count.
const KindGroup kKindGroups[] = {
    {C::SpecificDateTime, {C::PickSchTime, C::PickSchDate, C::Count}, {C::LblFixedDate, C::LblFixedTime}},
    {C::DailyScan, {C::PickDailyTime, C::AnyTimeDaily, C::Count}, {C::LblDailyTime, C::Count}},
    {C::WeeklyScan, {C::PickWeeklyTime, C::PickWeeklyDay, C::AnyTimeWeekly}, {C::LblWeeklyDate, C::LblWeeklyTime}},
    {C::MonthlyScan, {C::PickMonthlyTime, C::PickMonthlyDay, C::AnyTimeMonthly}, {C::LblMonthlyDate, C::LblMonthlyTime}},
};

// The any-time box and the time picker it takes over.
struct AnyTime {
  SchCtl box, kind, picker;
};
const AnyTime kAnyTimes[] = {
    {C::AnyTimeDaily, C::DailyScan, C::PickDailyTime},
    {C::AnyTimeWeekly, C::WeeklyScan, C::PickWeeklyTime},
    {C::AnyTimeMonthly, C::MonthlyScan, C::PickMonthlyTime},
};

// Selecting one option in a group clears the other options of the same group in SetValue.
const SchCtl kScanModeOptions[] = {C::QuickScan, C::CustScan, C::FullScan};
const SchCtl kViewOptions[] = {C::MinTray, C::LoadScanWindow};

// Converts both moments to FILETIME, whose counts compare as integers; equal moments are not
// before each other.
bool Before(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  FILETIME fa{}, fb{};
  SystemTimeToFileTime(&a, &fa);
  SystemTimeToFileTime(&b, &fb);
  return CompareFileTime(&fa, &fb) < 0;
}

// A moment that Normalised rejects comes back unchanged rather than dropped, so callers always get
// a value.
SYSTEMTIME Whole(const SYSTEMTIME& t) { return Normalised(t).value_or(t); }

}  // namespace

// These ranges rely on the enum's order: the pickers, the frames and the labels each sit together,
// and the labels run up to Count.
bool IsSchPicker(SchCtl c) { return c >= C::PickSchDate && c <= C::PickMonthlyTime; }
bool IsSchLabel(SchCtl c) { return c >= C::LblFixedDate && c < C::Count; }
bool IsSchFrame(SchCtl c) { return c >= C::FrameScanMode && c <= C::FrameMonthly; }
// AutoRepair and AutoShutDown are boxes, not options, so a click on them toggles instead of
// selecting.
bool IsSchOption(SchCtl c) { return (c >= C::QuickScan && c <= C::FullScan) || c == C::MinTray || c == C::LoadScanWindow; }

SchCtl SchFrameOf(SchCtl c) {
  switch (c) {
    case C::QuickScan: case C::CustScan: case C::FullScan:
      return C::FrameScanMode;
    case C::AutoRepair: case C::AutoShutDown: case C::MinTray: case C::LoadScanWindow:
      return C::FrameCustomAction;
    case C::SpecificDateTime: case C::PickSchDate: case C::PickSchTime: case C::LblFixedDate: case C::LblFixedTime:
      return C::FrameSchDateTime;
    case C::DailyScan: case C::AnyTimeDaily: case C::PickDailyTime: case C::LblDailyTime:
      return C::FrameDaily;
    case C::WeeklyScan: case C::AnyTimeWeekly: case C::PickWeeklyDay: case C::PickWeeklyTime: case C::LblWeeklyDate:
    case C::LblWeeklyTime:
      return C::FrameWeekly;
    case C::MonthlyScan: case C::AnyTimeMonthly: case C::PickMonthlyDay: case C::PickMonthlyTime:
    case C::LblMonthlyDate: case C::LblMonthlyTime:
      return C::FrameMonthly;
    default:
      return C::Count;
  }
}

// earliest_ is taken once here, so the fixed date's lower bound stays at the dialog's creation
// even when Fill or Reset later pass a later now; every other enabled_ entry starts false.
ScheduleDialogModel::ScheduleDialogModel(const SYSTEMTIME& now) : earliest_(Whole(now)) {
  Enable(C::EnableSchedule, true);
  value_[Idx(C::QuickScan)] = true;
  value_[Idx(C::MinTray)] = true;
  for (int i = 0; i < kSchCtlCount; ++i)
    if (IsSchPicker(static_cast<SchCtl>(i))) picker_[i] = earliest_;
}

bool ScheduleDialogModel::Usable(SchCtl c) const {
  const SchCtl frame = SchFrameOf(c);
  return Enabled(c) && (frame == C::Count || Enabled(frame));
}

// Reads the value already stored, so SetValue must store before calling it; options never reach
// here.
void ScheduleDialogModel::RunRule(SchCtl c) {
  const bool on = Value(c);
  if (c == C::EnableSchedule) {
    on ? EnableAll() : DisableAll();
    return;
  }
  if (c == C::AutoRepair) {
    // Unticking auto repair also clears shut-down, so enabling it again starts with shut-down
    // unticked.
    if (!on) value_[Idx(C::AutoShutDown)] = false;
    Enable(C::AutoShutDown, on);
    return;
  }
  // A kind box's rule enables its time picker whatever its any-time box says; EnableAll reruns the
  // any-time rule afterwards to take the picker back over.
  for (const KindGroup& g : kKindGroups) {
    if (g.box != c) continue;
    for (SchCtl x : g.controls)
      if (x != C::Count) Enable(x, on);
    for (SchCtl l : g.labels)
      if (l != C::Count) Black(l, on);
  }
  // A time picker never takes input while its kind is off, whatever the any-time box says.
  for (const AnyTime& a : kAnyTimes)
    if (a.box == c) Enable(a.picker, !on && Value(a.kind));
}

// Rebuilds every enabled state from the current values, so ticking the enable box restores each
// group as its boxes left it.
void ScheduleDialogModel::EnableAll() {
  // Full and custom scans do not exist: their options stay disabled, so no schedule does nothing.
  for (SchCtl x : {C::FrameScanMode, C::QuickScan, C::FrameCustomAction, C::AutoRepair, C::MinTray, C::LoadScanWindow})
    Enable(x, true);
  Enable(C::AutoShutDown, Value(C::AutoRepair));
  Enable(C::FrameSchDateTime, true);
  Enable(C::SpecificDateTime, true);
  RunRule(C::SpecificDateTime);
  const SchCtl frames[] = {C::FrameDaily, C::FrameWeekly, C::FrameMonthly};
  // frames[i] lines up with kAnyTimes[i]: daily, weekly, monthly.
  for (int i = 0; i < 3; ++i) {
    const AnyTime& a = kAnyTimes[i];
    Enable(frames[i], true);
    Enable(a.kind, true);
    RunRule(a.kind);
    // Runs only while the kind is on, because when it is off the kind rule has already disabled
    // the time picker.
    if (Value(a.kind)) RunRule(a.box);
  }
}

// Values are left untouched, so turning the schedule back on restores them; clearing black_ greys
// every label.
void ScheduleDialogModel::DisableAll() {
  for (int i = 0; i < kSchCtlCount; ++i) {
    const SchCtl c = static_cast<SchCtl>(i);
    if (c == C::EnableSchedule) continue;
    enabled_[i] = false;
    if (IsSchLabel(c)) black_[i] = false;
  }
}

// An option that is set ends up the only true one in its group; setting an option off just clears
// it without choosing another.
void ScheduleDialogModel::SetValue(SchCtl c, bool on) {
  if (IsSchOption(c)) {
    // Any option outside the scan-mode frame is one of the two view options.
    const bool scanMode = SchFrameOf(c) == C::FrameScanMode;
    if (on)
      for (SchCtl mate : scanMode ? std::span<const SchCtl>(kScanModeOptions) : std::span<const SchCtl>(kViewOptions))
        value_[Idx(mate)] = false;
    value_[Idx(c)] = on;
    return;
  }
  value_[Idx(c)] = on;
  RunRule(c);
}

// Ignored when the control or its frame is disabled; a click on an option always selects it, so
// clicking the chosen option keeps it chosen.
void ScheduleDialogModel::Click(SchCtl c) {
  if (!Usable(c)) return;
  SetValue(c, IsSchOption(c) ? true : !Value(c));
}

// The full moment is compared, time included: with earliest_ at 10 May 09:00, a picked 10 May
// 08:00 is stored as 10 May 09:00.
void ScheduleDialogModel::SetPicker(SchCtl c, const SYSTEMTIME& value) {
  SYSTEMTIME v = Whole(value);
  if (c == C::PickSchDate && Before(v, earliest_)) v = earliest_;
  picker_[Idx(c)] = v;
}

// Boxes set after DisableAll still run their rules and may enable controls inside frames that stay
// disabled; Usable and LabelColour also check the frame, so those controls still take no input and
// stay grey.
void ScheduleDialogModel::Fill(const SYSTEMTIME& rawNow) {
  const SYSTEMTIME now = Whole(rawNow);
  const ScheduleSettings& s = Schedule();
  if (s.SChScanEnabled)
    SetValue(C::EnableSchedule, true);
  else
    DisableAll();
  SetValue(C::QuickScan, true);  // the one scan there is, whatever type was stored
  // The tray wins when both are stored, as it does in the scheduler.
  SetValue(s.SChLoadScanWin && !s.SChScanTray ? C::LoadScanWindow : C::MinTray, true);
  // Auto repair and shut-down live in the engine's switches, not in the schedule.
  if (engine::Switches().SChAutoRepair) {
    SetValue(C::AutoRepair, true);
    if (engine::Switches().SChAutoTurnOff) SetValue(C::AutoShutDown, true);
  }
  // The kBoxFlags order matters because an any-time box's rule reads its kind's value, which must
  // already be set.
  for (const BoxFlag& b : kBoxFlags) SetValue(b.box, s.*b.flag);
  for (const PickerText& p : kPickerTexts) {
    const auto stored = ReadDateTime(s.*p.text);
    // A stored fixed date earlier than earliest_, even earlier the same day, is replaced by now.
    const bool fits = stored && !(p.picker == C::PickSchDate && Before(*stored, earliest_));
    picker_[Idx(p.picker)] = fits ? *stored : now;
  }
}

// The enable box keeps its value; clearing each kind box runs its rule, disabling its pickers and
// greying its labels.
void ScheduleDialogModel::Reset(const SYSTEMTIME& rawNow) {
  const SYSTEMTIME now = Whole(rawNow);
  SetValue(C::QuickScan, true);
  SetValue(C::AutoRepair, false);
  SetValue(C::AutoShutDown, false);
  SetValue(C::MinTray, true);
  for (const BoxFlag& b : kBoxFlags) SetValue(b.box, false);
  for (const PickerText& p : kPickerTexts) SetPicker(p.picker, now);
}

// When no scan option is set, SChScanType keeps its stored value; shut-down is stored as on only
// together with auto repair.
void ScheduleDialogModel::Read() const {
  ScheduleSettings& s = Schedule();
  if (Value(C::QuickScan))
    s.SChScanType = engine::kScanQuick;
  else if (Value(C::CustScan))
    s.SChScanType = engine::kScanCustom;
  else if (Value(C::FullScan))
    s.SChScanType = engine::kScanFull;
  engine::Switches().SChAutoRepair = Value(C::AutoRepair);
  engine::Switches().SChAutoTurnOff = Value(C::AutoRepair) && Value(C::AutoShutDown);
  s.SChScanTray = Value(C::MinTray);
  s.SChLoadScanWin = Value(C::LoadScanWindow);
  for (const BoxFlag& b : kBoxFlags) s.*b.flag = Value(b.box);
  for (const PickerText& p : kPickerTexts) s.*p.text = DateTimeText(Picker(p.picker));
  s.SChScanEnabled = Value(C::EnableSchedule);
}

// Read must come first, so the timer switch and the save see the dialog's values.
void ConfirmSchedule(const ScheduleDialogModel& model) {
  model.Read();
  SetSchedulerTimer(Schedule().SChScanEnabled);
  SaveSchScanSettings();
}

}  // namespace cleaner
