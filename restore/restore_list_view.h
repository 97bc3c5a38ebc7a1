#pragma once
// The Restore Manager's list: the kit's check list over the Restore Manager model's rows, their checks
// and marks. Six columns in the six-field format (risk or mark with the risk icon, root, key,
// value name, data, description), four in the older one (root, key, value name, data).
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>

#include "restore/restore_manager_model.h"
#include "ui/check_list_view.h"

namespace restore {

class RestoreListView : private ui::CheckListModel {
 public:
  RestoreListView() { list_.Attach(this); }

  // A report list in parent with the three risk icons of images (not owned), no columns yet and
  // no header until it has some: an empty header is left unpainted.
  HWND Create(HWND parent, int id, HIMAGELIST images) {
    return list_.Create(parent, id, images, WS_VISIBLE | LVS_NOCOLUMNHEADER, WS_EX_CLIENTEDGE);
  }
  HWND hWnd() const { return list_.hWnd(); }

  void Attach(RestoreManagerModel* model) { model_ = model; }
  // The columns of the model's format, captions from the language table.
  void MakeColumns();
  void SetColumnCaptions();
  // The items follow the model's rows (count, checks, marks); the last row scrolled into view.
  void Sync(bool scrollToEnd) { list_.Sync(scrollToEnd); }
  // Each column as wide as its widest text, the header's included; found: the longest texts of
  // the rows as read, when known.
  void FitColumns(const ui::LongestTexts* found = nullptr) { list_.FitColumns(columns_, kFit, found); }
  // Adds a row as read (no mark yet) to the longest texts of its format's columns; needs no window.
  static ui::LongestTextsFinder LongestTextsOf(BackupFormat format);
  static void AddLongest(ui::LongestTextsFinder& finder, std::size_t index, const BackupRow& row, BackupFormat format);
  void HoldRedraw(bool hold) { list_.HoldRedraw(hold); }
  int SelectedRow() const { return list_.SelectedRow(); }
  void ToggleAt(int row) { list_.ToggleAt(row); }

  // The notifications a virtual list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result) { return model_ && list_.Notify(hdr, result); }

 private:
  static constexpr ui::ColumnFit kFit{12, 16};
  static int ColumnCount(BackupFormat format);
  // A cell of a row as read: its first column the risk text (the root name in the older format).
  static const std::wstring& Field(const BackupRow& row, BackupFormat format, int column);
  // ui::CheckListModel
  std::size_t RowCount() const override;
  const std::wstring& CellText(std::size_t row, int column) override;
  int RowIcon(std::size_t row) const override;
  bool RowChecked(std::size_t row) const override;
  bool ToggleRow(std::size_t row) override;
  COLORREF RowTextColour(std::size_t row) const override;

  ui::CheckListView list_;
  RestoreManagerModel* model_ = nullptr;
  int columns_ = 0;
  std::wstring text_;
};

}  // namespace restore
