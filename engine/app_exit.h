#pragma once
// The cleaner's one way out: reset the module state, remove the tray icon, end the process.
namespace engine {

// A module whose state the way out must clear (system folders, sound paths, scan counters)
// adds its reset here once; StopAllScans runs them after its own steps.
using StateReset = void (*)();
void AddStateReset(StateReset reset);
// The pre-counter's reset of its 23 counters, run by ResetScanCounters.
void SetScanCountersReset(StateReset reset);

// Sets the scan counters to 0.
void ResetScanCounters();
// Clears product texts, paths, statistics and the restore selection, drops the ignore lists,
// resets the counters and runs the added resets. Writes nothing to the registry.
void StopAllScans();
// StopAllScans, RemoveTrayIcon, then ends the process at once (through the exit seam).
void ExitApplication();

}  // namespace engine
