/*
 * Answers the check list's questions about cells, icons, checks, colours and order from the fix
 * list model. Column clicks are sent to sorting before other notifications reach the list.
 */
#include "wizard/fix_list_view.h"

#include "platform/language.h"
#include "wizard/hit_classifier.h"
#include "wizard/repair.h"

namespace wizard {

namespace {

// Column 0 and any unknown column fall back to the risk text.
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

void FixListView::Sort(int column) {
  if (column < 0 || column >= kColumns) return;
  list_.Sort(column);
}

const std::wstring& FixListView::CellText(std::size_t row, int column) {
  if (column == 0) {
    // A row with an outcome shows that outcome's language text in column 0. The text is kept in
    // text_ because a reference is returned, and it stays valid until the next call.
    if (const int entry = OutcomeTextEntry(model_->Outcome(row))) {
      text_ = platform::Lang(entry);
      return text_;
    }
  }
  return Field(*model_->Row(row), column);
}

// SeverityIndex 1..3 becomes image 0..2.
int FixListView::RowIcon(std::size_t row) const { return SeverityIndex(model_->Row(row)->Risk_Level) - 1; }

bool FixListView::ToggleRow(std::size_t row) {
  model_->Toggle(row);
  return true;
}

COLORREF FixListView::RowTextColour(std::size_t row) const {
  const RowOutcome outcome = model_->Outcome(row);
  return outcome == RowOutcome::None ? CLR_DEFAULT : OutcomeColour(outcome);
}

int FixListView::CompareRows(std::size_t a, std::size_t b, int column) {
  const engine::DetectedError& x = *model_->Row(a);
  const engine::DetectedError& y = *model_->Row(b);
  if (column == 0) return SeverityIndex(x.Risk_Level) - SeverityIndex(y.Risk_Level);
  // CompareStringW answers 1, 2 or 3 for less, equal or greater; subtracting CSTR_EQUAL turns
  // these into -1, 0 or 1.
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Field(x, column).c_str(), -1, Field(y, column).c_str(),
                        -1) - CSTR_EQUAL;
}

bool FixListView::Notify(NMHDR* hdr, LRESULT* result) {
  if (hdr->code == LVN_COLUMNCLICK) {
    *result = 0;
    Sort(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem);
    return true;
  }
  return list_.Notify(hdr, result);
}

}  // namespace wizard
