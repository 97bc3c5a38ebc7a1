#pragma once
// The scan's progress, apart from the window: two hidden value holders (the whole scan and the
// running category) that the walkers' count events advance, and the percentage they give.
// The visible bars only mirror the holders through their change notification.
#include <cstdint>
#include <functional>

namespace wizard {

// Minimum, maximum and value with a change notification; never shown.
class ValueHolder {
 public:
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  std::int32_t Value() const { return value_; }
  void SetMin(std::int32_t v);
  void SetMax(std::int32_t v);
  void SetValue(std::int32_t v);
  // One step towards the maximum; false when the value is already there.
  bool Step();

  // Raised after any of the three changed.
  std::function<void()> Change;

 private:
  void Changed() {
    if (Change) Change();
  }
  std::int32_t min_ = 0, max_ = 100, value_ = 0;
};

// Which count event advances the holders during the running search.
enum class CountEvent { WalkerMainKeys, FileExtMainKeys, TotalValues, TotalKeys };

class ScanProgress {
 public:
  ValueHolder ScanProgBar;     // whole scan
  ValueHolder SubScanProgBar;  // running category

  std::int32_t ProgressSource = 0;  // 0 MainKeysCount, 1 TotalValuesCount, 2 TotalKeysCount

  // Whether the event advances the bars under the current ProgressSource.
  bool Acts(CountEvent event) const;
  // One step of both holders when the event acts; true when it acted.
  bool OnCountEvent(CountEvent event);
  // The whole scan's percentage: value * 100 / maximum, a half to the even neighbour; 0 while the
  // maximum is 0 or below.
  std::int32_t Percent() const;
  // Both holders back to minimum 0 and value 0 (a restart).
  void Reset();
};

}  // namespace wizard
