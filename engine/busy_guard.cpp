/*
 * Keeps one process-wide current work: each BusyScope saves the work it replaces and restores it
 * when destroyed, so scopes must end in reverse order of their start; repair, backup and restore
 * also raise a wait count.
 */
#include "engine/busy_guard.h"

namespace engine {

namespace {
BusyWork current = BusyWork::None;
int waitingWork = 0;  // nesting count of works that exit must wait for
IdleHandler idleHandler = nullptr;

bool MakesExitWait(BusyWork w) {
  return w == BusyWork::Repair || w == BusyWork::Backup || w == BusyWork::Restore;
}
}  // namespace

BusyScope::BusyScope(BusyWork work) : previous_(current) {
  current = work;
  if (MakesExitWait(work)) ++waitingWork;
}

BusyScope::~BusyScope() {
  // Reads current before restoring it, and current is this scope's own work only while scopes
  // unwind in order.
  const bool waited = MakesExitWait(current);
  current = previous_;
  if (waited && --waitingWork == 0 && idleHandler) idleHandler();
}

BusyWork CurrentWork() { return current; }
bool IsBusy() { return current != BusyWork::None; }
bool ExitMustWait() { return waitingWork > 0; }
void SetIdleHandler(IdleHandler handler) { idleHandler = handler; }

}  // namespace engine
