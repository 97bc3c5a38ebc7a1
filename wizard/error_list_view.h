#pragma once
// The scan page's list of detected errors: a virtual list view over the scan results' rows, one
// line per row ("[ description ] *** value name" with the risk icon). It copies no row; the item
// count follows the rows when the window says so.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "engine/scan_detected_error.h"

namespace wizard {

class ErrorListView {
 public:
  // A report list without header in parent, with the three risk icons of images (not owned).
  HWND Create(HWND parent, int id, HIMAGELIST images);
  HWND hWnd() const { return hwnd_; }

  void Attach(const std::vector<engine::DetectedError>* rows) { rows_ = rows; }
  // The item count catches up with the rows; what is on screen stays where it is.
  void Sync();
  // No items (the rows were emptied).
  void Clear();
  std::size_t ItemCount() const { return shown_; }
  // More lines than the list shows at once: a new one appears in the scroll bar only.
  bool PageFull() const;
  // The row of the selected line, or -1.
  int SelectedRow() const;

  // The notifications a virtual list sends its parent; true when handled.
  bool Notify(NMHDR* hdr, LRESULT* result);

 private:
  HWND hwnd_ = nullptr;
  const std::vector<engine::DetectedError>* rows_ = nullptr;
  std::size_t shown_ = 0;
  std::wstring text_;  // reused for each line's text
};

}  // namespace wizard
