/*
 * One EngineState lives as a function-local static; every accessor returns a reference into it,
 * and ResetState assigns defaults over that same object, so references taken earlier stay valid.
 */
#include "engine/engine_state.h"

namespace engine {

EngineState& State() {
  static EngineState state;
  return state;
}

void ResetState() { State() = EngineState{}; }

ProductInfo& Product() { return State().product; }
AppPaths& Paths() { return State().paths; }
AutoModeSwitches& Switches() { return State().switches; }
ScanState& Scan() { return State().scan; }
ScanStatics& Statics() { return State().statics; }
CustomScanFlags& CustomScan() { return State().customScan; }
ScanCounters& Counters() { return State().counters; }
RiskTexts& RiskLevels() { return State().riskTexts; }
SystemFolders& SystemPaths() { return State().systemPaths; }
IgnoreLists& Ignore() { return State().ignore; }

}  // namespace engine
