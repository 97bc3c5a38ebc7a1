#include "wizard/fix_list_view.h"

#include <algorithm>

#include "platform/language.h"
#include "ui/list_columns.h"
#include "wizard/error_list_view.h"

namespace wizard {

namespace {

constexpr int kColumns = 6;

// The two state images: 1 unchecked, 2 checked. Drawn with lines, not a font.
ui::ImageList CheckImages() {
  constexpr int size = 16;
  ui::ImageList list(ImageList_Create(size, size, ILC_COLOR24, 2, 0));
  ui::WindowDC screen;
  ui::MemoryDC mem(CreateCompatibleDC(screen));
  ui::Pen frame = ui::SolidPen(RGB(28, 81, 128)), tick = ui::SolidPen(RGB(33, 161, 33), 2);
  for (bool checked : {false, true}) {
    ui::Bitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    {
      ui::SelectScope drawn(mem, bitmap);
      RECT all{0, 0, size, size};
      FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      ui::SelectScope pen(mem, frame), brush(mem, GetStockObject(WHITE_BRUSH));
      Rectangle(mem, 2, 2, 15, 15);
      if (checked) {
        ui::SelectScope mark(mem, tick);
        const POINT points[] = {{5, 8}, {7, 11}, {12, 5}};
        Polyline(mem, points, 3);
      }
    }
    ImageList_Add(list, bitmap, nullptr);
  }
  return list;
}

const std::wstring& Field(const engine::DetectedError& row, int column) {
  switch (column) {
    case 1: return row.HKEY_Root;
    case 2: return row.Sub_Key;
    case 3: return row.Value_Name;
    case 4: return row.Value_Data;
    case 5: return row.Error_Description;
    default: return row.Risk_Level;
  }
}

}  // namespace

HIMAGELIST CheckBoxImages() { return CheckImages(); }

HWND FixListView::Create(HWND parent, int id, HIMAGELIST images) {
  hwnd_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_OWNERDATA |
                              LVS_SHAREIMAGELISTS,  // the icons are the owner's, the check boxes this object's
                          0,
                          0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return nullptr;
  // Check boxes of a virtual list come from the state images and the owner's answer.
  ListView_SetExtendedListViewStyle(hwnd_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  ListView_SetImageList(hwnd_, images, LVSIL_SMALL);
  checkImages_ = CheckImages();
  ListView_SetImageList(hwnd_, checkImages_, LVSIL_STATE);
  ListView_SetCallbackMask(hwnd_, LVIS_STATEIMAGEMASK);
  return hwnd_;
}

void FixListView::Sync() {
  const std::size_t n = session_ ? session_->RowCount() : 0;
  if (n == order_.size() || !hwnd_) return;
  if (n < order_.size()) {
    Clear();
    if (n == 0) return;
  }
  for (std::size_t row = order_.size(); row < n; ++row) order_.push_back(static_cast<std::uint32_t>(row));
  ListView_SetItemCountEx(hwnd_, static_cast<int>(n), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

void FixListView::Clear() {
  fittedRows_ = 0;
  order_.clear();
  order_.shrink_to_fit();
  sortColumn_ = -1;
  sortDescending_ = false;
  if (hwnd_) ListView_SetItemCountEx(hwnd_, 0, 0);
}

void FixListView::Refresh() {
  fittedRows_ = 0;  // an outcome may have changed a text
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void FixListView::FitColumns() {
  if (!hwnd_ || !session_) return;
  if (session_->RowCount() == fittedRows_ && fittedRows_ != 0) return;  // fitted, and no text changed since
  fittedRows_ = session_->RowCount();
  ui::FitListColumns(hwnd_, kColumns, session_->RowCount(), {16, 12},
                     [this](std::size_t row, int column) -> const std::wstring& {
                       return ColumnText(*session_->Row(row), row, column);
                     });
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void FixListView::Sort(int column) {
  if (column < 0 || column >= kColumns || !session_) return;
  sortDescending_ = column == sortColumn_ ? !sortDescending_ : false;
  sortColumn_ = column;
  const FixSession& session = *session_;
  const bool descending = sortDescending_;
  auto compare = [&](std::uint32_t a, std::uint32_t b) {
    const engine::DetectedError& x = *session.Row(a);
    const engine::DetectedError& y = *session.Row(b);
    int result = 0;
    if (column == 0) {
      result = SeverityIndex(x.Risk_Level) - SeverityIndex(y.Risk_Level);
    } else {
      result = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Field(x, column).c_str(), -1,
                              Field(y, column).c_str(), -1) - CSTR_EQUAL;
    }
    if (result == 0) result = a < b ? -1 : a > b ? 1 : 0;  // equal rows keep the order they were found in
    return descending ? result > 0 : result < 0;
  };
  std::sort(order_.begin(), order_.end(), compare);
  Refresh();
}

std::size_t FixListView::RowAt(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= order_.size()) return static_cast<std::size_t>(-1);
  return order_[static_cast<std::size_t>(position)];
}

int FixListView::PositionOf(std::size_t row) const {
  auto it = std::find(order_.begin(), order_.end(), static_cast<std::uint32_t>(row));
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

int FixListView::SelectedRow() const {
  const int position = hwnd_ ? ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED) : -1;
  const std::size_t row = RowAt(position);
  return row == static_cast<std::size_t>(-1) ? -1 : static_cast<int>(row);
}

void FixListView::ToggleAt(int position) {
  const std::size_t row = RowAt(position);
  if (!session_ || row == static_cast<std::size_t>(-1)) return;
  session_->Toggle(row);
  ListView_RedrawItems(hwnd_, position, position);
}

const std::wstring& FixListView::ColumnText(const engine::DetectedError& row, std::size_t index, int column) {
  if (column == 0 && session_) {
    if (const int entry = OutcomeTextEntry(session_->Outcome(index))) {
      text_ = platform::Lang(entry);
      return text_;
    }
  }
  return Field(row, column);
}

void FixListView::FillItem(LVITEMW& item) {
  const std::size_t row = RowAt(item.iItem);
  const engine::DetectedError* error = session_ ? session_->Row(row) : nullptr;
  if (!error) return;
  if (item.mask & LVIF_TEXT) CopyItemText(item, ColumnText(*error, row, item.iSubItem));
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = SeverityIndex(error->Risk_Level) - 1;
  if ((item.mask & LVIF_STATE) && item.iSubItem == 0) {
    item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(session_->Checked(row) ? 2 : 1);
    item.stateMask |= LVIS_STATEIMAGEMASK;
  }
}

bool FixListView::Notify(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  switch (hdr->code) {
    case LVN_GETDISPINFOW:
      FillItem(reinterpret_cast<NMLVDISPINFOW*>(hdr)->item);
      return true;
    case LVN_ODFINDITEMW: {
      // Typing jumps to the next line whose first column starts with the typed text.
      const auto* find = reinterpret_cast<NMLVFINDITEMW*>(hdr);
      *result = -1;
      if (!(find->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find->lvfi.psz || !session_) return true;
      const std::wstring typed = find->lvfi.psz;
      const int count = static_cast<int>(order_.size());
      for (int i = 0; i < count; ++i) {
        const int position = (std::max(0, find->iStart) + i) % count;
        const std::size_t row = RowAt(position);
        const std::wstring& text = ColumnText(*session_->Row(row), row, 0);
        if (text.size() >= typed.size() &&
            CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), static_cast<int>(typed.size()),
                           typed.c_str(), static_cast<int>(typed.size())) == CSTR_EQUAL) {
          *result = position;
          break;
        }
      }
      return true;
    }
    case LVN_ODCACHEHINT:
      return true;
    case LVN_COLUMNCLICK:
      Sort(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem);
      return true;
    case NM_CLICK: {
      LVHITTESTINFO hit{};
      hit.pt = reinterpret_cast<NMITEMACTIVATE*>(hdr)->ptAction;
      if (ListView_HitTest(hwnd_, &hit) >= 0 && (hit.flags & LVHT_ONITEMSTATEICON)) ToggleAt(hit.iItem);
      return true;
    }
    case LVN_KEYDOWN:
      if (reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey == VK_SPACE)
        ToggleAt(ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED));
      return true;
    case NM_CUSTOMDRAW: {
      auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(hdr);
      if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
      } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && session_) {
        const RowOutcome outcome = session_->Outcome(RowAt(static_cast<int>(draw->nmcd.dwItemSpec)));
        if (outcome != RowOutcome::None) draw->clrText = OutcomeColour(outcome);
        *result = CDRF_DODEFAULT;
      } else {
        *result = CDRF_DODEFAULT;
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace wizard
