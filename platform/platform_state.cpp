/*
 * Keeps one PlatformState per process, created on the first call and returned by reference.
 */
#include "platform/platform_state.h"

namespace platform {

PlatformState& PlatformStateOf() {
  static PlatformState state;
  return state;
}

}  // namespace platform
