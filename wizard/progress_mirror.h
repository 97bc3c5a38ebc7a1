#pragma once
// The visible bars that follow one hidden holder of the walkers' progress. A bar is drawn again
// only when its picture can change: a new range, an end, or a thousandth of the way.
#include <cstdint>
#include <vector>

#include "controls/xp_progress_bar.h"
#include "wizard/scan_progress.h"

namespace wizard {

class ProgressMirror {
 public:
  void Add(controls::XPProgressBar bar) { bars_.push_back(bar); }
  // Copies the holder's range and value to the bars when they are due.
  void Follow(const ValueHolder& holder);
  // Whether a holder at `value` of min..max is due against what was last shown.
  bool Due(std::int32_t value, std::int32_t min, std::int32_t max);

 private:
  std::vector<controls::XPProgressBar> bars_;
  std::int32_t shownValue_ = -1, shownMax_ = -1;
};

}  // namespace wizard
