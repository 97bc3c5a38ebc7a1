#pragma once
// The cleaner's one way out: reset the module state, remove the tray icon, end the process.
namespace cleaner {

// Puts the engine's state back to its start (engine::ResetState: folders, product texts,
// statistics, ignore lists, counters ...), drops the Restore Manager's selection and clears the
// sound paths.
// Writes nothing to the registry.
void StopAllScans();
// StopAllScans, RemoveTrayIcon, then ends the process at once (through the exit seam).
void ExitApplication();

}  // namespace cleaner
