#include "restore/restore_list_view.h"

#include "engine/scan_risk_levels.h"
#include "platform/language.h"
#include "restore/restore_texts.h"

namespace restore {

namespace {

constexpr int kCurrentColumns[] = {texts::kColumnRisk,      texts::kColumnRoot,      texts::kColumnSubKey,
                                   texts::kColumnValueName, texts::kColumnValueData, texts::kColumnDescription};
constexpr int kOldColumns[] = {texts::kColumnRoot, texts::kColumnSubKey, texts::kColumnValueName,
                               texts::kColumnValueData};

}  // namespace

int RestoreListView::ColumnCount() const {
  if (!model_) return 0;
  switch (model_->Format()) {
    case BackupFormat::Current: return static_cast<int>(std::size(kCurrentColumns));
    case BackupFormat::Old: return static_cast<int>(std::size(kOldColumns));
    default: return 0;
  }
}

void RestoreListView::MakeColumns() {
  HWND hwnd = list_.hWnd();
  if (!hwnd) return;
  while (columns_ > 0) ListView_DeleteColumn(hwnd, --columns_);
  const int n = ColumnCount();
  for (int c = 0; c < n; ++c) {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.cx = 100;
    col.iSubItem = c;
    col.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertColumn(hwnd, c, &col);
  }
  columns_ = n;
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  SetWindowLongPtrW(hwnd, GWL_STYLE, n > 0 ? style & ~LVS_NOCOLUMNHEADER : style | LVS_NOCOLUMNHEADER);
  SetColumnCaptions();
}

void RestoreListView::SetColumnCaptions() {
  const bool old = model_ && model_->Format() == BackupFormat::Old;
  for (int c = 0; c < columns_; ++c) {
    std::wstring caption = platform::Lang(old ? kOldColumns[c] : kCurrentColumns[c]);
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = caption.data();
    ListView_SetColumn(list_.hWnd(), c, &col);
  }
  list_.Refresh();  // the widths follow the new captions
}

std::size_t RestoreListView::RowCount() const {
  return model_ ? static_cast<std::size_t>(model_->RowCount()) : 0;
}

const std::wstring& RestoreListView::CellText(std::size_t index, int column) {
  const auto i = static_cast<std::int32_t>(index);
  const BackupRow& r = model_->Row(i);
  if (column == 0) {
    // A row as read shows its own field: no copy of it per call.
    if (model_->Mark(i) == RowMark::None) return model_->Format() == BackupFormat::Old ? r.root : r.risk;
    text_ = model_->FirstColumn(i);
    return text_;
  }
  // The older format has no risk column: its columns start at the root name.
  const int field = model_->Format() == BackupFormat::Old ? column + 1 : column;
  switch (field) {
    case 1: return r.root;
    case 2: return r.subKey;
    case 3: return r.name;
    case 4: return r.data;
    case 5: return r.description;
    default: text_.clear(); return text_;
  }
}

int RestoreListView::RowIcon(std::size_t row) const {
  if (model_->Format() != BackupFormat::Current) return I_IMAGENONE;
  // Exact and case-sensitive: a risk text of another language shows no icon.
  const std::wstring& risk = model_->Row(static_cast<std::int32_t>(row)).risk;
  const engine::RiskTexts& levels = engine::RiskLevels();
  if (!levels.Low.empty() && risk == levels.Low) return 0;
  if (!levels.Medium.empty() && risk == levels.Medium) return 1;
  if (!levels.High.empty() && risk == levels.High) return 2;
  return I_IMAGENONE;
}

bool RestoreListView::RowChecked(std::size_t row) const { return model_->Checked(static_cast<std::int32_t>(row)); }

bool RestoreListView::ToggleRow(std::size_t row) {
  if (model_->Running()) return false;
  model_->Toggle(static_cast<std::int32_t>(row));
  return true;
}

COLORREF RestoreListView::RowTextColour(std::size_t row) const {
  const RowMark mark = model_->Mark(static_cast<std::int32_t>(row));
  return mark == RowMark::None ? CLR_DEFAULT : MarkColour(mark);
}

}  // namespace restore
