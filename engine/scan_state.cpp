/*
 * Keeps the one ScanState as a function-local static, created on first call.
 */
#include "engine/scan_state.h"

namespace engine {

ScanState& Scan() {
  static ScanState state;
  return state;
}

}  // namespace engine
