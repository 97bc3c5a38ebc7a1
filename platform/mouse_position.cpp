/*
 * Reads and moves the system cursor, caching each coordinate so a setter moves along one axis and
 * keeps the other.
 */
#include "platform/mouse_position.h"

#include <windows.h>

namespace platform {

std::int32_t MousePositionCM::x() {
  POINT p{};
  // If the read fails, the last cached value is returned.
  if (GetCursorPos(&p)) x_ = p.x;
  return x_;
}

std::int32_t MousePositionCM::y() {
  POINT p{};
  if (GetCursorPos(&p)) y_ = p.y;
  return y_;
}

void MousePositionCM::set_x(std::int32_t value) {
  x_ = value;
  SetCursorPos(x_, y_);
}

void MousePositionCM::set_y(std::int32_t value) {
  y_ = value;
  SetCursorPos(x_, y_);
}

}  // namespace platform
