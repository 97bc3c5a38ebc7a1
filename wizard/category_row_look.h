#pragma once
// How a category row of the scan window looks for its status: which bullet picture it shows and
// the colours of its title and its counter.
#include <windows.h>

#include <cstdint>

#include "wizard/scan_results.h"

namespace wizard {

// Which of the hidden bullet pictures a row shows.
enum class Bullet { Gray, Blue, Nile, Green, Red };

// The scan window's text colours; a running row's title is a lighter blue.
inline constexpr COLORREF kNavy = RGB(0, 0, 128);
inline constexpr COLORREF kRowRunningBlue = RGB(19, 132, 181);
inline constexpr COLORREF kGreen = RGB(0, 128, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

struct CategoryRowLook {
  Bullet bullet = Bullet::Blue;
  COLORREF title = kNavy;
  COLORREF counter = kNavy;
  bool operator==(const CategoryRowLook&) const = default;
};

CategoryRowLook RowLookOf(CategoryStatus status, std::int64_t count);

}  // namespace wizard
