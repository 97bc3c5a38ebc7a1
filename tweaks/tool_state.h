#pragma once
// What the tweak tool holds for the whole program, in one place: the caption reader, the
// caption-texts file the language choice chose, and the flag every registry read sets.
#include <string>

#include "tweaks/caption_ini.h"

namespace tweaks {

struct ToolState {
  CaptionIni captions;
  std::wstring langIniPath;
  bool lastGetSucceeded = false;
};

// The program's one state.
ToolState& ThisTool();

}  // namespace tweaks
