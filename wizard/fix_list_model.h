#pragma once
// The fix page's decisions, apart from any window: which rows are checked, what the repair did to
// each, the "repair once" rule and the numbers of the final report. The rows themselves live in the
// scan results; this keeps a byte or two per row beside them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scan_detected_error.h"
#include "wizard/hit_classifier.h"
#include "wizard/repair.h"

namespace wizard {

struct FixReportNumbers {
  std::int64_t total = 0, fixed = 0, ignored = 0, failed = 0, notFixed = 0;
};

class FixListModel {
 public:
  // rows: the scan results' rows, read in place; the model follows their growth.
  void Attach(const std::vector<engine::DetectedError>* rows);
  // A new scan: no checks, no outcomes, not repaired, counts 0.
  void Reset();

  std::size_t RowCount() const { return rows_ ? rows_->size() : 0; }
  const engine::DetectedError* Row(std::size_t row) const;

  bool Checked(std::size_t row) const { return row < checks_.size() && checks_[row] != 0; }
  void SetChecked(std::size_t row, bool checked);
  void Toggle(std::size_t row) { SetChecked(row, !Checked(row)); }
  void SetAllChecked(bool checked);
  // Checks or unchecks the rows of one risk; the others keep their checks.
  void SetCheckedByRisk(Risk risk, bool checked);
  bool AnyChecked() const;
  std::vector<bool> CheckedRows() const;

  RowOutcome Outcome(std::size_t row) const {
    return row < outcomes_.size() ? static_cast<RowOutcome>(outcomes_[row]) : RowOutcome::None;
  }

  // The rows of one scan are repaired once: false while a repair runs or after one succeeded.
  bool CanRepair() const { return !repaired_ && !repairing_; }
  // Starts a repair when CanRepair; false otherwise.
  bool BeginRepair();
  // The repair's result: with its backup written, or nothing to back up, the outcomes and counts
  // are taken and the model is repaired; when the backup failed, nothing changed and a later
  // repair may try again.
  void EndRepair(const RepairReport& report);
  bool Repaired() const { return repaired_; }
  bool Repairing() const { return repairing_; }

  std::int32_t Fixed() const { return fixed_; }
  std::int32_t Ignored() const { return ignored_; }
  std::int32_t Failed() const { return failed_; }
  FixReportNumbers Report() const;

 private:
  const std::vector<engine::DetectedError>* rows_ = nullptr;
  std::vector<std::uint8_t> checks_;    // grows to the rows on the first check
  std::vector<std::uint8_t> outcomes_;  // RowOutcome, filled by a repair
  bool repaired_ = false, repairing_ = false;
  std::int32_t fixed_ = 0, ignored_ = 0, failed_ = 0;
};

}  // namespace wizard
