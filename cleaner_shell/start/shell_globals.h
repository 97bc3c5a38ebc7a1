#pragma once
// What the start-up finds out and the other rooms read: the help file's language, the snapshot's
// place, the monitor setting as loaded, the first run; and the start-up's optional steps.
#include <string>

namespace cleaner {

struct ShellGlobals {
  std::wstring LangName = L"English";  // the help file's name
  std::wstring SnapshotFilePath;       // program folder + "\SupOrgKeys.dat"
  bool MonitorActive = false;          // AutoStartMonitor as loaded at start
  bool FirstRun = false;
};
ShellGlobals& Globals();

// Steps of the start-up that belong to other parts of the program. Each is optional: a step that
// is not installed is skipped, and the start-up goes on.
struct StartupSteps {
  void (*TakeStartupSnapshot)() = nullptr;
  void (*LoadSchedule)() = nullptr;  // the schedule room's settings, which the start-up does not know
};
StartupSteps& Steps();

}  // namespace cleaner
