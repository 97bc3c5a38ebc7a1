/*
 * Keeps all of the shell's process state in one function-local static, created on first use. Each
 * accessor returns a reference to one part. Reset assigns a freshly built value in place, so
 * references taken earlier stay valid. It also restores defaults such as the schedule loader in
 * the start-up steps.
 */
#include "cleaner_shell/shell_state.h"

namespace cleaner {

ShellProcessState& ShellState() {
  static ShellProcessState state;
  return state;
}

void ResetShellState() { ShellState() = ShellProcessState{}; }

CommandLineFlags& Cmd() { return ShellState().cmd; }
MainSettings& Settings() { return ShellState().settings; }
AutostartLocation& Autostart() { return ShellState().autostart; }
ShellGlobals& Globals() { return ShellState().globals; }
StartupSteps& Steps() { return ShellState().steps; }
ScheduleSettings& Schedule() { return ShellState().schedule; }

}  // namespace cleaner
