/*
 * Limits redraws of the bars by remembering the last value and range that were shown.
 */
#include "wizard/progress_mirror.h"

namespace wizard {

bool ProgressMirror::Due(std::int32_t value, std::int32_t min, std::int32_t max) {
  // The 64-bit difference cannot overflow. With max 50000, a move of 50 either way is due, since
  // 50 * 1000 reaches max.
  const bool due = max != shownMax_ || value == max || value <= min ||
                   (static_cast<std::int64_t>(value) - shownValue_) * 1000 >= max ||
                   (static_cast<std::int64_t>(shownValue_) - value) * 1000 >= max;
  if (due) {
    shownValue_ = value;
    shownMax_ = max;
  }
  return due;
}

void ProgressMirror::Follow(const ValueHolder& holder) {
  if (!Due(holder.Value(), holder.Min(), holder.Max())) return;
  for (controls::XPProgressBar& bar : bars_) {
    if (!bar) continue;
    bar.SetMax(holder.Max());
    bar.SetValue(holder.Value());
  }
}

}  // namespace wizard
