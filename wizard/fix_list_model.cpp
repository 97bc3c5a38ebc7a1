/*
 * Keeps a check byte and an outcome byte per row of the attached scan results, plus the repair
 * state and counts. Rows are read through the pointer given to Attach, so RowCount follows that
 * vector's size. BeginRepair and EndRepair frame one repair, and Report builds the final numbers
 * from the counts.
 */
#include "wizard/fix_list_model.h"

#include <algorithm>

namespace wizard {

void FixListModel::Attach(const std::vector<engine::DetectedError>* rows) { rows_ = rows; }

void FixListModel::Reset() {
  checks_.clear();
  outcomes_.clear();
  repaired_ = repairing_ = false;
  fixed_ = ignored_ = failed_ = 0;
}

const engine::DetectedError* FixListModel::Row(std::size_t row) const {
  return rows_ && row < rows_->size() ? &(*rows_)[row] : nullptr;
}

void FixListModel::SetChecked(std::size_t row, bool checked) {
  if (row >= RowCount()) return;
  // The checks grow to the current row count here, with new slots unchecked, because rows may have
  // been added since the last resize.
  if (checks_.size() < RowCount()) checks_.resize(RowCount(), 0);
  checks_[row] = checked ? 1 : 0;
}

void FixListModel::SetAllChecked(bool checked) { checks_.assign(RowCount(), checked ? 1 : 0); }

void FixListModel::SetCheckedByRisk(Risk risk, bool checked) {
  // Risk is Low 0, Medium 1, High 2, while SeverityIndex gives 1, 2, 3; so Risk::Medium picks the
  // rows whose text gives 2.
  const int severity = static_cast<int>(risk) + 1;
  for (std::size_t row = 0; row < RowCount(); ++row)
    if (SeverityIndex((*rows_)[row].Risk_Level) == severity) SetChecked(row, checked);
}

bool FixListModel::AnyChecked() const {
  // checks_ may be shorter than the rows, so only slots that exist and belong to a row are read.
  const std::size_t n = std::min(checks_.size(), RowCount());
  return std::any_of(checks_.begin(), checks_.begin() + static_cast<std::ptrdiff_t>(n),
                     [](std::uint8_t c) { return c != 0; });
}

std::vector<bool> FixListModel::CheckedRows() const {
  std::vector<bool> checked(RowCount());
  for (std::size_t row = 0; row < checked.size(); ++row) checked[row] = Checked(row);
  return checked;
}

bool FixListModel::BeginRepair() {
  if (!CanRepair()) return false;
  repairing_ = true;
  return true;
}

void FixListModel::EndRepair(const RepairReport& report) {
  repairing_ = false;
  if (!report.Done()) return;
  repaired_ = true;
  outcomes_.assign(RowCount(), static_cast<std::uint8_t>(RowOutcome::None));
  const std::size_t n = std::min(outcomes_.size(), report.outcomes.size());
  for (std::size_t row = 0; row < n; ++row) outcomes_[row] = static_cast<std::uint8_t>(report.outcomes[row]);
  fixed_ += report.fixed;
  ignored_ += report.ignored;
  failed_ += report.failed;
}

FixReportNumbers FixListModel::Report() const {
  FixReportNumbers n;
  n.total = static_cast<std::int64_t>(RowCount());
  n.fixed = fixed_;
  n.ignored = ignored_;
  n.failed = failed_;
  // This counts every row that was not fixed, including ignored and failed ones: 10 rows with 6
  // fixed gives 4.
  n.notFixed = n.total - fixed_;
  return n;
}

}  // namespace wizard
