#include "wizard/scan_results.h"

#include <cmath>

#include "engine/language.h"
#include "wizard/scan_categories.h"

namespace wizard {

void ScanResults::Reset() {
  rows_.clear();
  counters_.fill(0);
  status_.fill(CategoryStatus::Waiting);
  scannedItems_ = 0;
}

bool ScanResults::OnWalkerHit(const WalkerHit& hit, std::int32_t scanCategory) {
  auto row = ClassifyWalkerHit(hit, scanCategory);
  if (!row) return false;
  AddError(std::move(*row));
  return true;
}

void ScanResults::OnFileExtHit(const std::wstring& valueData, const std::wstring& keyName,
                               const std::wstring& subKey, const std::wstring& rootName) {
  AddError(ClassifyFileExtHit(valueData, keyName, subKey, rootName));
}

void ScanResults::AddError(engine::DetectedError row) {
  int i = CategoryIndex(row.Category);
  if (i >= 0) ++counters_[i];
  rows_.push_back(std::move(row));
  if (listener_) listener_->RowAdded(rows_.size() - 1, rows_.back());
}

void ScanResults::SetStatus(std::int32_t category, CategoryStatus status) {
  int i = CategoryIndex(category);
  if (i < 0 || status_[i] == status) return;
  status_[i] = status;
  if (listener_) listener_->StatusChanged(category, status);
}

void ScanResults::BeginCategory(std::int32_t category) { SetStatus(category, CategoryStatus::Running); }

void ScanResults::OnSearchTerminated(std::int32_t category, std::int16_t code) {
  if (code == 0) return;
  CategoryStatus now = Status(category);
  if (code == 1) {
    if (now != CategoryStatus::Failed) SetStatus(category, CategoryStatus::Stopped);
  } else {
    SetStatus(category, CategoryStatus::Failed);
  }
}

void ScanResults::EndCategory(std::int32_t category) {
  CategoryStatus now = Status(category);
  if (now == CategoryStatus::Stopped || now == CategoryStatus::Failed) return;
  SetStatus(category, Counter(category) > 0 ? CategoryStatus::Errors : CategoryStatus::Clean);
}

std::int64_t ScanResults::Counter(std::int32_t category) const {
  int i = CategoryIndex(category);
  return i < 0 ? 0 : counters_[i];
}

CategoryStatus ScanResults::Status(std::int32_t category) const {
  int i = CategoryIndex(category);
  return i < 0 ? CategoryStatus::Waiting : status_[i];
}

bool ScanResults::AnyCategoryFailed() const {
  for (CategoryStatus s : status_)
    if (s == CategoryStatus::Failed) return true;
  return false;
}

std::wstring ErrorListText(const engine::DetectedError& row) {
  return L"[ " + row.Error_Description + L" ] *** " + row.Value_Name;
}

std::int32_t ProgressPercent(double value, double maximum) {
  if (!(maximum > 0)) return 0;
  double p = std::nearbyint(value * 100.0 / maximum);
  if (p < -32768) p = -32768;
  if (p > 32767) p = 32767;
  return static_cast<std::int32_t>(p);
}

std::wstring ErrorsCaption(const std::wstring& appName, std::size_t count, std::int32_t percent) {
  return appName + L" - [ " + std::to_wstring(count) + L" " + engine::Lang(187) + L" ] - [ " +
         std::to_wstring(percent) + L" % ]";
}

std::wstring ErrorsStatusText(std::size_t count) {
  return engine::Lang(186) + L"\r\n(" + std::to_wstring(count) + L" " + engine::Lang(187) + L")";
}

}  // namespace wizard
