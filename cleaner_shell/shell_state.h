#pragma once
// What the cleaner's shell holds, under one roof: the command-line flags, the main settings, the
// autostart entry's place, the start-up globals and steps, and the one reset back to their start.
#include "cleaner_shell/schedule/schedule_store.h"
#include "cleaner_shell/start/command_line.h"
#include "cleaner_shell/start/main_settings.h"
#include "cleaner_shell/start/startup.h"

namespace cleaner {

struct ShellProcessState {
  CommandLineFlags cmd;         // Cmd()
  MainSettings settings;        // Settings()
  AutostartLocation autostart;  // Autostart()
  ShellGlobals globals;         // Globals()
  StartupSteps steps{.LoadSchedule = &LoadSchScanSettings};  // Steps()
  ScheduleSettings schedule;    // Schedule()
};

// The one instance for the process.
ShellProcessState& ShellState();

// Every part back to its defaults (the autostart entry back at its real place).
void ResetShellState();

}  // namespace cleaner
