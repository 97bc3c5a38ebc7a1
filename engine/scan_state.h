#pragma once
// The state of the running scan, shared by the engine, the scan window and the shell.
#include <cstdint>

namespace engine {

enum ScanModeCode : std::int32_t { kScanNone = 0, kScanFull = 1, kScanCustom = 2, kScanQuick = 3 };

struct ScanState {
  std::int32_t ScanMode = kScanNone;   // kind of the running scan
  std::int32_t ScanCategory = 0;       // 1..12, 14; 13 = whole-root deep scan (built-in exclusions on)
  bool StopScanRequest = false;        // the user asked the scan to stop
  bool LastSearchRunning = false;      // the last category's search is running
  std::int32_t ScanPercent = 0;        // 0..100, for the tray tip
  bool ScheduledScan = false;          // the scheduler started the running scan
};

// The one instance for the process, kept in engine::State().
ScanState& Scan();

}  // namespace engine
