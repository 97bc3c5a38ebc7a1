/*
 * Drives an owner-data list view over a vector of detected errors that it does not own. Create
 * makes the list with one wide column. Sync and Clear keep the item count (shown_) in step with
 * the vector, and Notify answers the list's requests for each row's text and image from the
 * vector.
 */
#include "wizard/error_list_view.h"

#include <algorithm>

#include "ui/check_list_view.h"
#include "wizard/hit_classifier.h"
#include "wizard/scan_results.h"

namespace wizard {

HWND ErrorListView::Create(HWND parent, int id, HIMAGELIST images) {
  hwnd_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                              LVS_SHOWSELALWAYS | LVS_OWNERDATA | LVS_SHAREIMAGELISTS,
                          0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return nullptr;
  ListView_SetExtendedListViewStyle(hwnd_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  ListView_SetImageList(hwnd_, images, LVSIL_SMALL);
  LVCOLUMNW col{};
  col.mask = LVCF_WIDTH;
  // One column of 2000 pixels; with no header, long lines simply run into it.
  col.cx = 2000;
  ListView_InsertColumn(hwnd_, 0, &col);
  return hwnd_;
}

void ErrorListView::Sync() {
  const std::size_t n = rows_ ? rows_->size() : 0;
  // Nothing is sent when the count has not changed. The flags keep the scroll position and avoid
  // repainting every item.
  if (n == shown_ || !hwnd_) return;
  shown_ = n;
  ListView_SetItemCountEx(hwnd_, static_cast<int>(n), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

void ErrorListView::Clear() {
  shown_ = 0;
  if (hwnd_) ListView_SetItemCountEx(hwnd_, 0, 0);
}

bool ErrorListView::PageFull() const {
  // max guards against a negative per-page count. With 12 lines per page, 13 shown items count as
  // a full page.
  return hwnd_ && shown_ > static_cast<std::size_t>(std::max(0, ListView_GetCountPerPage(hwnd_)));
}

int ErrorListView::SelectedRow() const {
  const int position = ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED);
  // A selected position at or beyond shown_ counts as no selection.
  return position >= 0 && static_cast<std::size_t>(position) < shown_ ? position : -1;
}

bool ErrorListView::Notify(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  switch (hdr->code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(hdr)->item;
      // An index outside the rows is answered as handled, with nothing filled in.
      if (!rows_ || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows_->size()) return true;
      const engine::DetectedError& row = (*rows_)[static_cast<std::size_t>(item.iItem)];
      if (item.mask & LVIF_TEXT) {
        text_ = ErrorListText(row);
        ui::CopyItemText(item, text_);
      }
      // The image index is SeverityIndex minus one, so severity index 1 takes the list's first
      // image.
      if (item.mask & LVIF_IMAGE) item.iImage = SeverityIndex(row.Risk_Level) - 1;
      return true;
    }
    case LVN_ODFINDITEMW:
      *result = -1;  // no type-ahead search over the rows
      return true;
    case LVN_ODCACHEHINT:
      return true;
    default: return false;
  }
}

}  // namespace wizard
