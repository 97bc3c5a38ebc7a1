#pragma once
// The scan scheduler: every 900 ms tick checks the fixed, daily, weekly and monthly schedules
// against the present moment (the clock seam), records a due one and starts its quick scan.
// A tick starts nothing while other work runs, a modal window or box of the program is open, or
// another tick is still running; a schedule that falls due meanwhile is kept and fires on the
// first tick after that.
namespace cleaner {

// What the scheduler needs of the program; tests replace it.
class SchedulerHost {
 public:
  virtual ~SchedulerHost() = default;
  // No scan or other work runs and no modal window or box of the program is open.
  virtual bool MayStart();
  // The scheduled quick scan, marked as the scheduler's; returns when it is over.
  virtual void StartScheduledQuickScan();
  virtual void SwitchTimer(bool on);
};

enum class ScheduleKind { Fixed, Daily, Weekly, Monthly };

class Scheduler {
 public:
  explicit Scheduler(SchedulerHost& host) : host_(host) {}
  void Tick();
  bool Pending(ScheduleKind kind) const { return pending_[static_cast<int>(kind)]; }

 private:
  bool Due(ScheduleKind kind) const;
  void Record(ScheduleKind kind);

  SchedulerHost& host_;
  bool pending_[4] = {};
  bool inTick_ = false;
};

// The program's scheduler, on the real host.
Scheduler& TheScheduler();

}  // namespace cleaner
