#pragma once
// The fix page's list: a virtual list view mirroring the fix session (the scan results' rows with
// their checks and outcomes). Six columns: risk (or the row's outcome), root, key, value, data,
// description. Its check boxes are state images the session answers, toggled by a click on the
// box or the space bar; a column click sorts an index of the rows, never the rows themselves.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/gdi.h"
#include "wizard/fix_session.h"

namespace wizard {

// The two state images of a list's check boxes: 1 unchecked, 2 checked. The caller destroys it.
HIMAGELIST CheckBoxImages();

class FixListView {
 public:
  FixListView() = default;
  FixListView(const FixListView&) = delete;
  FixListView& operator=(const FixListView&) = delete;

  // A hidden report list in parent, with the three risk icons of images (not owned).
  HWND Create(HWND parent, int id, HIMAGELIST images);
  HWND hWnd() const { return hwnd_; }

  void Attach(FixSession* session) { session_ = session; }
  // New rows join at the end, as found; what is on screen stays where it is.
  void Sync();
  // No items and no order (the rows were emptied).
  void Clear();
  // Checks or outcomes changed: the lines are drawn again.
  void Refresh();
  // Each column as wide as its widest text (the header's included).
  void FitColumns();

  // Sorts by a column (0-5); the same column again sorts the other way round.
  void Sort(int column);
  std::size_t ItemCount() const { return order_.size(); }
  // The row shown at a position, or -1 as size_t.
  std::size_t RowAt(int position) const;
  int PositionOf(std::size_t row) const;
  // The row of the selected line, or -1.
  int SelectedRow() const;
  // A line's check box: the row's check turned over and the line drawn again.
  void ToggleAt(int position);

  // The notifications a virtual list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result);

 private:
  void FillItem(LVITEMW& item);
  const std::wstring& ColumnText(const engine::DetectedError& row, std::size_t index, int column);

  HWND hwnd_ = nullptr;
  ui::ImageList checkImages_;  // the check boxes
  FixSession* session_ = nullptr;
  std::vector<std::uint32_t> order_;  // position -> row
  int sortColumn_ = -1;
  bool sortDescending_ = false;
  std::wstring text_;
  std::size_t fittedRows_ = 0;  // the row count the column widths were fitted to
};

}  // namespace wizard
