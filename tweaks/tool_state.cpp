/*
 * Gives every caller the same ToolState, built on first call.
 */
#include "tweaks/tool_state.h"

namespace tweaks {

ToolState& ThisTool() {
  static ToolState state;
  return state;
}

}  // namespace tweaks
