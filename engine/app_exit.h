#pragma once
// The cleaner's one way out: reset the module state, remove the tray icon, end the process.
namespace engine {

// Sets the 23 scan counters to 0.
void ResetScanCounters();
// Clears the system folders, sound paths, product texts, statistics and the restore selection,
// drops the ignore lists and resets the counters. Writes nothing to the registry.
void StopAllScans();
// StopAllScans, RemoveTrayIcon, then ends the process at once (through the exit seam).
void ExitApplication();

}  // namespace engine
