#include "wizard/result_lists.h"

#include "engine/registry_editor_jump.h"
#include "platform/language.h"
#include "wizard/scan_window_paint.h"
#include "wizard/wizard_texts.h"

namespace wizard {

ResultLists::ResultLists() {
  OpenRegEdit = [](const std::wstring& keyPath) { engine::OpenRegEditAtKey(keyPath, std::wstring()); };
}

std::pair<HWND, HWND> ResultLists::Create(HWND window, const ui::Image32 (&risks)[3]) {
  window_ = window;
  errorImages_ = ui::RiskImageList(risks);
  fixImages_ = ui::RiskImageList(risks);
  HWND errors = errorList_.Create(window, static_cast<int>(QCtl::lvwRegErrors), errorImages_);
  HWND fix = fixList_.Create(window, static_cast<int>(QCtl::FixLV), fixImages_);
  fixList_.Attach(&model_);
  return {errors, fix};
}

void ResultLists::SetColumnTitles() {
  for (int i = 0; i < texts::kFixColumns; ++i) {
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 100;
    std::wstring text = platform::Lang(texts::kFirstFixColumn + i);
    col.pszText = text.data();
    ListView_InsertColumn(fixList_.hWnd(), i, &col);
  }
}

const std::vector<engine::DetectedError>& ResultLists::Rows() const {
  static const std::vector<engine::DetectedError> none;
  return rows_ ? *rows_ : none;
}

bool ResultLists::ShowRowsOf(const std::vector<engine::DetectedError>* rows) {
  if (rows == rows_) return false;
  rows_ = rows;
  errorList_.Attach(rows);
  model_.Attach(rows);
  Clear();
  return true;
}

void ResultLists::Clear() {
  errorList_.Clear();
  fixList_.Clear();
  model_.Reset();
}

bool ResultLists::Follow(const ScanResults& results, bool complete) {
  // The lists read the rows in place: a new count is all they need. The fix list is hidden
  // while rows come in. The error list, once its page is full, shows a new row only in its
  // scroll bars, and redrawing them costs several time slices under Wine: they follow every
  // two seconds. At each category's end both catch up.
  constexpr ULONGLONG kScrollBarSliceMs = 2000;
  const bool other = ShowRowsOf(&results.Rows());
  if (complete || IsWindowVisible(fixList_.hWnd())) fixList_.Sync();
  const ULONGLONG now = GetTickCount64();
  if (complete || !errorList_.PageFull() || now - errorListShownAt_ >= kScrollBarSliceMs) {
    if (errorList_.ItemCount() != results.Count()) errorListShownAt_ = now;
    errorList_.Sync();
  }
  return other;
}

void ResultLists::ShowFixList() {
  fixList_.Sync();
  fixList_.FitColumns();
}

void ResultLists::SetRowChecked(std::size_t row, bool checked) {
  model_.SetChecked(row, checked);
  fixList_.Refresh();
}

LRESULT ResultLists::Notify(NMHDR* hdr) {
  if (!hdr) return 0;
  const bool isFix = hdr->hwndFrom == fixList_.hWnd();
  const bool isErrors = hdr->hwndFrom == errorList_.hWnd();
  if (!isFix && !isErrors) return 0;
  auto selectable = [this] { return ErrorsSelectable && ErrorsSelectable(); };
  switch (hdr->code) {
    case LVN_ITEMCHANGED: {
      // Until the scan has ended with errors the list cannot be selected.
      auto* change = reinterpret_cast<NMLISTVIEW*>(hdr);
      if (isErrors && (change->uNewState & LVIS_SELECTED) && !selectable())
        ListView_SetItemState(hdr->hwndFrom, change->iItem, 0, LVIS_SELECTED);
      return 0;
    }
    case NM_RCLICK: {
      POINT p;
      GetCursorPos(&p);
      MenuForm& menus = MenuForm::Instance();
      if (isFix && ListView_GetItemCount(hdr->hwndFrom) > 0)
        MenuForm::Run(MenuForm::Track(menus.OptionsMC(), window_, p), *this);
      if (isErrors && selectable() && ListView_GetItemCount(hdr->hwndFrom) > 0)
        MenuForm::Run(MenuForm::Track(menus.JumpRegEditMC(), window_, p), *this);
      return 0;
    }
    default: break;
  }
  LRESULT result = 0;
  if (isFix ? fixList_.Notify(hdr, &result) : errorList_.Notify(hdr, &result)) return result;
  return 0;
}

void ResultLists::SetSelectedChecked(bool checked) {
  const int row = fixList_.SelectedRow();
  if (row < 0) return;
  SetRowChecked(static_cast<std::size_t>(row), checked);
}

void ResultLists::SetAllChecked(bool checked) {
  model_.SetAllChecked(checked);
  fixList_.Refresh();
}

void ResultLists::OpenSelectedFixRow() { OpenRow(fixList_.SelectedRow()); }

// The line's text holds no key; the row it shows does.
void ResultLists::OpenSelectedError() { OpenRow(errorList_.SelectedRow()); }

void ResultLists::OpenRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return;
  if (OpenRegEdit) OpenRegEdit(Rows()[row].HKEY_Root + L"\\" + Rows()[row].Sub_Key);
}

}  // namespace wizard
