#pragma once
// The program's one busy guard. A scan, repair, backup or restore holds a BusyScope while it runs;
// commands that would start another ask IsBusy() first and do nothing while it is set.
namespace platform {

enum class BusyWork { None = 0, Scan, Repair, Backup, Restore };

// Called once each time the last work that made exit wait has ended (the shell runs a deferred
// close or exit from here). nullptr: nothing.
using IdleHandler = void (*)();

// What is running now and how many works exit waits for; one per program (Busy()).
class BusyGuard {
 public:
  BusyWork Current() const { return current_; }
  bool ExitMustWait() const { return waitingWork_ > 0; }
  void SetIdleHandler(IdleHandler handler) { idleHandler_ = handler; }

 private:
  friend class BusyScope;
  BusyWork current_ = BusyWork::None;
  int waitingWork_ = 0;  // nesting count of works that exit must wait for
  IdleHandler idleHandler_ = nullptr;
};

// The program's guard.
BusyGuard& Busy();

class BusyScope {
 public:
  explicit BusyScope(BusyWork work);
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyWork previous_;
};

// The innermost work running now (None when idle).
inline BusyWork CurrentWork() { return Busy().Current(); }
inline bool IsBusy() { return CurrentWork() != BusyWork::None; }
// Work that must finish before the program may end (repair, backup, restore): exit waits for it.
inline bool ExitMustWait() { return Busy().ExitMustWait(); }
inline void SetIdleHandler(IdleHandler handler) { Busy().SetIdleHandler(handler); }

}  // namespace platform
