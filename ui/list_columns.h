#pragma once
// Fits a report list's columns to their header and their longest texts. Only the few longest
// texts (by length) of each column are measured: with a proportional font the widest is among
// them, and measuring every row of a large list would take seconds.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/gdi.h"

namespace ui {

struct ColumnFit {
  std::size_t measured;  // texts measured per column
  int headerMargin;      // added to the header text's width
};

namespace detail {
// The pixel width of a text in the list's own font.
int ListTextWidth(HDC dc, const std::wstring& text);
}  // namespace detail

// textOf(row, column) gives a cell's text (a reference or a value). The first column gets room
// for the check box and the icon before its text; every column the cell margins.
template <class TextOf>
void FitListColumns(HWND list, int columns, std::size_t rows, const ColumnFit& fit, TextOf textOf) {
  WindowDC dc(list);
  SelectScope listFont(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  std::vector<std::pair<std::size_t, std::size_t>> longest;  // (length, row), longest first
  longest.reserve(fit.measured + 1);
  for (int column = 0; column < columns; ++column) {
    wchar_t header[260] = {};
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = header;
    col.cchTextMax = 260;
    if (!ListView_GetColumn(list, column, &col)) continue;
    int best = detail::ListTextWidth(dc, header) + fit.headerMargin;
    longest.clear();
    for (std::size_t row = 0; row < rows; ++row) {
      const std::size_t len = textOf(row, column).size();
      if (longest.size() == fit.measured && len <= longest.back().first) continue;
      longest.insert(std::upper_bound(longest.begin(), longest.end(), std::make_pair(len, row),
                                      [](const auto& a, const auto& b) { return a.first > b.first; }),
                     {len, row});
      if (longest.size() > fit.measured) longest.pop_back();
    }
    for (const auto& [len, row] : longest) best = std::max(best, detail::ListTextWidth(dc, textOf(row, column)));
    best += column == 0 ? 2 * GetSystemMetrics(SM_CXSMICON) + 12 : 12;
    ListView_SetColumnWidth(list, column, best);
  }
}

}  // namespace ui
