#pragma once
// The mouse cursor's screen position as two properties.
#include <cstdint>

namespace platform {

class MousePositionCM {
 public:
  // Reading gives the cursor's current coordinate (and remembers it).
  std::int32_t x();
  std::int32_t y();
  // Moves the cursor to the new coordinate and the other one last read or set.
  void set_x(std::int32_t value);
  void set_y(std::int32_t value);

 private:
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

}  // namespace platform
