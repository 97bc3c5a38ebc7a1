#pragma once
// The scan window's category rows in their three white frames: one row per category of the
// category table, with its bullet picture, its title and its counter in the look of its status.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "wizard/category_row_look.h"
#include "wizard/scan_categories.h"
#include "wizard/scan_results.h"
#include "wizard/scan_window_parts.h"

namespace wizard {

class CategoryRows {
 public:
  enum class Part { Bullet, Title, Counter };

  // The frames (LScanStatusFrame, MScanStatusFrame, RScanStatusFrame) and a row per category
  // in run order, five to a frame.
  void Create(HWND parent, ScanWindowParts& parts);
  // The titles in the loaded language.
  void SetTitles();
  // Every row waiting: the blue bullet; with counters, also navy texts and a counter of 0.
  void ShowWaiting(bool counters);
  // A category's row in the look of its status, with its count.
  void Show(std::int32_t category, CategoryStatus status, std::int64_t count);

  std::size_t Count() const { return rows_.size(); }
  Bullet BulletOf(std::size_t row) const { return row < rows_.size() ? rows_[row].bullet : Bullet::Blue; }
  HWND PartOf(std::size_t row, Part part) const;

 private:
  struct Row {
    const ScanCategoryInfo* category = nullptr;
    HWND picture = nullptr, title = nullptr, counter = nullptr;
    Bullet bullet = Bullet::Blue;  // the picture shown
  };
  void SetBullet(Row& row, Bullet bullet);
  bool DrawBullet(const DRAWITEMSTRUCT* item) const;

  ScanWindowParts* parts_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace wizard
