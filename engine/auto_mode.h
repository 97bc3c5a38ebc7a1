#pragma once
// The switches and settings that decide an automatic repair and shutdown after a scan: the shell
// sets them from the command line and the settings, the scan window reads them.
namespace engine {

struct AutoModeSwitches {
  bool AutoMode = false;           // "/Auto"
  bool ShutDownAfterScan = false;  // "/Shut"
  bool AutoRepair = false;         // Main Settings
  bool AutoShutDown = false;
  bool SChAutoRepair = false;      // Scan Schedule Settings
  bool SChAutoTurnOff = false;
  bool HidePlayGame = false;
};

// The one instance for the process, kept in engine::State().
AutoModeSwitches& Switches();

}  // namespace engine
