/*
 * Builds and updates the category rows of the scan window: three white panels hold up to five rows
 * each, and each row is an owner-drawn bullet, a title and a bold counter. Create must run before
 * the other methods, which use the parts it stores. Show turns a category's status and count into
 * a look through RowLookOf. A bullet changes by setting the row's state and invalidating its
 * picture, which the owning panel then paints in DrawBullet.
 */
#include "wizard/category_rows.h"

#include <string>

#include "platform/language.h"

namespace wizard {

namespace {
constexpr int kRowsPerFrame = 5;
constexpr int kRowStep = 330;  // twips from one row to the next
}  // namespace

void CategoryRows::Create(HWND parent, ScanWindowParts& parts) {
  parts_ = &parts;
  const QCtl frameIds[] = {QCtl::LScanStatusFrame, QCtl::MScanStatusFrame, QCtl::RScanStatusFrame};
  HWND frames[3];
  for (int f = 0; f < 3; ++f)
    frames[f] = parts.MakePanel(
        parent, frameIds[f], WS_VISIBLE, PX(3600), PY(1755),
        [&parts](HWND panel, HDC dc) {
          RECT rc;
          GetClientRect(panel, &rc);
          FillRect(dc, &rc, parts.whiteBrush);
        },
        [this](HWND, UINT msg, WPARAM, LPARAM lp, LRESULT* result) {
          if (msg != WM_DRAWITEM) return false;
          *result = DrawBullet(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
          return true;
        });
  rows_.clear();
  const auto categories = ScanCategories();
  // At most 15 categories get rows; categories past the fifteenth get none.
  for (std::size_t i = 0; i < categories.size() && i < 3 * kRowsPerFrame; ++i) {
    HWND frame = frames[i / kRowsPerFrame];
    // Rows sit 330 twips apart starting 60 twips down: the third row of a frame (i = 2 or 7)
    // starts at 60 + 2 × 330 = 720.
    const int top = 60 + static_cast<int>(i % kRowsPerFrame) * kRowStep;
    // Each row takes three consecutive control ids from RowBase: row 4 gets RowBase+12 for its
    // bullet, +13 for its title and +14 for its counter.
    const int base = static_cast<int>(QCtl::RowBase) + 3 * static_cast<int>(i);
    Row row;
    row.category = &categories[i];
    row.picture = parts.MakeLabel(frame, static_cast<QCtl>(base), SS_OWNERDRAW);
    MoveTwips(row.picture, TwipRect{60, top, 240, 240});
    row.title = parts.MakeLabel(frame, static_cast<QCtl>(base + 1), SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    MoveTwips(row.title, TwipRect{380, top, 2500, 255});
    row.counter = parts.MakeLabel(frame, static_cast<QCtl>(base + 2), SS_RIGHT | SS_NOPREFIX);
    MoveTwips(row.counter, TwipRect{2900, top, 600, 255});
    SendMessageW(row.counter, WM_SETFONT, reinterpret_cast<WPARAM>(parts.boldFont), FALSE);
    SetWindowTextW(row.counter, L"0");
    parts.labels.SetText(row.title, kNavy);
    parts.labels.SetText(row.counter, kNavy);
    rows_.push_back(row);
  }
}

void CategoryRows::SetTitles() {
  for (const Row& row : rows_) SetWindowTextW(row.title, platform::Lang(row.category->titleEntry).c_str());
}

void CategoryRows::ShowWaiting(bool counters) {
  for (Row& row : rows_) {
    if (counters) {
      parts_->SetTextColour(row.title, kNavy);
      SetWindowTextW(row.counter, L"0");
      parts_->SetTextColour(row.counter, kNavy);
    }
    SetBullet(row, Bullet::Blue);
  }
}

void CategoryRows::Show(std::int32_t category, CategoryStatus status, std::int64_t count) {
  const int index = CategoryIndex(category);
  // A category with no index, or one past the rows made, changes nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
  Row& row = rows_[static_cast<std::size_t>(index)];
  SetWindowTextW(row.counter, std::to_wstring(count).c_str());
  const CategoryRowLook look = RowLookOf(status, count);
  SetBullet(row, look.bullet);
  parts_->SetTextColour(row.title, look.title);
  parts_->SetTextColour(row.counter, look.counter);
}

HWND CategoryRows::PartOf(std::size_t row, Part part) const {
  if (row >= rows_.size()) return nullptr;
  switch (part) {
    case Part::Bullet: return rows_[row].picture;
    case Part::Title: return rows_[row].title;
    case Part::Counter: break;
  }
  // Counter, and any value outside the switch, gives the counter label.
  return rows_[row].counter;
}

void CategoryRows::SetBullet(Row& row, Bullet bullet) {
  // Only a real change repaints, so repeated calls with the same bullet cost nothing.
  if (row.bullet == bullet) return;
  row.bullet = bullet;
  InvalidateRect(row.picture, nullptr, FALSE);
}

bool CategoryRows::DrawBullet(const DRAWITEMSTRUCT* item) const {
  RECT rc = item->rcItem;
  FillRect(item->hDC, &rc, parts_->whiteBrush);
  for (const Row& row : rows_) {
    if (row.picture != item->hwndItem) continue;
    const ui::Image32& picture = parts_->pictures.Of(row.bullet);
    // An empty picture leaves the white fill, and the item is reported as drawn in every case.
    if (!picture.Empty()) picture.Render(item->hDC, rc.left, rc.top);
  }
  return true;
}

}  // namespace wizard
