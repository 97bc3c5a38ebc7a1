/*
 * Holds the program's one BusyGuard and updates it through BusyScope: each scope saves the
 * previous work and sets its own. On destruction it restores the saved work, counts down
 * exit-waiting work, and calls the idle handler when that count reaches zero.
 */
#include "platform/busy_guard.h"

namespace platform {

namespace {
bool MakesExitWait(BusyWork w) {
  return w == BusyWork::Repair || w == BusyWork::Backup || w == BusyWork::Restore;
}
}  // namespace

BusyGuard& Busy() {
  static BusyGuard guard;
  return guard;
}

BusyScope::BusyScope(BusyWork work) : previous_(Busy().current_) {
  BusyGuard& guard = Busy();
  guard.current_ = work;
  if (MakesExitWait(work)) ++guard.waitingWork_;
}

BusyScope::~BusyScope() {
  BusyGuard& guard = Busy();
  const bool waited = MakesExitWait(guard.current_);
  guard.current_ = previous_;
  if (waited && --guard.waitingWork_ == 0 && guard.idleHandler_) guard.idleHandler_();
}

}  // namespace platform
