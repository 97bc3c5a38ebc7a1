#pragma once
// The ignore-list editor's model: its rows, each with its kind as data (never read back from the
// kind's display text, which two languages may spell alike), Add's rule, and Apply.
#include <string>
#include <vector>

#include "engine/scan_ignore_list.h"

namespace restore {

// The language entry that shows a kind in the list.
int IgnoreKindEntry(engine::IgnoreKind kind);

class IgnoreListModel {
 public:
  // The rows of the lists: sub keys, then value names, then value data, each in list order, texts
  // without surrounding blanks.
  void Fill(const engine::IgnoreLists& lists);
  // Add takes the text: not empty without its surrounding blanks, neither the separator nor a line
  // break inside (the file would cut it or split it on reading), and its line reads back as itself.
  static bool CanAdd(const std::wstring& text);
  // A new last row of that kind with the text trimmed; false (no row) when CanAdd says no.
  bool Add(engine::IgnoreKind kind, const std::wstring& text);
  // Removes the rows at these places (any order; places outside the rows are passed over).
  void Remove(std::vector<int> rows);
  // The lists become the rows at once; false when the file could not be replaced.
  bool Apply() const;

  const std::vector<engine::IgnoreEntry>& Rows() const { return rows_; }

 private:
  std::vector<engine::IgnoreEntry> rows_;
};

}  // namespace restore
