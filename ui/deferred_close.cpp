#include "ui/deferred_close.h"

namespace ui {

bool DeferredClose::Request() {
  if (Busy()) {
    pending_ = true;
    return false;
  }
  pending_ = false;
  if (close_) close_();
  return true;
}

void DeferredClose::EndWork() {
  if (work_ > 0) --work_;
  WorkEnded();
}

void DeferredClose::WorkEnded() {
  if (!pending_ || Busy()) return;
  pending_ = false;  // once: a close that comes back here finds nothing pending
  if (close_) close_();
}

}  // namespace ui
