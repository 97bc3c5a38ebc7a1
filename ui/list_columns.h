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

// Per column, the rows of its few longest texts: (length, row), longest first.
using LongestTexts = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;

// Finds them one row at a time, with no window: a thread that reads the rows may keep it while
// each row is fresh in the cache.
class LongestTextsFinder {
 public:
  LongestTextsFinder(int columns, std::size_t measured)
      : measured_(measured), longest_(static_cast<std::size_t>(std::max(columns, 0))) {
    for (auto& l : longest_) l.reserve(measured + 1);
  }
  int Columns() const { return static_cast<int>(longest_.size()); }
  void Add(std::size_t row, int column, std::size_t length) {
    auto& l = longest_[static_cast<std::size_t>(column)];
    if (l.size() == measured_ && length <= l.back().first) return;
    l.insert(std::upper_bound(l.begin(), l.end(), std::make_pair(length, row),
                              [](const auto& a, const auto& b) { return a.first > b.first; }),
             {length, row});
    if (l.size() > measured_) l.pop_back();
  }
  LongestTexts Take() { return std::move(longest_); }

 private:
  std::size_t measured_;
  LongestTexts longest_;
};

// textOf(row, column) gives a cell's text (a reference or a value); longest names the rows to
// measure. The first column gets room for the check box and the icon before its text; every
// column the cell margins.
template <class TextOf>
void FitListColumns(HWND list, int columns, const LongestTexts& longest, const ColumnFit& fit, TextOf textOf) {
  if (columns <= 0 || longest.size() < static_cast<std::size_t>(columns)) return;
  WindowDC dc(list);
  SelectScope listFont(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  for (int column = 0; column < columns; ++column) {
    wchar_t header[260] = {};
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = header;
    col.cchTextMax = 260;
    if (!ListView_GetColumn(list, column, &col)) continue;
    int best = detail::ListTextWidth(dc, header) + fit.headerMargin;
    for (const auto& [len, row] : longest[static_cast<std::size_t>(column)])
      best = std::max(best, detail::ListTextWidth(dc, textOf(row, column)));
    best += column == 0 ? 2 * GetSystemMetrics(SM_CXSMICON) + 12 : 12;
    ListView_SetColumnWidth(list, column, best);
  }
}

template <class TextOf>
void FitListColumns(HWND list, int columns, std::size_t rows, const ColumnFit& fit, TextOf textOf) {
  // All columns of a row together: one pass over the rows.
  LongestTextsFinder finder(columns, fit.measured);
  for (std::size_t row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) finder.Add(row, column, textOf(row, column).size());
  FitListColumns(list, columns, finder.Take(), fit, textOf);
}

}  // namespace ui
