/*
 * Counts ticks to step the please-wait panel; the fourth call and every later one report it
 * finished.
 */
#include "launcher/please_wait.h"

#include "launcher/launcher_texts.h"

namespace launcher {

PleaseWait::Step PleaseWait::Tick() {
  static constexpr int kSteps[] = {texts::kPleaseWaitStep1, texts::kPleaseWaitStep2, texts::kPleaseWaitStep3};
  if (ticks_ < 3) return Step{kSteps[ticks_++], false};
  ticks_ = 4;
  return Step{0, true};
}

}  // namespace launcher
