#pragma once
// The program's one busy guard. A scan, repair, backup or restore holds a BusyScope while it runs;
// commands that would start another ask IsBusy() first and do nothing while it is set.
namespace engine {

enum class BusyWork { None = 0, Scan, Repair, Backup, Restore };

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
BusyWork CurrentWork();
bool IsBusy();
// Work that must finish before the program may end (repair, backup, restore): exit waits for it.
bool ExitMustWait();
// Called once each time the last work that made exit wait has ended (the shell runs a deferred
// close or exit from here). nullptr: nothing.
using IdleHandler = void (*)();
void SetIdleHandler(IdleHandler handler);

}  // namespace engine
