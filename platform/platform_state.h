#pragma once
// What the platform functions keep between calls, for the life of the program: one owner per
// program, apart from the programs' own state.
#include "platform/pstring.h"

namespace platform {

struct PlatformState {
  PContainsHits lastPContains;  // side results of the last PContains
};

PlatformState& PlatformStateOf();

}  // namespace platform
