#include "restore/restore_list_view.h"


#include "engine/scan_risk_levels.h"
#include "platform/language.h"
#include "restore/restore_texts.h"
#include "ui/list_columns.h"
#include "wizard/error_list_view.h"
#include "wizard/fix_list_view.h"

namespace restore {

namespace {

constexpr int kCurrentColumns[] = {texts::kColumnRisk,      texts::kColumnRoot,      texts::kColumnSubKey,
                                   texts::kColumnValueName, texts::kColumnValueData, texts::kColumnDescription};
constexpr int kOldColumns[] = {texts::kColumnRoot, texts::kColumnSubKey, texts::kColumnValueName,
                               texts::kColumnValueData};

}  // namespace

HWND RestoreListView::Create(HWND parent, int id, HIMAGELIST images) {
  hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
                              LVS_OWNERDATA | LVS_SHAREIMAGELISTS,  // the icons are the owner's, the check boxes this object's
                          0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return nullptr;
  ListView_SetExtendedListViewStyle(hwnd_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  ListView_SetImageList(hwnd_, images, LVSIL_SMALL);
  checkImages_.Reset(wizard::CheckBoxImages());
  ListView_SetImageList(hwnd_, checkImages_.get(), LVSIL_STATE);
  ListView_SetCallbackMask(hwnd_, LVIS_STATEIMAGEMASK);
  return hwnd_;
}

int RestoreListView::ColumnCount() const {
  if (!session_) return 0;
  switch (session_->Format()) {
    case BackupFormat::Current: return static_cast<int>(std::size(kCurrentColumns));
    case BackupFormat::Old: return static_cast<int>(std::size(kOldColumns));
    default: return 0;
  }
}

void RestoreListView::MakeColumns() {
  if (!hwnd_) return;
  while (columns_ > 0) ListView_DeleteColumn(hwnd_, --columns_);
  const int n = ColumnCount();
  for (int c = 0; c < n; ++c) {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.cx = 100;
    col.iSubItem = c;
    col.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertColumn(hwnd_, c, &col);
  }
  columns_ = n;
  SetColumnCaptions();
}

void RestoreListView::SetColumnCaptions() {
  const bool old = session_ && session_->Format() == BackupFormat::Old;
  for (int c = 0; c < columns_; ++c) {
    std::wstring caption = platform::Lang(old ? kOldColumns[c] : kCurrentColumns[c]);
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = caption.data();
    ListView_SetColumn(hwnd_, c, &col);
  }
}

void RestoreListView::Sync(bool scrollToEnd) {
  if (!hwnd_) return;
  const int n = session_ ? session_->RowCount() : 0;
  if (ListView_GetItemCount(hwnd_) != n) ListView_SetItemCountEx(hwnd_, n, LVSICF_NOSCROLL);
  InvalidateRect(hwnd_, nullptr, FALSE);
  if (scrollToEnd && n > 0) ListView_EnsureVisible(hwnd_, n - 1, FALSE);
}

void RestoreListView::FitColumns() {
  if (!hwnd_ || !session_) return;
  ui::FitListColumns(hwnd_, columns_, static_cast<size_t>(session_->RowCount()), {12, 16},
                     [this](size_t row, int column) { return ColumnText(static_cast<int>(row), column); });
}

int RestoreListView::SelectedRow() const {
  return hwnd_ ? ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED) : -1;
}

void RestoreListView::ToggleAt(int row) {
  if (!session_ || row < 0 || row >= session_->RowCount() || session_->Running()) return;
  session_->Toggle(row);
  ListView_RedrawItems(hwnd_, row, row);
}

std::wstring RestoreListView::ColumnText(int row, int column) const {
  const BackupRow& r = session_->Row(row);
  if (column == 0) return session_->FirstColumn(row);
  // The older format has no risk column: its columns start at the root name.
  const int field = session_->Format() == BackupFormat::Old ? column + 1 : column;
  switch (field) {
    case 1: return r.root;
    case 2: return r.subKey;
    case 3: return r.name;
    case 4: return r.data;
    case 5: return r.description;
    default: return std::wstring();
  }
}

int RestoreListView::IconOf(int row) const {
  if (session_->Format() != BackupFormat::Current) return I_IMAGENONE;
  // Exact and case-sensitive: a risk text of another language shows no icon.
  const std::wstring& risk = session_->Row(row).risk;
  const engine::RiskTexts& levels = engine::RiskLevels();
  if (!levels.Low.empty() && risk == levels.Low) return 0;
  if (!levels.Medium.empty() && risk == levels.Medium) return 1;
  if (!levels.High.empty() && risk == levels.High) return 2;
  return I_IMAGENONE;
}

bool RestoreListView::Notify(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  if (!session_) return false;
  switch (hdr->code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(hdr)->item;
      if (item.iItem < 0 || item.iItem >= session_->RowCount()) return true;
      if (item.mask & LVIF_TEXT) {
        text_ = ColumnText(item.iItem, item.iSubItem);
        wizard::CopyItemText(item, text_);
      }
      if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = IconOf(item.iItem);
      if ((item.mask & LVIF_STATE) && item.iSubItem == 0) {
        item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(session_->Checked(item.iItem) ? 2 : 1);
        item.stateMask |= LVIS_STATEIMAGEMASK;
      }
      return true;
    }
    case LVN_ODCACHEHINT:
      return true;
    case NM_CLICK: {
      LVHITTESTINFO hit{};
      hit.pt = reinterpret_cast<NMITEMACTIVATE*>(hdr)->ptAction;
      if (ListView_HitTest(hwnd_, &hit) >= 0 && (hit.flags & LVHT_ONITEMSTATEICON)) ToggleAt(hit.iItem);
      return true;
    }
    case NM_CUSTOMDRAW: {
      auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(hdr);
      if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
      } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        const int row = static_cast<int>(draw->nmcd.dwItemSpec);
        if (row >= 0 && row < session_->RowCount() && session_->Mark(row) != RowMark::None)
          draw->clrText = MarkColour(session_->Mark(row));
        *result = CDRF_DODEFAULT;
      } else {
        *result = CDRF_DODEFAULT;
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace restore
