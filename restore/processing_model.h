#pragma once
// The please-wait bar's steps without its window: each tick moves the bar on by a random amount
// and draws the next, random, interval; the bar is full at 100.
#include <windows.h>

#include <functional>

namespace restore {

struct ProcessingStep {
  int value = 0;           // the bar's value after the tick
  UINT nextInterval = 0;   // milliseconds until the next tick, at least 1
  bool full = false;       // the bar is full: the dialog closes
};

class ProcessingModel {
 public:
  // Draws uniformly from [0, 1).
  using Random = std::function<double()>;
  // An empty source takes the program's own generator.
  explicit ProcessingModel(Random random = {});

  // One tick. A full bar stays full. Otherwise the value becomes the whole number nearest to
  // r1 * 7 + value + r2 * 5.12545; above 100 it is 100 and the bar is full at once. Then the next
  // interval is the whole part of r4 * 529.6565158 + r3 * 193, at least 1 ms, so the timer
  // keeps running.
  ProcessingStep Tick();
  int Value() const { return value_; }

 private:
  Random random_;
  int value_ = 0;
};

}  // namespace restore
