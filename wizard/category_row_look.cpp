#include "wizard/category_row_look.h"

namespace wizard {

CategoryRowLook RowLookOf(CategoryStatus status, std::int64_t count) {
  CategoryRowLook look;
  switch (status) {
    case CategoryStatus::Waiting: break;
    case CategoryStatus::Running:
      look.bullet = Bullet::Nile;
      look.title = kRowRunningBlue;
      break;
    case CategoryStatus::Clean:
    case CategoryStatus::Errors:
    case CategoryStatus::Stopped:
      // A stopped row shows what it found before the stop.
      look.bullet = count > 0 ? Bullet::Red : Bullet::Green;
      look.title = look.counter = count > 0 ? kRed : kGreen;
      break;
    case CategoryStatus::Failed:
      // Its searches did not all run: never shown as clean.
      look.bullet = Bullet::Gray;
      look.title = look.counter = kRed;
      break;
  }
  return look;
}

}  // namespace wizard
