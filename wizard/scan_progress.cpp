/*
 * Setters notify only on a real change. A count event steps both holders when it matches the
 * chosen progress source, and the percentage is clamped to 0..100.
 */
#include "wizard/scan_progress.h"

#include "wizard/scan_results.h"

namespace wizard {

void ValueHolder::SetMin(std::int32_t v) {
  if (v == min_) return;
  min_ = v;
  Changed();
}

void ValueHolder::SetMax(std::int32_t v) {
  if (v == max_) return;
  max_ = v;
  Changed();
}

void ValueHolder::SetValue(std::int32_t v) {
  if (v == value_) return;
  value_ = v;
  Changed();
}

bool ValueHolder::Step() {
  // Stops at the maximum: with maximum 100 and value 100, nothing changes and no notification is
  // raised.
  if (value_ >= max_) return false;
  SetValue(value_ + 1);
  return true;
}

bool ScanProgress::Acts(CountEvent event) const {
  switch (event) {
    case CountEvent::WalkerMainKeys:
    case CountEvent::FileExtMainKeys: return ProgressSource == 0;
    case CountEvent::TotalValues: return ProgressSource == 1;
    case CountEvent::TotalKeys: return ProgressSource == 2;
  }
  return false;
}

bool ScanProgress::OnCountEvent(CountEvent event) {
  if (!Acts(event)) return false;
  ScanProgBar.Step();
  SubScanProgBar.Step();
  return true;
}

std::int32_t ScanProgress::Percent() const {
  const std::int32_t p = ProgressPercent(ScanProgBar.Value(), ScanProgBar.Max());
  // For example, a value of 150 against a maximum of 100 gives 150, which is shown as 100.
  return p < 0 ? 0 : p > 100 ? 100 : p;
}

void ScanProgress::Reset() {
  for (ValueHolder* bar : {&SubScanProgBar, &ScanProgBar}) {
    bar->SetMin(0);
    bar->SetValue(0);
  }
}

}  // namespace wizard
