#pragma once
// What the schedule dialog shows and does, without a window: the values and enabled states of its
// boxes, options, frames and pickers, the colours of its labels, the box rules, filling from the
// schedule, Reset, and OK. The window mirrors it.
#include <windows.h>

#include <array>
#include <span>

namespace cleaner {

enum class SchCtl {
  // Check boxes and option buttons.
  EnableSchedule, QuickScan, CustScan, FullScan, AutoRepair, AutoShutDown, MinTray, LoadScanWindow,
  SpecificDateTime, DailyScan, AnyTimeDaily, WeeklyScan, AnyTimeWeekly, MonthlyScan, AnyTimeMonthly,
  // Group frames.
  FrameScanMode, FrameCustomAction, FrameSchDateTime, FrameDaily, FrameWeekly, FrameMonthly,
  // Date-time pickers.
  PickSchDate, PickSchTime, PickDailyTime, PickWeeklyDay, PickWeeklyTime, PickMonthlyDay, PickMonthlyTime,
  // Labels beside the pickers.
  LblFixedDate, LblFixedTime, LblDailyTime, LblWeeklyDate, LblWeeklyTime, LblMonthlyDate, LblMonthlyTime,
  Count
};

inline constexpr int kSchCtlCount = static_cast<int>(SchCtl::Count);
inline constexpr COLORREF kSchLabelOn = RGB(0, 0, 0);
inline constexpr COLORREF kSchLabelOff = RGB(192, 192, 192);

bool IsSchPicker(SchCtl c);
bool IsSchLabel(SchCtl c);
bool IsSchFrame(SchCtl c);
bool IsSchOption(SchCtl c);
// The frame a control sits in (Count for the enable box and the frames themselves).
SchCtl SchFrameOf(SchCtl c);

class ScheduleDialogModel {
 public:
  // As the window is created: everything but the enable box disabled, quick scan and tray chosen;
  // `now` is the fixed date's earliest value and what every picker starts with.
  explicit ScheduleDialogModel(const SYSTEMTIME& now);

  // From the schedule variables. A picker whose text reads as no date, or the fixed date before its
  // earliest value, shows `now`; the other pickers keep their stored values.
  void Fill(const SYSTEMTIME& now);
  // A box set as by a click (its rule runs); an option selected, its group-mates cleared.
  void SetValue(SchCtl c, bool on);
  // The user's click on a box (toggles) or an option (selects).
  void Click(SchCtl c);
  void SetPicker(SchCtl c, const SYSTEMTIME& value);  // clamped to the fixed date's earliest value
  void Reset(const SYSTEMTIME& now);
  // Copies the controls into the schedule variables (OK's first step, without timer and save).
  void Read() const;

  bool Value(SchCtl c) const { return value_[Idx(c)]; }
  bool Enabled(SchCtl c) const { return enabled_[Idx(c)]; }
  // Takes input: enabled and in an enabled frame.
  bool Usable(SchCtl c) const;
  // Grey also where its box rule left it black inside a disabled group: all grey while off.
  COLORREF LabelColour(SchCtl c) const { return black_[Idx(c)] && Enabled(SchFrameOf(c)) ? kSchLabelOn : kSchLabelOff; }
  const SYSTEMTIME& Picker(SchCtl c) const { return picker_[Idx(c)]; }
  const SYSTEMTIME& EarliestFixedDate() const { return earliest_; }

 private:
  static int Idx(SchCtl c) { return static_cast<int>(c); }
  void Enable(SchCtl c, bool on) { enabled_[Idx(c)] = on; }
  void Black(SchCtl c, bool on) { black_[Idx(c)] = on; }
  void RunRule(SchCtl c);
  void EnableAll();
  void DisableAll();

  std::array<bool, kSchCtlCount> value_{};
  std::array<bool, kSchCtlCount> enabled_{};
  std::array<bool, kSchCtlCount> black_{};
  std::array<SYSTEMTIME, kSchCtlCount> picker_{};
  SYSTEMTIME earliest_{};
};

// OK: the controls into the variables, the scheduler's timer switched (the tray window created when
// needed), the 20 values saved.
void ConfirmSchedule(const ScheduleDialogModel& model);

}  // namespace cleaner
