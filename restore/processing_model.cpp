/*
 * Computes each tick of the please-wait bar from a random source that can be passed in, with no
 * window involved.
 */
#include "restore/processing_model.h"

#include <cmath>
#include <memory>
#include <random>

namespace restore {

namespace {

// Seeded from the low 32 bits of the tick count.
ProcessingModel::Random OwnGenerator() {
  // Shared pointer, so every copy of the std::function draws from one generator state, and the
  // lambda can use it without being mutable.
  auto engine = std::make_shared<std::mt19937>(static_cast<unsigned>(GetTickCount64()));
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

// An empty source is replaced by the program's own generator.
ProcessingModel::ProcessingModel(Random random) : random_(random ? std::move(random) : OwnGenerator()) {}

ProcessingStep ProcessingModel::Tick() {
  ProcessingStep step;
  // Once full, a tick changes nothing and reports full again.
  if (value_ >= 100) {
    step.value = value_;
    step.full = true;
    return step;
  }
  const double r1 = random_(), r2 = random_();
  // Each tick adds less than 7 + 5.12545, so at most 12 after rounding, and possibly 0. Example:
  // value 10, r1 0.5, r2 0.2 gives 14.525, which rounds to 15.
  const double next = std::nearbyint(r1 * 7 + value_ + r2 * 5.12545);
  // Only a result above 100 is full at once. Exactly 100 is stored and reported full on the next
  // tick.
  if (next > 100) {
    value_ = 100;
    step.value = value_;
    step.full = true;
    return step;
  }
  value_ = static_cast<int>(next);
  const double r3 = random_(), r4 = random_();
  // At most 722 ms. Example: r4 0.5 and r3 0.5 give 264.83 + 96.5 = 361.33, so 361 ms.
  const double interval = std::floor(r4 * 529.6565158 + r3 * 193);
  step.value = value_;
  // When both draws are near 0 the result is 0, which becomes 1, so the timer keeps running.
  step.nextInterval = interval < 1 ? 1u : static_cast<UINT>(interval);
  return step;
}

}  // namespace restore
