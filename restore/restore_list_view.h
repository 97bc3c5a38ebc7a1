#pragma once
// The Restore Manager's list: a virtual report list mirroring the restore session's rows, their
// checks and marks. Six columns in the six-field format (risk or mark with the risk icon, root,
// key, value name, data, description), four in the older one (root, key, value name, data). The
// check boxes are state images the session answers, turned over by a click on the box or Space.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "restore/restore_session.h"
#include "ui/gdi.h"

namespace restore {

class RestoreListView {
 public:
  RestoreListView() = default;
  RestoreListView(const RestoreListView&) = delete;
  RestoreListView& operator=(const RestoreListView&) = delete;

  // A report list in parent with the three risk icons of images (not owned), no columns yet.
  HWND Create(HWND parent, int id, HIMAGELIST images);
  HWND hWnd() const { return hwnd_; }

  void Attach(RestoreSession* session) { session_ = session; }
  // The columns of the session's format, captions from the language table.
  void MakeColumns();
  void SetColumnCaptions();
  // The items follow the session's rows (count, checks, marks); the last row scrolled into view.
  void Sync(bool scrollToEnd);
  // Each column as wide as its widest text, the header's included.
  void FitColumns();
  int SelectedRow() const;
  void ToggleAt(int row);

  // The notifications a virtual list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result);

 private:
  int ColumnCount() const;
  std::wstring ColumnText(int row, int column) const;
  int IconOf(int row) const;

  HWND hwnd_ = nullptr;
  ui::ImageList checkImages_;  // the check boxes
  RestoreSession* session_ = nullptr;
  int columns_ = 0;
  std::wstring text_;
};

}  // namespace restore
