#pragma once
// What the scan window draws itself: its colours, the blue band of its header and of the compact
// panel's title strip, the white boxes around its regions.
#include <windows.h>
#include <commctrl.h>

#include "ui/gdi.h"
#include "ui/image32.h"

namespace wizard {

inline constexpr COLORREF kBoxBorder = RGB(150, 172, 205);
inline constexpr COLORREF kBandTop = RGB(45, 95, 175);
inline constexpr COLORREF kBandBottom = RGB(18, 45, 105);

// A vertical gradient from `top` to `bottom` over r.
void FillGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom);
// A white box with a rounded border.
void DrawBox(HDC dc, const RECT& r);

}  // namespace wizard
