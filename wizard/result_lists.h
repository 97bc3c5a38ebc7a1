#pragma once
// The scan window's two lists over the run's rows, read in place: the error list while the scan
// runs, and the fix list with the fix list model's checks and outcomes; their notifications, their
// menus and what the menus do.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scan_detected_error.h"
#include "ui/gdi.h"
#include "ui/image32.h"
#include "wizard/error_list_view.h"
#include "wizard/fix_list_view.h"
#include "wizard/fix_list_model.h"
#include "wizard/qscan_controls.h"
#include "wizard/result_menus.h"
#include "wizard/scan_results.h"

namespace wizard {

class ResultLists : public ResultListActions {
 public:
  ResultLists();
  // Both lists under window with the risk icons; the handles of lvwRegErrors and FixLV.
  std::pair<HWND, HWND> Create(HWND window, const ui::Image32 (&risks)[3]);
  // The fix list's column titles in the loaded language.
  void SetColumnTitles();

  // The rows the lists and the model read from now on; true when they are other rows than
  // before (the lists then start empty).
  bool ShowRowsOf(const std::vector<engine::DetectedError>* rows);
  // The lists catch up with the results' rows; true as ShowRowsOf.
  bool Follow(const ScanResults& results, bool complete);
  // Both lists empty, the model reset.
  void Clear();
  // The fix list follows the rows and fits its columns as it comes into view.
  void ShowFixList();
  void FitFixColumns() { fixList_.FitColumns(); }
  // The fix list shows the model's checks and outcomes anew.
  void RefreshFixList() { fixList_.Refresh(); }

  const std::vector<engine::DetectedError>& Rows() const;
  FixListModel& Model() { return model_; }
  const FixListModel& Model() const { return model_; }
  bool RowChecked(std::size_t row) const { return model_.Checked(row); }
  void SetRowChecked(std::size_t row, bool checked);
  RowOutcome Outcome(std::size_t row) const { return model_.Outcome(row); }
  // The row shown at a position of FixLV (sorting moves rows).
  std::size_t FixRowAt(int position) const { return fixList_.RowAt(position); }
  void SortFixLV(int column) { fixList_.Sort(column); }

  // WM_NOTIFY of the window; 0 for a control that is not one of the lists.
  LRESULT Notify(NMHDR* hdr);
  // Whether the error list may be selected and offer its menu: the scan has ended with errors.
  std::function<bool()> ErrorsSelectable;
  // Where the registry editor is opened (replaced by tests).
  std::function<void(const std::wstring& keyPath)> OpenRegEdit;

  // ResultListActions
  void SetSelectedChecked(bool checked) override;
  void SetAllChecked(bool checked) override;
  void OpenSelectedFixRow() override;
  void OpenSelectedError() override;

 private:
  void OpenRow(int row);

  HWND window_ = nullptr;
  const std::vector<engine::DetectedError>* rows_ = nullptr;
  FixListModel model_;
  ErrorListView errorList_;
  ULONGLONG errorListShownAt_ = 0;  // when its item count last changed
  FixListView fixList_;
  ui::ImageList errorImages_, fixImages_;
};

}  // namespace wizard
