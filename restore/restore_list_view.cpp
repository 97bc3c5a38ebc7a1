/*
 * Feeds a virtual list view from the restore model. The backup format chooses the column set, and
 * each cell is either a field of the row as read or the outcome mark that replaces column 0. Rows
 * of the current format also get a risk icon, and marked rows are drawn in their mark colour.
 * Ticking a row is refused while the model is running.
 */
#include "restore/restore_list_view.h"

#include "engine/scan_risk_levels.h"
#include "platform/language.h"
#include "restore/restore_texts.h"

namespace restore {

namespace {

// Language entries for the current format's captions, in the column order that Field follows.
constexpr int kCurrentColumns[] = {texts::kColumnRisk,      texts::kColumnRoot,      texts::kColumnSubKey,
                                   texts::kColumnValueName, texts::kColumnValueData, texts::kColumnDescription};
// The old format has no risk column, so these are Field's columns 1 to 4.
constexpr int kOldColumns[] = {texts::kColumnRoot, texts::kColumnSubKey, texts::kColumnValueName,
                               texts::kColumnValueData};

}  // namespace

// Number of columns for a format: 6 for current, 4 for old.
int RestoreListView::ColumnCount(BackupFormat format) {
  switch (format) {
    case BackupFormat::Current: return static_cast<int>(std::size(kCurrentColumns));
    case BackupFormat::Old: return static_cast<int>(std::size(kOldColumns));
    // A format that is neither current nor old, None included, gets no columns.
    default: return 0;
  }
}

// Rebuilds the columns for the model's format, or with no model, removes them all and hides the
// header.
void RestoreListView::MakeColumns() {
  HWND hwnd = list_.hWnd();
  // With no list window there is nothing to build, and columns_ stays as it was.
  if (!hwnd) return;
  while (columns_ > 0) ListView_DeleteColumn(hwnd, --columns_);
  // Without a model there are no columns.
  const int n = model_ ? ColumnCount(model_->Format()) : 0;
  for (int c = 0; c < n; ++c) {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    // The width is a placeholder, and the captions are empty; SetColumnCaptions sets the text and
    // then has the list refresh its widths.
    col.cx = 100;
    col.iSubItem = c;
    col.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertColumn(hwnd, c, &col);
  }
  // SetColumnCaptions relies on columns_ to know how many captions to set.
  columns_ = n;
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  // The header is hidden when there are no columns and shown otherwise.
  SetWindowLongPtrW(hwnd, GWL_STYLE, n > 0 ? style & ~LVS_NOCOLUMNHEADER : style | LVS_NOCOLUMNHEADER);
  SetColumnCaptions();
}

// Sets each built column's caption from the current language, choosing the table by the model's
// format.
void RestoreListView::SetColumnCaptions() {
  // Every format other than old uses the current format's captions.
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

// With no model, the list shows no rows.
std::size_t RestoreListView::RowCount() const {
  return model_ ? static_cast<std::size_t>(model_->RowCount()) : 0;
}

// Returns a reference to one field of a row by column. A column beyond the last gives a shared
// empty string.
const std::wstring& RestoreListView::Field(const BackupRow& r, BackupFormat format, int column) {
  // A static, so the empty result stays valid after the function returns.
  static const std::wstring none;
  // The older format has no risk column: its columns start at the root name.
  switch (format == BackupFormat::Old ? column + 1 : column) {
    // Example: an old-format row's column 3 becomes case 4, its data.
    case 0: return r.risk;
    case 1: return r.root;
    case 2: return r.subKey;
    case 3: return r.name;
    case 4: return r.data;
    case 5: return r.description;
    default: return none;
  }
}

// Tracks the longest text of each column, one tracker per column of the format.
ui::LongestTextsFinder RestoreListView::LongestTextsOf(BackupFormat format) {
  return ui::LongestTextsFinder(ColumnCount(format), kFit.measured);
}

// Records the length of every column's text for one row, under that row's index.
void RestoreListView::AddLongest(ui::LongestTextsFinder& finder, std::size_t index, const BackupRow& row,
                                 BackupFormat format) {
  for (int column = 0; column < finder.Columns(); ++column) finder.Add(index, column, Field(row, format, column).size());
}

// The text of one cell, held by reference by the caller.
const std::wstring& RestoreListView::CellText(std::size_t index, int column) {
  const auto i = static_cast<std::int32_t>(index);
  // A row as read shows its own fields, no copy of them per call; an outcome mark replaces the
  // first column.
  if (column == 0 && model_->Mark(i) != RowMark::None) {
    // The mark text is kept in text_, so the returned reference outlives the call; it stays valid
    // until the next marked cell is asked for.
    text_ = model_->FirstColumn(i);
    return text_;
  }
  // The row's own field, with no copy, whichever format the row has.
  return Field(model_->Row(i), model_->Format(), column);
}

// Image 0, 1 or 2 for a low, medium or high risk; every other case gets no image.
int RestoreListView::RowIcon(std::size_t row) const {
  // The old format has no risk field, so its rows never get an icon.
  if (model_->Format() != BackupFormat::Current) return I_IMAGENONE;
  // Exact and case-sensitive: a risk text of another language shows no icon.
  const std::wstring& risk = model_->Row(static_cast<std::int32_t>(row)).risk;
  const engine::RiskTexts& levels = engine::RiskLevels();
  // An empty level text is skipped, so an empty risk never matches a level with no text.
  if (!levels.Low.empty() && risk == levels.Low) return 0;
  if (!levels.Medium.empty() && risk == levels.Medium) return 1;
  if (!levels.High.empty() && risk == levels.High) return 2;
  return I_IMAGENONE;
}

bool RestoreListView::RowChecked(std::size_t row) const { return model_->Checked(static_cast<std::int32_t>(row)); }

// Returns whether the tick changed, so the list knows whether to redraw the row.
bool RestoreListView::ToggleRow(std::size_t row) {
  // While the model is running, ticks stay as they are.
  if (model_->Running()) return false;
  model_->Toggle(static_cast<std::int32_t>(row));
  return true;
}

// Text colour of a row: the list's default unless the row has a mark.
COLORREF RestoreListView::RowTextColour(std::size_t row) const {
  const RowMark mark = model_->Mark(static_cast<std::int32_t>(row));
  // CLR_DEFAULT leaves the text colour to the list.
  return mark == RowMark::None ? CLR_DEFAULT : MarkColour(mark);
}

}  // namespace restore
