#pragma once
// The fix page's list: the kit's check list over the fix list's model (the scan results' rows with
// their checks and outcomes). Six columns: risk (or the row's outcome), root, key, value, data,
// description; a column click sorts.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>

#include "ui/check_list_view.h"
#include "wizard/fix_list_model.h"

namespace wizard {

class FixListView : private ui::CheckListModel {
 public:
  static constexpr int kColumns = 6;

  FixListView() { list_.Attach(this); }

  // A hidden report list in parent, with the three risk icons of images (not owned).
  HWND Create(HWND parent, int id, HIMAGELIST images) { return list_.Create(parent, id, images, 0, 0); }
  HWND hWnd() const { return list_.hWnd(); }

  void Attach(FixListModel* model) { model_ = model; }
  // New rows join at the end, as found; what is on screen stays where it is.
  void Sync() { list_.Sync(); }
  // No items and no order (the rows were emptied).
  void Clear() { list_.Clear(); }
  // Checks or outcomes changed: the lines are drawn again.
  void Refresh() { list_.Refresh(); }
  // Each column as wide as its widest text (the header's included).
  void FitColumns() { list_.FitColumns(kColumns, {16, 12}); }

  // Sorts by a column (0-5); the same column again sorts the other way round.
  void Sort(int column);
  std::size_t ItemCount() const { return list_.ItemCount(); }
  // The row shown at a position, or -1 as size_t.
  std::size_t RowAt(int position) const { return list_.RowAt(position); }
  int PositionOf(std::size_t row) const { return list_.PositionOf(row); }
  // The row of the selected line, or -1.
  int SelectedRow() const { return list_.SelectedRow(); }
  // A line's check box: the row's check turned over and the line drawn again.
  void ToggleAt(int position) { list_.ToggleAt(position); }

  // The notifications a virtual list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result);

 private:
  // ui::CheckListModel
  std::size_t RowCount() const override { return model_ ? model_->RowCount() : 0; }
  const std::wstring& CellText(std::size_t row, int column) override;
  int RowIcon(std::size_t row) const override;
  bool RowChecked(std::size_t row) const override { return model_->Checked(row); }
  bool ToggleRow(std::size_t row) override;
  COLORREF RowTextColour(std::size_t row) const override;
  int CompareRows(std::size_t a, std::size_t b, int column) override;

  ui::CheckListView list_;
  FixListModel* model_ = nullptr;
  std::wstring text_;
};

}  // namespace wizard
